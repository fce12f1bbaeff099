/*
 * Hands out slots of a fixed voice table and sums the active ones into the caller's float buffer.
 * Play fills a free slot and stamps it with a fresh generation; later calls reach the voice
 * through its id, or through the owner number shared by a group. The setters only change fields
 * under the mutex and Mix reads them, so a change is heard from the next buffer on. A slot becomes
 * free again when Mix reaches the end of an unlooped clip, when a stop call clears Active, or on
 * Reset.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr LogCategory kLog{"AudioMixer"};
// NaN has to be caught before the clamp, which would pass it through and spoil the samples it
// multiplies. Infinity also becomes 0, not 1.
float SafeVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }
} // namespace

VoiceId AudioMixer::Play(uint64_t owner, std::shared_ptr<const AudioClip> clip, float ownerVolume, float scale,
                         bool loop) {
    // Refusing zero-length clips keeps the loop in Mix finite: a looped one would never advance
    // written.
    if (clip == nullptr || clip->Frames() == 0) return {};
    std::lock_guard lock(_mutex);
    for (int slot = 0; slot < kMaxVoices; ++slot) {
        Voice& voice = _voices[static_cast<size_t>(slot)];
        if (voice.Active) continue;
        // Overwriting the slot also drops the finished voice's hold on its clip, here on the
        // caller's thread. The clip is moved only on this returning path, so the warning below can
        // still read its name.
        voice = Voice{std::move(clip), owner, _nextGeneration++, 0, SafeVolume(scale), SafeVolume(ownerVolume),
                      loop, false, true};
        return {slot, voice.Generation};
    }
    Log::Warning(kLog, "all " + std::to_string(kMaxVoices) + " voices are busy; " + clip->GetName() +
                 " is dropped");
    return {};
}

// The caller must already hold _mutex, which is not recursive. The generation keeps an old id from
// touching a newer voice: if slot 3 was given out as generation 7 and now plays generation 9, id
// {3, 7} finds nothing.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    if (id.Slot < 0 || id.Slot >= kMaxVoices) return nullptr;
    Voice& voice = _voices[static_cast<size_t>(id.Slot)];
    return voice.Active && voice.Generation == id.Generation ? &voice : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id)) voice->Active = false;
}

void AudioMixer::StopOwner(uint64_t owner) {
    std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.Owner == owner) voice.Active = false;
}

void AudioMixer::SetOwnerPaused(uint64_t owner, bool paused) {
    std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.Active && voice.Owner == owner) voice.Paused = paused;
}

void AudioMixer::SetOwnerVolume(uint64_t owner, float volume) {
    std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.Active && voice.Owner == owner) voice.OwnerVolume = SafeVolume(volume);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id)) voice->Loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(_mutex);
    const Voice* voice = Find(id);
    return voice != nullptr && !voice->Paused;
}

int AudioMixer::ActiveVoiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.Active; }));
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _masterVolume = SafeVolume(volume);
}

float AudioMixer::GetMasterVolume() const {
    std::lock_guard lock(_mutex);
    return _masterVolume;
}

void AudioMixer::SetMasterPaused(bool paused) {
    std::lock_guard lock(_mutex);
    _masterPaused = paused;
}

bool AudioMixer::IsMasterPaused() const {
    std::lock_guard lock(_mutex);
    return _masterPaused;
}

void AudioMixer::Mix(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    constexpr int channels = AudioClip::kChannelCount;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    std::lock_guard lock(_mutex);
    if (_masterPaused) return;
    for (Voice& voice : _voices) {
        if (!voice.Active || voice.Paused) continue;
        const float* samples = voice.Clip->Samples().data();
        const int length = voice.Clip->Frames();
        const float gain = voice.Scale * voice.OwnerVolume * _masterVolume;
        int written = 0;
        while (written < frames) {
            // A run stops at the end of the buffer or of the clip, whichever is nearer. With a
            // looped 100-frame clip at frame 90 and 30 frames wanted, the first run is 10, Frame
            // wraps to 0 and the second run is 20.
            int run = std::min(frames - written, length - voice.Frame);
            const float* from = samples + static_cast<size_t>(voice.Frame) * channels;
            float* to = out + static_cast<size_t>(written) * channels;
            for (int i = 0; i < run * channels; ++i) to[i] += from[i] * gain;
            written += run;
            voice.Frame += run;
            if (voice.Frame < length) continue;
            if (!voice.Loop) {
                voice.Active = false; // the clip is released when the main thread reuses the slot
                break;
            }
            voice.Frame = 0;
        }
    }
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Reset() {
    std::lock_guard lock(_mutex);
    // _nextGeneration is left alone, so ids from before the reset do not match voices started
    // after it.
    for (Voice& voice : _voices) voice = Voice{};
    _masterVolume = 1.0f;
    _masterPaused = false;
}

} // namespace engine
