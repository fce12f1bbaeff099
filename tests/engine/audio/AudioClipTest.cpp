/*
 * Builds small WAV files in memory, writes them into the test app's data folder and checks what
 * AudioClip::LoadWav makes of them. Pcm16 turns numbers into sample bytes, Wav puts a header in
 * front and Write stores the result and returns the path to load. A loaded clip holds interleaved
 * stereo floats at AudioClip::kFrequency, whatever the file's channels and rate were. Input that
 * cannot be used gives a silent placeholder and an error in the log, not a null clip.
 */
#include "engine/audio/AudioClip.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 16 becomes
// 10 00 00 00 in hex.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A PCM WAV file as our sound tool writes them.
std::string Wav(int channels, int rate, int bits, const std::string& data, uint16_t formatCode = 1) {
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data chunk's header make 36, plus the samples.
    PutU32(out, static_cast<uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, formatCode);
    PutU16(out, static_cast<uint16_t>(channels));
    PutU32(out, static_cast<uint32_t>(rate));
    // Bytes per second, for example 24000 * 2 * 16 / 8 = 96000; the next field is bytes per frame,
    // here 4.
    PutU32(out, static_cast<uint32_t>(rate * channels * bits / 8));
    PutU16(out, static_cast<uint16_t>(channels * bits / 8));
    PutU16(out, static_cast<uint16_t>(bits));
    out += "data";
    PutU32(out, static_cast<uint32_t>(data.size()));
    return out + data;
}

std::string Pcm16(const std::vector<int16_t>& values) {
    std::string out;
    // The cast keeps the two's complement bits, so -16384 becomes 0xC000 and is written as 00 C0.
    for (int16_t v : values) PutU16(out, static_cast<uint16_t>(v));
    return out;
}

class AudioClipTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        auto path = App.DataFolder() / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test loads it. Binary mode keeps sample bytes that look like line ends unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    test::TestApp App;
};

} // namespace

TEST_F(AudioClipTest, MonoSixteenBitAtMixerRateBecomesStereoFloatSampleForSample) {
    auto clip = AudioClip::LoadWav(Write("pop.wav", Wav(1, AudioClip::kFrequency, 16, Pcm16({16384, -16384, 0, 8192}))));
    ASSERT_FALSE(clip->IsPlaceholder());
    EXPECT_EQ(clip->GetName(), "pop");
    ASSERT_EQ(clip->Frames(), 4);
    // 16-bit samples are divided by 32768: 16384 gives 0.5 and 8192 gives 0.25.
    const std::vector<float> expected{0.5f, -0.5f, 0.0f, 0.25f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(clip->Samples()[2 * i], expected[i], 1e-4f) << i;
        EXPECT_NEAR(clip->Samples()[2 * i + 1], expected[i], 1e-4f) << i;
    }
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u);
}

TEST_F(AudioClipTest, FloatStereoAtMixerRateNeedsNoConversionAndLoadsAsIs) {
    const std::vector<float> values{0.1f, -0.2f, 0.3f, -0.4f};
    std::string data(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
    auto clip = AudioClip::LoadWav(Write("float.wav", Wav(2, AudioClip::kFrequency, 32, data, 3)));
    ASSERT_FALSE(clip->IsPlaceholder());
    // Exact comparison is right here, because rate, channels and sample type already match and
    // nothing may touch the values.
    EXPECT_EQ(clip->Samples(), values);
}

TEST_F(AudioClipTest, OtherRatesAreResampledOnceAtLoad) {
    // A quarter second at 24 kHz holds a quarter second at the mixer's rate.
    auto clip = AudioClip::LoadWav(Write("hum.wav", Wav(2, 24000, 16, Pcm16(std::vector<int16_t>(12000, 10000)))));
    ASSERT_FALSE(clip->IsPlaceholder());
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    // Sampled in the middle, away from the ends, where a resampling filter can bend a constant
    // signal.
    EXPECT_NEAR(clip->Samples()[clip->Samples().size() / 2], 10000.0f / 32768.0f, 0.01f);
}

TEST_F(AudioClipTest, BadFilesGiveASilentPlaceholderAndAnErrorNamingTheFile) {
    // Twelve bytes keep "RIFF", the size and "WAVE", so both the fmt and the data chunk are gone.
    std::string riffOnly = Wav(1, 48000, 16, Pcm16({1, 2, 3})).substr(0, 12);
    std::string badFormat = Wav(1, 48000, 16, Pcm16({1, 2, 3}));
    // Offset 20 is the low byte of the format code: 12 bytes of RIFF header, then 4 of chunk name
    // and 4 of chunk size.
    badFormat[20] = 0x55; // a compression code nobody writes
    struct Case {
        const char* Name;
        // Only null or not null matters here; what gets written is Content.
        const char* Bytes; // nullptr: the file is not written
        std::string Content;
    } cases[] = {
        {"missing.wav", nullptr, ""},
        {"empty.wav", "", ""},
        {"text.wav", "x", "this is not a sound file at all, just words"},
        {"truncated.wav", "x", riffOnly},
        {"codec.wav", "x", badFormat},
        {"nosound.wav", "x", Wav(1, 48000, 16, "")},
    };
    for (const Case& c : cases) {
        App.ClearLogs();
        std::filesystem::path path = App.DataFolder() / c.Name;
        if (c.Bytes != nullptr) Write(c.Name, c.Content);
        auto clip = AudioClip::LoadWav(path);
        ASSERT_NE(clip, nullptr) << c.Name;
        EXPECT_TRUE(clip->IsPlaceholder()) << c.Name;
        EXPECT_GT(clip->Frames(), 0) << c.Name;
        for (float sample : clip->Samples()) ASSERT_EQ(sample, 0.0f) << c.Name;
        EXPECT_TRUE(App.HasLog(LogLevel::Error, path.string())) << c.Name;
    }
}

TEST_F(AudioClipTest, FromSamplesDropsAHalfFrame) {
    // The first two values fill one stereo frame; 0.3 has no right-hand partner and is dropped.
    auto clip = AudioClip::FromSamples("odd", {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(clip->Frames(), 1);
    EXPECT_EQ(clip->Samples().size(), 2u);
}
