#pragma once
// A tiny additive synthesiser for the game's clips: a mono buffer of float samples that voices are
// mixed into at a time offset, and a 16-bit PCM WAV writer. Loop clips mix with wrap-around, so a
// note that rings past the end continues at the start and the loop has no seam.
// Everything is deterministic: the same program writes the same files.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    float Attack = 0.005f; // s
    float Decay = 0.1f;    // s, exponential-ish fall towards Sustain
    float Sustain = 0.0f;  // 0..1
    float Release = 0.05f; // s, after the note's length
};

class SoundSynth {
public:
    SoundSynth(int sampleRate, float seconds, bool loop);

    // A note from start for length seconds (plus its release), at frequency with gain.
    // vibratoDepth is a fraction of the frequency, at 5.5 Hz.
    void Tone(float start, float length, float frequency, float gain, Wave wave, Envelope envelope,
              float vibratoDepth = 0.0f);
    // A frequency glide from f0 to f1 over length.
    void Glide(float start, float length, float f0, float f1, float gain, Wave wave, Envelope envelope);
    // A bell: inharmonic partials that die away faster the higher they are.
    void Bell(float start, float frequency, float gain, float ringSeconds);
    // Noise through a low-pass that moves from cutoff0 to cutoff1 Hz.
    void Noise(float start, float length, float gain, float cutoff0, float cutoff1, Envelope envelope);

    // A low-pass over the whole buffer (soft pads, distance).
    void LowPass(float cutoff);
    // Scales so the loudest sample is at peak (0..1).
    void Normalize(float peak);
    // Blends the last `seconds` into the start (for noise beds that must loop).
    void CrossfadeLoop(float seconds);

    bool WriteWav(const std::filesystem::path& file) const;

private:
    void Add(int64_t index, float value);
    float Level(const Envelope& envelope, float t, float length) const;

    int _sampleRate;
    bool _loop;
    std::vector<float> _samples;
    uint32_t _noiseState = 0x9E3779B9u;
};

float Note(int midi); // frequency of a MIDI note number (69 = A4 = 440 Hz)

} // namespace soundgen
