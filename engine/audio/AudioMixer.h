#pragma once
// Adds the playing voices into the output buffer: each voice's samples times its volume, then the
// master volume, then a clamp to [-1, 1] so loud mixes clip instead of wrapping around.
// Game code talks to it from the main thread; SDL's audio thread calls Mix. One mutex guards the
// voice table and is held only for table edits and one buffer's mixing, so neither side waits long.
// Voices live in a fixed table: Mix never allocates and never frees a clip (a finished voice keeps
// its clip until the main thread reuses the slot), so the audio thread never touches the heap.
// Mix can be called directly on a buffer (tests do) when no device drives it.
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace engine {

// Names one playback; goes stale (IsPlaying false) once that playback ends or its slot is reused.
struct VoiceId {
    int Slot = -1;
    uint32_t Generation = 0;
    bool IsValid() const { return Slot >= 0; }
};

class AudioMixer {
public:
    // 32 voices: a busy moment in the game (music, a few road pops, UI clicks) uses under ten.
    static constexpr int kMaxVoices = 32;

    // owner groups the voices of one source (StopOwner, SetOwnerPaused and SetOwnerVolume act on
    // all of them). The voice sounds at ownerVolume * scale * the master volume.
    // Answers an invalid id when the clip is empty or every slot is taken (logged).
    VoiceId Play(uint64_t owner, std::shared_ptr<const AudioClip> clip, float ownerVolume, float scale, bool loop);

    void Stop(VoiceId voice);
    void StopOwner(uint64_t owner);
    void SetOwnerPaused(uint64_t owner, bool paused);
    // The source's volume (0 when muted), for the voices it already has.
    void SetOwnerVolume(uint64_t owner, float volume);
    void SetLoop(VoiceId voice, bool loop);
    bool IsPlaying(VoiceId voice) const;
    int ActiveVoiceCount() const;

    void SetMasterVolume(float volume);
    float GetMasterVolume() const;
    // While paused Mix writes silence and no voice moves on.
    void SetMasterPaused(bool paused);
    bool IsMasterPaused() const;

    // Writes frames frames of interleaved stereo into out (it does not add to what is there).
    void Mix(float* out, int frames);

    // Stops everything and restores the master settings (tests, shutdown).
    void Reset();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        uint64_t Owner = 0;
        uint32_t Generation = 0;
        int Frame = 0;
        float Scale = 1.0f;
        float OwnerVolume = 1.0f;
        bool Loop = false;
        bool Paused = false;
        bool Active = false;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    mutable std::mutex _mutex;
    std::array<Voice, kMaxVoices> _voices;
    uint32_t _nextGeneration = 1;
    float _masterVolume = 1.0f;
    bool _masterPaused = false;
};

} // namespace engine
