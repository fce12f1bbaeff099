#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr LogCategory kLog{"AudioClip"};

// 0.1 s: long enough that code waiting for a placeholder to end sees it play and stop.
constexpr float kPlaceholderSeconds = 0.1f;

std::shared_ptr<AudioClip> Placeholder(const std::filesystem::path& path, const std::string& reason) {
    Log::Error(kLog, "cannot load " + path.string() + ": " + reason + "; playing silence instead");
    size_t frames = static_cast<size_t>(kPlaceholderSeconds * AudioClip::kFrequency);
    return std::make_shared<AudioClip>(path.stem().string(), std::vector<float>(frames * AudioClip::kChannelCount),
                                       true);
}

// Converts the whole file in one pass (format, channels and rate). SDL_AudioCVT is used rather
// than an audio stream: a stream keeps the resampler's last padding back even after a flush.
bool Convert(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length, std::vector<float>& out, std::string& error) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, AudioClip::kChannelCount,
                          AudioClip::kFrequency) < 0) {
        error = SDL_GetError();
        return false;
    }
    cvt.len = static_cast<int>(length);
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::copy(data, data + length, work.begin());
    cvt.buf = work.data();
    cvt.len_cvt = cvt.len; // what stays when nothing needs converting
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return false;
    }
    size_t samples = static_cast<size_t>(cvt.len_cvt) / sizeof(float);
    out.resize(samples / AudioClip::kChannelCount * AudioClip::kChannelCount);
    std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool placeholder)
    : _name(std::move(name)), _samples(std::move(samples)), _placeholder(placeholder) {
    // An odd sample count would leave half a frame the mixer would read past.
    _samples.resize(_samples.size() / kChannelCount * kChannelCount);
}

float AudioClip::Length() const { return static_cast<float>(Frames()) / static_cast<float>(kFrequency); }

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Placeholder(path, "no such file");

    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length) == nullptr)
        return Placeholder(path, SDL_GetError());

    std::vector<float> samples;
    std::string error;
    bool converted = Convert(spec, data, length, samples, error);
    SDL_FreeWAV(data);
    if (!converted) return Placeholder(path, "cannot convert: " + error);
    if (samples.empty()) return Placeholder(path, "the file holds no sound");
    return std::make_shared<AudioClip>(path.stem().string(), std::move(samples), false);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), false);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds) {
    size_t frames = seconds > 0.0f ? static_cast<size_t>(seconds * kFrequency) : 0;
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames * kChannelCount), false);
}

} // namespace engine
