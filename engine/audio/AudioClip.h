#pragma once
// Sound data ready for the mixer: interleaved float samples at the mixer's rate and channel count,
// converted once when loaded so the audio thread only adds numbers.
// A clip that cannot be loaded is a silent placeholder (IsPlaceholder) after an error naming the
// file: game code can play it like any other. Clips are shared (std::shared_ptr) and immutable
// once made, so the audio thread reads them without locks.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Reads a WAV file. Never fails: a missing or broken file logs an error and gives a placeholder.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
    // Interleaved samples already in the mixer's format (synthesised sounds, tests).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);
    // Silence of the given length; what a failed load gives.
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds);

    const std::string& GetName() const { return _name; }
    int Frames() const { return static_cast<int>(_samples.size() / kChannelCount); }
    float Length() const;
    const std::vector<float>& Samples() const { return _samples; }
    bool IsPlaceholder() const { return _placeholder; }

    // The mixer's format: stereo float at 48 kHz, what phones' audio paths run at natively.
    static constexpr int kChannelCount = 2;
    static constexpr int kFrequency = 48000;

    AudioClip(std::string name, std::vector<float> samples, bool placeholder);

private:
    std::string _name;
    std::vector<float> _samples;
    bool _placeholder = false;
};

} // namespace engine
