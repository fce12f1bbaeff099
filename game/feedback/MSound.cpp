/*
 * Loads the WAV files named in the config into one table keyed by file name, then plays them:
 * effects as one-shots, music and ambience as loops through a shared helper. Initialization checks
 * what SetUp stored, loads the clips, binds the player's setting and the button clicks, and only
 * then starts the loops. Two reactive switches steer the output: the sound switch mutes sources
 * and gates one-shots, the music switch pauses and continues the loops. The subscriptions capture
 * this, so they are tied to LifetimeDisposables.
 */
#include "game/feedback/MSound.h"

#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "game/config/ConfigAssets.h"
#include "game/save/MData.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"SoundManager"};
} // namespace


void MSound::SetUp(std::shared_ptr<const SoundsConfig> config, engine::AudioSource* musicSource,
                   engine::AudioSource* ambienceSource, engine::AudioSource* soundSource) {
    _soundsConfig = std::move(config);
    _musicSource = musicSource;
    _ambienceSource = ambienceSource;
    _soundSource = soundSource;
}

engine::Task<void> MSound::ManagerInitialization() {
    bool hasErrors = false;
    auto check = [&](bool present, const char* message) {
        if (present) return;
        engine::Log::Error(kLog, message, this);
        hasErrors = true;
    };
    // All three checks run before giving up, so one start logs every missing part. The ambience
    // source is not checked: without it the ambience methods simply do nothing.
    check(_soundsConfig != nullptr, "SoundConfig is not stated");
    check(static_cast<bool>(_musicSource), "MusicSource is not stated");
    check(static_cast<bool>(_soundSource), "SoundSource is not stated");
    if (hasErrors) {
        engine::Log::Error(kLog, "Couldn't initialize due to errors", this);
        AbortRegistration();
        co_return;
    }
    // Must come before the click subscription and PlayMusic below, because playback by type finds
    // clips only in _clips and never loads one itself.
    LoadClips();

    SoundEnabled.Subscribe([this](bool enabled) {
        if (_soundSource) _soundSource->SetMute(!enabled);
        if (_musicSource) _musicSource->SetMute(!enabled);
    }).AddTo(LifetimeDisposables);

    // A wait that ends empty has been logged by the registry; the manager still works, silent
    // until someone switches it on.
    engine::Handle<MSound> self(this);
    // The object may be destroyed while the coroutine is suspended, so self is tested after each
    // wait before any member is touched.
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    if (data != nullptr) FollowSoundSetting(data->SoundEnabled);
    tessmark::UIManager* ui = co_await tessmark::Managers::ResolveAsync<tessmark::UIManager>();
    if (!self) co_return;
    if (ui != nullptr) FollowButtonClicks(ui->UiButtonClicked);

    PlayMusic(MusicTypes::DefaultMusic);
    PlayAmbience(MusicTypes::DefaultAmbience);

    // Bound after both loops have been started, so the handler acts on sources that already hold
    // their clips.
    MusicEnabled.Subscribe([this](bool enabled) {
        if (enabled) {
            ResumeMusic();
            ResumeAmbience();
        } else {
            PauseMusic();
            PauseAmbience();
        }
    }).AddTo(LifetimeDisposables);
    co_return;
}

// One setting drives both switches. A second call adds a source without dropping the first, so the
// switches then hold whichever value arrived last.
void MSound::FollowSoundSetting(const engine::Observable<bool>& soundSetting) {
    soundSetting.Subscribe([this](bool enabled) {
        SoundEnabled.SetValue(enabled);
        MusicEnabled.SetValue(enabled);
    }).AddTo(LifetimeDisposables);
}

void MSound::FollowButtonClicks(const engine::Observable<engine::Unit>& buttonClicks) {
    buttonClicks.Subscribe([this] { PlaySound(SoundTypes::UIButtonClick); }).AddTo(LifetimeDisposables);
}

