#pragma once
// Plays clips on its GameObject: one main clip (Play, with loop) and any number of one-shots on top.
// Volume and mute act at once on everything the source is playing, one-shots included; Stop and
// Pause too. IsPlaying is about the main clip, and is false while paused.
// A source that is disabled, or whose object is inactive, cannot start a sound (a warning says so);
// disabling a playing source stops it.
// Sound is heard through AudioDevice; all of this is main-thread only.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& GetClip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }

    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop);
    bool GetMute() const { return _mute; }
    void SetMute(bool mute);
    float GetVolume() const { return _volume; }
    // 0..1; values outside are clamped.
    void SetVolume(float volume);

    // Starts the clip from its beginning (restarts it when already playing).
    void Play();
    // Plays clip once over whatever is playing, at volumeScale times the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    bool CanStart(const char* what) const;
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    bool _mute = false;
    float _volume = 1.0f;
    VoiceId _voice;
};

} // namespace engine
