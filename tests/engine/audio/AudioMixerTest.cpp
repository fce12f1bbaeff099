/*
 * Drives an AudioMixer by hand, without a device or an audio thread. Tests start voices with Play
 * and then pull frames through MixLeft, which calls Mix and returns the left channel after
 * checking that the right one mirrors it. Voices keep their position between calls, so successive
 * MixLeft calls read on through the same clips. A VoiceId addresses one voice, while the owner
 * number given to Play addresses all voices started under it.
 */
#include "engine/audio/AudioMixer.h"

#include "tests/support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A stereo clip whose left channel holds the given values and whose right channel holds their negation,
// so a test also sees that channels stay apart.
std::shared_ptr<const AudioClip> Clip(std::vector<float> left) {
    std::vector<float> samples;
    for (float value : left) {
        samples.push_back(value);
        samples.push_back(-value);
    }
    return AudioClip::FromSamples("test", std::move(samples));
}

std::shared_ptr<const AudioClip> Constant(float value, int frames) { return Clip(std::vector<float>(frames, value)); }

class AudioMixerTest : public ::testing::Test {
protected:
    // Mixes frames frames and answers the left channel, checking the right one mirrors it.
    std::vector<float> MixLeft(int frames) {
        // Filled with a value no mix can produce, so frames that Mix leaves unwritten, or adds to
        // instead of overwriting, show up in the result.
        std::vector<float> buffer(static_cast<size_t>(frames) * 2, 99.0f);
        Mixer.Mix(buffer.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            EXPECT_FLOAT_EQ(buffer[2 * i + 1], -buffer[2 * i]) << "frame " << i;
            left.push_back(buffer[2 * i]);
        }
        return left;
    }

    AudioMixer Mixer;
};

using Samples = std::vector<float>;

// Pointwise also compares the lengths, so a result with too few or too many frames fails as well.
auto Near(Samples expected) { return ::testing::Pointwise(::testing::FloatNear(1e-6f), expected); }

} // namespace

TEST_F(AudioMixerTest, SilenceWithNothingPlayingOverwritesTheBuffer) {
    EXPECT_THAT(MixLeft(3), Near({0, 0, 0}));
}

