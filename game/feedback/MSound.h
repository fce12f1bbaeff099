#pragma once
// Plays the game's effects once on the sound source and its music and ambience looping on their own
// sources, from SoundsConfig (clips are loaded once, at start-up).
//  - SoundEnabled mutes and unmutes the sound and music sources (never the ambience source);
//    MusicEnabled pauses and continues music and ambience. Both start false, so nothing is heard
//    before the player's setting arrives, and follow MData.SoundEnabled once MData is there.
//  - Every UI button click the UI manager reports plays UIButtonClick.
//  - Start-up waits for MData, then for the UI manager (each at most the registry's 30 s), then starts
//    the music and ambience; FollowSoundSetting / FollowButtonClicks hand it further sources.
//  - A missing table entry or clip is logged and nothing plays; the caller is never stopped.
// The scene sets the config and the three sources before enabling the object; without the config,
// the music source or the sound source the manager never registers.
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/reactive/Reactive.h"
#include "framework/core/Manager.h"
#include "game/feedback/SoundsConfig.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class MSound : public tessmark::Manager<MSound> {
public:
    engine::ReactiveProperty<bool> SoundEnabled{false};
    engine::ReactiveProperty<bool> MusicEnabled{false};

    void SetUp(std::shared_ptr<const SoundsConfig> config, engine::AudioSource* musicSource,
               engine::AudioSource* ambienceSource, engine::AudioSource* soundSource);

    // The player's switch: each value (the current one at once) goes into SoundEnabled and MusicEnabled.
    void FollowSoundSetting(const engine::Observable<bool>& soundSetting);
    void FollowButtonClicks(const engine::Observable<engine::Unit>& buttonClicks);

    void PlaySound(SoundTypes soundType);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
    void PlayMusic(MusicTypes musicType);
    void PlayAmbience(MusicTypes musicType);
    void PauseMusic();
    void ResumeMusic();
    void PauseAmbience();
    void ResumeAmbience();
    void SetAmbienceVolume(float volume);

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    void PlayLooping(engine::AudioSource* source, MusicTypes musicType);
    std::shared_ptr<const engine::AudioClip> ClipFor(const AudioClipParameters& parameters) const;
    void LoadClips();

    std::shared_ptr<const SoundsConfig> _soundsConfig;
    engine::Handle<engine::AudioSource> _musicSource;
    engine::Handle<engine::AudioSource> _ambienceSource;
    engine::Handle<engine::AudioSource> _soundSource;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> _clips; // by the config's clip name
};

} // namespace game