// Fills _clips from both tables. A file named by several entries is read once and shared, since
// volume stays with the entry and not with the clip.
void MSound::LoadClips() {
    _clips.clear();
    auto load = [this](const auto& table) {
        for (const auto& entry : table) {
            const std::string& name = entry.Value.Clip;
            // Names whose file failed are in the map too, with a null clip, so a bad file is tried
            // only once per load.
            if (name.empty() || _clips.contains(name)) continue;
            auto clip = engine::AudioClip::LoadWav(ConfigAssets::AssetsFolder() / name);
            // A file that did not load is no clip: playing its silent stand-in would hide the fault.
            _clips.emplace(name, clip->IsPlaceholder() ? nullptr : clip);
        }
    };
    load(_soundsConfig->Music);
    load(_soundsConfig->Sounds);
}

// Null covers three cases alike: an entry with no clip name, a name that was never loaded, and a
// file that failed to load.
std::shared_ptr<const engine::AudioClip> MSound::ClipFor(const AudioClipParameters& parameters) const {
    auto found = _clips.find(parameters.Clip);
    return found != _clips.end() ? found->second : nullptr;
}

// The sound switch is tested only in the overload this ends in, so a missing entry or clip is
// logged even while sound is off.
void MSound::PlaySound(SoundTypes soundType) {
    if (_soundsConfig == nullptr) return;
    const AudioClipParameters* entry = FindConfigEntry(_soundsConfig->Sounds, soundType);
    if (entry == nullptr) {
        engine::Log::Error(kLog, fmt::format("{} sound is missing", ToString(soundType)), this);
        return;
    }
    auto clip = ClipFor(*entry);
    if (clip == nullptr) {
        engine::Log::Error(kLog, "sound audio clip is missing", this);
        return;
    }
    PlaySound(clip, entry->Volume);
}

void MSound::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    if (!SoundEnabled.Value() || clip == nullptr || !_soundSource) return;
    _soundSource->PlayOneShot(clip, volume);
}

void MSound::PlayMusic(MusicTypes musicType) { PlayLooping(_musicSource.Get(), musicType); }
void MSound::PlayAmbience(MusicTypes musicType) { PlayLooping(_ambienceSource.Get(), musicType); }

// Shared by music and ambience. Both look up the same Music table; the caller's choice of source
// is what separates them.
void MSound::PlayLooping(engine::AudioSource* source, MusicTypes musicType) {
    if (_soundsConfig == nullptr || source == nullptr) return;
    const AudioClipParameters* entry = FindConfigEntry(_soundsConfig->Music, musicType);
    if (entry == nullptr) {
        engine::Log::Error(kLog, fmt::format("{} music is missing", ToString(musicType)), this);
        return;
    }
    auto clip = ClipFor(*entry);
    if (clip == nullptr) {
        engine::Log::Error(kLog, "music audio clip is missing", this);
        return;
    }
    // Asking again for the clip already on the source leaves its volume alone, so a level set with
    // SetAmbienceVolume survives; a different clip brings in its own table volume.
    if (source->GetClip() != clip) {
        source->SetClip(clip);
        source->SetVolume(entry->Volume);
        source->SetLoop(true);
    }
    source->Play();
    // The track is started even while music is off and paused at once, because the resume methods
    // only call UnPause and never Play.
    if (!MusicEnabled.Value()) source->Pause();
}

void MSound::PauseMusic() {
    if (_musicSource) _musicSource->Pause();
}
void MSound::ResumeMusic() {
    if (_musicSource) _musicSource->UnPause();
}
void MSound::PauseAmbience() {
    if (_ambienceSource) _ambienceSource->Pause();
}
void MSound::ResumeAmbience() {
    if (_ambienceSource) _ambienceSource->UnPause();
}
void MSound::SetAmbienceVolume(float volume) {
    if (_ambienceSource) _ambienceSource->SetVolume(volume);
}

} // namespace game
