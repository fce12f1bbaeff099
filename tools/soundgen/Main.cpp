// Writes the game's clips into the folder given on the command line (assets/sounds). Effects are
// short and bright so they read over the music; the music is a calm 16 s loop in C major and the
// ambience a soft, distant-traffic noise bed, both quiet enough to play for hours.
#include "tools/soundgen/SoundSynth.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace soundgen;

namespace {

constexpr int kEffectRate = 44100;
constexpr int kLoopRate = 22050; // music and ambience: soft content, half the file size

const Envelope kPluck{0.004f, 0.12f, 0.0f, 0.05f};
const Envelope kSoftPluck{0.008f, 0.25f, 0.1f, 0.15f};
const Envelope kPad{0.6f, 1.5f, 0.7f, 1.2f};

void UIButtonClick(SoundSynth& s) {
    s.Tone(0.0f, 0.03f, 1500.0f, 0.7f, Wave::Sine, {0.001f, 0.015f, 0.0f, 0.01f});
    s.Noise(0.0f, 0.006f, 0.3f, 6000.0f, 3000.0f, {0.0005f, 0.004f, 0.0f, 0.004f});
}

void CitySelected(SoundSynth& s) {
    s.Tone(0.0f, 0.05f, Note(79), 0.6f, Wave::Triangle, kPluck);
    s.Tone(0.06f, 0.06f, Note(84), 0.6f, Wave::Triangle, kPluck);
}

void RoadBuildFinished(SoundSynth& s) {
    s.Noise(0.0f, 0.16f, 0.5f, 400.0f, 5000.0f, {0.02f, 0.2f, 0.3f, 0.05f});
    s.Bell(0.15f, Note(81), 0.5f, 0.5f);
    s.Tone(0.15f, 0.1f, Note(69), 0.35f, Wave::Triangle, kSoftPluck);
}

void CityUpgraded(SoundSynth& s) {
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) s.Tone(i * 0.07f, 0.08f, Note(notes[i]), 0.5f, Wave::Triangle, kSoftPluck);
    s.Tone(0.21f, 0.2f, Note(84), 0.4f, Wave::Sine, kSoftPluck, 0.004f);
}

void AreaUnlocked(SoundSynth& s) {
    const int chord[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) s.Tone(i * 0.04f, 0.35f, Note(chord[i]), 0.35f, Wave::Triangle, {0.02f, 0.4f, 0.3f, 0.3f});
    s.Bell(0.2f, Note(88), 0.25f, 0.5f);
}

void RegionUnlocked(SoundSynth& s) {
    const int run[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i) s.Tone(i * 0.09f, 0.1f, Note(run[i]), 0.4f, Wave::Square, kPluck);
    const int chord[] = {48, 60, 64, 67, 72, 79};
    for (int note : chord) s.Tone(0.45f, 0.6f, Note(note), 0.22f, Wave::Saw, {0.03f, 0.5f, 0.5f, 0.4f}, 0.003f);
    s.LowPass(5000.0f);
}

void KeyReceived(SoundSynth& s) {
    s.Bell(0.0f, Note(84), 0.6f, 0.6f);
    s.Bell(0.08f, Note(91), 0.4f, 0.5f);
}

void UpgradedStats(SoundSynth& s) {
    s.Glide(0.0f, 0.25f, 400.0f, 1200.0f, 0.5f, Wave::Triangle, {0.01f, 0.3f, 0.4f, 0.08f});
    s.Tone(0.22f, 0.06f, 1200.0f, 0.3f, Wave::Sine, kPluck);
}

void LevelUp(SoundSynth& s) {
    const int run[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i) s.Tone(i * 0.08f, 0.09f, Note(run[i]), 0.45f, Wave::Triangle, kSoftPluck);
    const int chord[] = {60, 67, 72, 76, 84};
    for (int note : chord) s.Tone(0.42f, 0.45f, Note(note), 0.25f, Wave::Triangle, {0.02f, 0.5f, 0.4f, 0.35f}, 0.004f);
    s.Bell(0.42f, Note(96), 0.2f, 0.6f);
}