TEST_F(AudioMixerTest, TwoClipsAddUpAndTheShorterOneDropsOut) {
    Mixer.Play(1, Constant(0.25f, 2), 1.0f, 1.0f, false);
    Mixer.Play(2, Constant(0.5f, 4), 1.0f, 1.0f, false);
    // Two frames of 0.25 + 0.5, two of the longer clip alone, then silence once both have ended.
    EXPECT_THAT(MixLeft(5), Near({0.75f, 0.75f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(Mixer.ActiveVoiceCount(), 0);
}

TEST_F(AudioMixerTest, GainIsOwnerVolumeTimesScaleTimesMaster) {
    struct Case {
        float Owner, Scale, Master, Expected;
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 0.5f},   {0.5f, 1.0f, 1.0f, 0.25f}, {1.0f, 0.5f, 1.0f, 0.25f},
        {1.0f, 1.0f, 0.5f, 0.25f},  {0.5f, 0.5f, 0.5f, 0.0625f}, {0.0f, 1.0f, 1.0f, 0.0f},
        {2.0f, 3.0f, 1.0f, 0.5f},   // above 1 is clamped to 1
        {-1.0f, 1.0f, 1.0f, 0.0f},  // below 0 is clamped to 0
    };
    for (const Case& c : cases) {
        // One mixer serves all cases, so each starts from a reset one and sets its own master
        // volume.
        Mixer.Reset();
        Mixer.SetMasterVolume(c.Master);
        Mixer.Play(1, Constant(0.5f, 1), c.Owner, c.Scale, false);
        EXPECT_FLOAT_EQ(MixLeft(1)[0], c.Expected) << c.Owner << " " << c.Scale << " " << c.Master;
    }
}

TEST_F(AudioMixerTest, LoudSumsClampInsteadOfWrapping) {
    Mixer.Play(1, Clip({0.8f, -0.8f}), 1.0f, 1.0f, false);
    Mixer.Play(2, Clip({0.8f, -0.8f}), 1.0f, 1.0f, false);
    // The sums are 1.6 and -1.6. The negated right channel takes the opposite limit in the same
    // frame.
    EXPECT_THAT(MixLeft(2), Near({1.0f, -1.0f}));
}

TEST_F(AudioMixerTest, LoopWrapsInsideOneBufferAndAcrossBuffers) {
    VoiceId voice = Mixer.Play(1, Clip({0.1f, 0.2f, 0.3f}), 1.0f, 1.0f, true);
    // Seven frames of a three-frame clip are two full passes and the first frame of a third, so
    // the next buffer must begin at 0.2.
    EXPECT_THAT(MixLeft(7), Near({0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_THAT(MixLeft(2), Near({0.2f, 0.3f}));
    // Nine frames are exactly three passes, so the voice now stands at the clip's start again and
    // the pass that follows is a whole one.
    EXPECT_TRUE(Mixer.IsPlaying(voice));

    // Turning the loop off lets the current pass finish, then the voice ends.
    Mixer.SetLoop(voice, false);
    EXPECT_THAT(MixLeft(4), Near({0.1f, 0.2f, 0.3f, 0.0f}));
    EXPECT_FALSE(Mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, NonLoopingVoiceEndsAtItsLastFrame) {
    VoiceId voice = Mixer.Play(1, Clip({0.1f, 0.2f, 0.3f}), 1.0f, 1.0f, false);
    EXPECT_THAT(MixLeft(2), Near({0.1f, 0.2f}));
    EXPECT_TRUE(Mixer.IsPlaying(voice));
    // The buffer outlasts the clip: its one remaining frame is mixed and the rest stays silent.
    EXPECT_THAT(MixLeft(3), Near({0.3f, 0.0f, 0.0f}));
    EXPECT_FALSE(Mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, StopSilencesOneVoiceAndStopOwnerEveryVoiceOfThatOwnerOnly) {
    VoiceId a = Mixer.Play(1, Constant(0.1f, 10), 1.0f, 1.0f, false);
    Mixer.Play(1, Constant(0.2f, 10), 1.0f, 1.0f, false);
    Mixer.Play(2, Constant(0.4f, 10), 1.0f, 1.0f, false);
    // 0.1 + 0.2 + 0.4. Stopping the first voice leaves 0.6, and stopping owner 1 leaves the 0.4 of
    // owner 2.
    EXPECT_FLOAT_EQ(MixLeft(1)[0], 0.7f);
    Mixer.Stop(a);
    EXPECT_FALSE(Mixer.IsPlaying(a));
    EXPECT_FLOAT_EQ(MixLeft(1)[0], 0.6f);
    Mixer.StopOwner(1);
    EXPECT_FLOAT_EQ(MixLeft(1)[0], 0.4f);
}

TEST_F(AudioMixerTest, PausedOwnerHoldsItsPlaceAndResumesFromIt) {
    VoiceId voice = Mixer.Play(1, Clip({0.1f, 0.2f, 0.3f}), 1.0f, 1.0f, false);
    EXPECT_THAT(MixLeft(1), Near({0.1f}));
    Mixer.SetOwnerPaused(1, true);
    // A paused voice counts as not playing, although it still holds its position in the clip.
    EXPECT_FALSE(Mixer.IsPlaying(voice));
    EXPECT_THAT(MixLeft(2), Near({0.0f, 0.0f}));
    Mixer.SetOwnerPaused(1, false);
    EXPECT_THAT(MixLeft(2), Near({0.2f, 0.3f}));
}

TEST_F(AudioMixerTest, MasterPauseSilencesEverythingAndHoldsEveryVoice) {
    Mixer.Play(1, Clip({0.1f, 0.2f}), 1.0f, 1.0f, false);
    Mixer.Play(2, Clip({0.3f, 0.4f}), 1.0f, 1.0f, false);
    Mixer.SetMasterPaused(true);
    // Three paused frames are longer than either clip, so voices that kept advancing would be
    // finished by now. Instead both start from their first frame: 0.1 + 0.3, then 0.2 + 0.4.
    EXPECT_THAT(MixLeft(3), Near({0, 0, 0}));
    Mixer.SetMasterPaused(false);
    EXPECT_THAT(MixLeft(3), Near({0.4f, 0.6f, 0.0f}));
}

TEST_F(AudioMixerTest, OwnerVolumeChangeReachesVoicesAlreadyPlaying) {
    Mixer.Play(1, Constant(0.5f, 10), 1.0f, 0.5f, false);
    Mixer.SetOwnerVolume(1, 0.5f);
    // 0.5 * 0.5 * 0.5: the new owner volume replaces the old one, while the scale given to Play
    // stays in force.
    EXPECT_FLOAT_EQ(MixLeft(1)[0], 0.125f);
}

TEST_F(AudioMixerTest, AnOldVoiceIdGoesStaleWhenItsSlotIsReused) {
    VoiceId old = Mixer.Play(1, Constant(0.1f, 1), 1.0f, 1.0f, false);
    // Mixing the clip's single frame ends the voice and frees its slot for the next Play.
    MixLeft(1);
    VoiceId reuse = Mixer.Play(2, Constant(0.2f, 10), 1.0f, 1.0f, false);
    // The checks below prove something only if both ids name the same slot, so the test stops here
    // otherwise.
    ASSERT_EQ(reuse.Slot, old.Slot);
    EXPECT_FALSE(Mixer.IsPlaying(old));
    Mixer.Stop(old); // must not stop the new voice in the same slot
    EXPECT_TRUE(Mixer.IsPlaying(reuse));
}

TEST_F(AudioMixerTest, RefusesEmptyClipsAndWarnsWhenTheTableIsFull) {
    // Captures the log, so that the warning below can be found.
    test::TestApp app;
    EXPECT_FALSE(Mixer.Play(1, nullptr, 1.0f, 1.0f, false).IsValid());
    // Asks for a loop on purpose: a clip without frames has nothing to wrap round to.
    EXPECT_FALSE(Mixer.Play(1, Clip({}), 1.0f, 1.0f, true).IsValid());
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
        EXPECT_TRUE(Mixer.Play(1, Constant(0.01f, 10), 1.0f, 1.0f, false).IsValid());
    EXPECT_FALSE(Mixer.Play(1, Constant(0.01f, 10), 1.0f, 1.0f, false).IsValid());
    EXPECT_TRUE(app.HasLog(LogLevel::Warning, "voices are busy"));
    // The refused voice adds nothing and pushes no other out. The tolerance is wider than
    // elsewhere because rounding builds up over many additions.
    EXPECT_NEAR(MixLeft(1)[0], 0.01f * AudioMixer::kMaxVoices, 1e-5f);
}
