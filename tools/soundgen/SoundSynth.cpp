/*
 * Mixes voices by adding them into one float buffer, then shapes the whole buffer and writes it
 * out. Tone, Glide and Noise turn seconds into a first index and a sample count, take their
 * loudness from Level and place values through Add; Bell is built from Tones. LowPass,
 * CrossfadeLoop and Normalize work on what has been mixed so far, so they belong after the voices,
 * with Normalize last because the others change the peak. The noise state carries over from one
 * Noise call to the next.
 */
#include "tools/soundgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace soundgen {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Phase counts cycles, not radians, and just its fraction matters, so callers may let it grow. A
// triangle starts at its peak (4 * 0.5 - 1 = 1), so a note needs some attack to begin without a
// jump.
float Oscillator(Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    case Wave::Saw: return (2.0f * p - 1.0f) * 0.6f;
    }
    return 0.0f;
}

void WriteLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

float Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

SoundSynth::SoundSynth(int sampleRate, float seconds, bool loop)
    : _sampleRate(sampleRate), _loop(loop), _samples(static_cast<size_t>(seconds * sampleRate), 0.0f) {}

void SoundSynth::Add(int64_t index, float value) {
    const auto size = static_cast<int64_t>(_samples.size());
    // The remainder of a negative index is negative in C++, hence the second step: -1 in a buffer
    // of 10 gives -1 + 10 = 9. A looping clip needs at least one sample, as size divides here.
    if (_loop) index = ((index % size) + size) % size;
    if (index < 0 || index >= size) return;
    _samples[static_cast<size_t>(index)] += value;
}

float SoundSynth::Level(const Envelope& e, float t, float length) const {
    float level;
    // A straight rise to 1, then an exponential fall towards Sustain. With attack 0.6, decay 1.5
    // and sustain 0.7, the level at 2.1 s is 0.7 + 0.3 * 0.37 = 0.81. The release multiplies that
    // level, so the fade starts without a step.
    if (t < e.Attack) level = t / std::max(e.Attack, 1e-4f);
    else level = e.Sustain + (1.0f - e.Sustain) * std::exp(-(t - e.Attack) / std::max(e.Decay, 1e-4f));
    if (t > length) level *= std::max(0.0f, 1.0f - (t - length) / std::max(e.Release, 1e-4f));
    return level;
}

void SoundSynth::Tone(float start, float length, float frequency, float gain, Wave wave, Envelope envelope,
                      float vibratoDepth) {
    const int64_t first = static_cast<int64_t>(start * _sampleRate);
    const int64_t count = static_cast<int64_t>((length + envelope.Release) * _sampleRate);
    float phase = 0.0f;
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / _sampleRate;
        const float f = frequency * (1.0f + vibratoDepth * std::sin(kTwoPi * 5.5f * t));
        // Phase is summed step by step, because frequency * t would make the wave jump whenever
        // the vibrato changes the frequency.
        phase += f / _sampleRate;
        Add(first + i, gain * Level(envelope, t, length) * Oscillator(wave, phase));
    }
}

void SoundSynth::Glide(float start, float length, float f0, float f1, float gain, Wave wave, Envelope envelope) {
    const int64_t first = static_cast<int64_t>(start * _sampleRate);
    const int64_t count = static_cast<int64_t>((length + envelope.Release) * _sampleRate);
    float phase = 0.0f;
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / _sampleRate;
        const float k = std::min(1.0f, t / std::max(length, 1e-4f));
        // Halfway from 400 to 1200 Hz this gives 693 Hz, not 800. Both frequencies must be above
        // zero.
        const float f = f0 * std::pow(f1 / f0, k); // even in pitch, not in hertz
        phase += f / _sampleRate;
        Add(first + i, gain * Level(envelope, t, length) * Oscillator(wave, phase));
    }
}

void SoundSynth::Bell(float start, float frequency, float gain, float ringSeconds) {
    // Ratios of a struck metal bar; the upper ones give the "ting", the lowest the body.
    constexpr float kRatios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    constexpr float kGains[] = {1.0f, 0.5f, 0.25f, 0.12f};
    for (int p = 0; p < 4; ++p) {
        // Higher partials decay sooner: a ring of 0.5 s gives decays of 0.5, 0.2, 0.125 and 0.09
        // s.
        const Envelope envelope{0.002f, ringSeconds / (1.0f + p * 1.5f), 0.0f, 0.02f};
        Tone(start, ringSeconds, frequency * kRatios[p], gain * kGains[p], Wave::Sine, envelope);
    }
}

void SoundSynth::Noise(float start, float length, float gain, float cutoff0, float cutoff1, Envelope envelope) {
    const int64_t first = static_cast<int64_t>(start * _sampleRate);
    const int64_t count = static_cast<int64_t>((length + envelope.Release) * _sampleRate);
    float low = 0.0f;
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / _sampleRate;
        const float k = std::min(1.0f, t / std::max(length, 1e-4f));
        const float cutoff = cutoff0 + (cutoff1 - cutoff0) * k;
        const float alpha = 1.0f - std::exp(-kTwoPi * cutoff / _sampleRate);
        // Unsigned overflow wraps by definition, so the sequence repeats exactly. The top 24 bits
        // fit a float without rounding.
        _noiseState = _noiseState * 1664525u + 1013904223u;
        const float white = static_cast<float>(_noiseState >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        low += alpha * (white - low);
        Add(first + i, gain * Level(envelope, t, length) * low);
    }
}

void SoundSynth::LowPass(float cutoff) {
    const float alpha = 1.0f - std::exp(-kTwoPi * cutoff / _sampleRate);
    // Two passes when looping, so the filter's state at the start is the one the end leaves.
    float low = 0.0f;
    const int passes = _loop ? 2 : 1;
    // A separate buffer lets the second pass read the unfiltered samples again instead of
    // filtering them twice.
    std::vector<float> out(_samples.size());
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < _samples.size(); ++i) {
            low += alpha * (_samples[i] - low);
            out[i] = low;
        }
    _samples = std::move(out);
}

void SoundSynth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : _samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    for (float& s : _samples) s *= peak / loudest;
}

void SoundSynth::CrossfadeLoop(float seconds) {
    // The first blended sample is wholly the one at keep, which follows the new last sample, so
    // the loop joins up. The clip gets shorter: 9 s with a fade of 1 s leaves 8 s. Half the buffer
    // is the limit, so the tail is never overwritten while it is read.
    const size_t fade = std::min(_samples.size() / 2, static_cast<size_t>(seconds * _sampleRate));
    const size_t keep = _samples.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        _samples[i] = _samples[i] * k + _samples[keep + i] * (1.0f - k);
    }
    _samples.resize(keep);
}

bool SoundSynth::WriteWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(_samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 36 bytes of header remain,
    // plus the data.
    WriteLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLe(out, 16, 4);
    WriteLe(out, 1, 2); // PCM
    WriteLe(out, 1, 2); // mono
    WriteLe(out, static_cast<uint32_t>(_sampleRate), 4);
    WriteLe(out, static_cast<uint32_t>(_sampleRate * 2), 4);
    WriteLe(out, 2, 2);
    WriteLe(out, 16, 2);
    out.write("data", 4);
    WriteLe(out, dataBytes, 4);
    for (float s : _samples) {
        // Clamping first keeps the value within 16 bits: 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        WriteLe(out, static_cast<uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

} // namespace soundgen