// I - vi - IV - V in C, 4 s a chord, a pad under an eighth-note arpeggio and a bass on the beats.
void DefaultMusic(SoundSynth& s) {
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int c = 0; c < 4; ++c) {
        const float at = c * 4.0f;
        for (int note : chords[c]) {
            s.Tone(at, 3.4f, Note(note), 0.10f, Wave::Triangle, kPad);
            s.Tone(at, 3.4f, Note(note) * 1.004f, 0.08f, Wave::Triangle, kPad); // slight detune: width
        }
        for (int beat = 0; beat < 4; ++beat)
            s.Tone(at + beat * 1.0f, 0.4f, Note(chords[c][0] - 24), 0.22f, Wave::Sine, {0.01f, 0.5f, 0.3f, 0.2f});
        const int pattern[] = {0, 1, 2, 1, 2, 0, 1, 2};
        for (int step = 0; step < 16; ++step) {
            const int note = chords[c][pattern[step % 8]] + 12;
            s.Tone(at + step * 0.25f, 0.12f, Note(note), step % 4 == 0 ? 0.14f : 0.09f, Wave::Sine, kSoftPluck);
        }
    }
    s.LowPass(3500.0f);
}

void DefaultAmbience(SoundSynth& s) {
    // Distant traffic: a low rumble that swells and settles, with a few soft passing whooshes.
    s.Noise(0.0f, 9.0f, 0.5f, 180.0f, 180.0f, {1.0f, 100.0f, 1.0f, 0.01f});
    const float passes[] = {1.2f, 3.9f, 6.1f};
    for (float at : passes) s.Noise(at, 1.4f, 0.25f, 300.0f, 900.0f, {0.7f, 0.6f, 0.2f, 0.6f});
    s.CrossfadeLoop(1.0f);
}

// The audio advertisement the audio-ads stand-in plays: a bright little jingle over a soft pad,
// like a radio spot, 6 s.
void AudioAdJingle(SoundSynth& s) {
    const int melody[] = {72, 76, 79, 84, 79, 76, 77, 81, 84, 81, 79, 76, 74, 79, 83, 86};
    for (int i = 0; i < 16; ++i) s.Tone(0.2f + i * 0.3f, 0.24f, Note(melody[i]), 0.35f, Wave::Triangle, kSoftPluck);
    const int chords[4][3] = {{60, 64, 67}, {65, 69, 72}, {57, 60, 64}, {55, 59, 62}};
    for (int c = 0; c < 4; ++c)
        for (int note : chords[c]) s.Tone(0.2f + c * 1.2f, 1.1f, Note(note), 0.08f, Wave::Triangle, kPad);
    s.Bell(5.0f, Note(96), 0.25f, 0.8f);
    s.LowPass(5000.0f);
}

struct Clip {
    const char* Name;
    float Seconds;
    bool Loop;
    float Peak;
    std::function<void(SoundSynth&)> Make;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    const std::vector<Clip> clips = {
        {"UIButtonClick", 0.08f, false, 0.6f, UIButtonClick},
        {"CitySelected", 0.3f, false, 0.7f, CitySelected},
        {"RoadBuildFinished", 0.8f, false, 0.8f, RoadBuildFinished},
        {"CityUpgraded", 0.7f, false, 0.8f, CityUpgraded},
        {"AreaUnlocked", 1.0f, false, 0.85f, AreaUnlocked},
        {"RegionUnlocked", 1.6f, false, 0.9f, RegionUnlocked},
        {"KeyReceived", 0.8f, false, 0.8f, KeyReceived},
        {"UpgradedStats", 0.5f, false, 0.75f, UpgradedStats},
        {"LevelUp", 1.4f, false, 0.9f, LevelUp},
        {"DefaultMusic", 16.0f, true, 0.6f, DefaultMusic},
        {"DefaultAmbience", 9.0f, true, 0.5f, DefaultAmbience},
        {"AudioAdJingle", 6.0f, false, 0.7f, AudioAdJingle},
    };
    int failures = 0;
    for (const Clip& clip : clips) {
        SoundSynth synth(clip.Loop ? kLoopRate : kEffectRate, clip.Seconds, clip.Loop);
        clip.Make(synth);
        synth.Normalize(clip.Peak);
        const auto file = folder / (std::string(clip.Name) + ".wav");
        if (!synth.WriteWav(file)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
