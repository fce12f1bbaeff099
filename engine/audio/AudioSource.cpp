/*
 * Turns a component's playback calls into calls on the shared AudioMixer, with the instance id as
 * the voice owner. Only the main clip's VoiceId is kept, for restarting, looping and IsPlaying;
 * one-shots are reached through the owner id alone. The mixer ignores a stale _voice, so nothing
 * has to clear it when a clip ends by itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr LogCategory kLog{"AudioSource"};
} // namespace


void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AudioDevice::Mixer().SetLoop(_voice, loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // Muting leaves the voices running at volume 0, so unmuting picks the sound up further along,
    // at the kept _volume.
    AudioDevice::Mixer().SetOwnerVolume(GetInstanceId(), EffectiveVolume());
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioDevice::Mixer().SetOwnerVolume(GetInstanceId(), EffectiveVolume());
}

bool AudioSource::CanStart(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(kLog, std::string() + what + " on a disabled or inactive source is ignored", this);
    return false;
}

void AudioSource::Play() {
    if (!CanStart("Play")) return;
    AudioMixer& mixer = AudioDevice::Mixer();
    // Stops just the main voice, so one-shots keep sounding. It comes before the clip check, so
    // Play with no clip still silences the old one.
    mixer.Stop(_voice);
    _voice = {};
    if (_clip == nullptr) {
        Log::Warning(kLog, "Play with no clip set", this);
        return;
    }
    _voice = mixer.Play(GetInstanceId(), _clip, EffectiveVolume(), 1.0f, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (clip == nullptr) {
        Log::Error(kLog, "PlayOneShot with a null clip", this);
        return;
    }
    if (!CanStart("PlayOneShot")) return;
    AudioDevice::Mixer().Play(GetInstanceId(), std::move(clip), EffectiveVolume(), volumeScale, false);
}

void AudioSource::Pause() { AudioDevice::Mixer().SetOwnerPaused(GetInstanceId(), true); }

void AudioSource::UnPause() { AudioDevice::Mixer().SetOwnerPaused(GetInstanceId(), false); }

void AudioSource::Stop() {
    AudioDevice::Mixer().StopOwner(GetInstanceId());
    _voice = {};
}

bool AudioSource::IsPlaying() const { return AudioDevice::Mixer().IsPlaying(_voice); }

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
