/*
 * Plays clips through AudioSource components and reads the outcome from the mixer that AudioDevice
 * shares among all sources. In the fixture's tests each MixOne call moves every running voice on
 * by one frame, so the number of calls stands for time and the returned value is the sum of what
 * can be heard. The last two tests open the AudioDevice itself, once with a driver whose thread
 * pulls the mixer and once with a driver name that does not exist.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Constant(float value, int frames) {
    // Clips are interleaved stereo, so each frame takes two values. Both channels are equal here,
    // which lets MixOne return just the left one.
    return AudioClip::FromSamples("c", std::vector<float>(static_cast<size_t>(frames) * 2, value));
}

// Sources talk to the shared mixer; the tests stand in for the audio thread by calling Mix.
class AudioSourceTest : public ::testing::Test {
protected:
    // The mixer is shared and outlives a single test, so voices left over from one would be added
    // to the sums of the next.
    AudioSourceTest() { AudioDevice::Mixer().Reset(); }
    ~AudioSourceTest() override { AudioDevice::Mixer().Reset(); }

    float MixOne() {
        float frame[2] = {};
        AudioDevice::Mixer().Mix(frame, 1);
        return frame[0];
    }

    test::TestApp App;
    // Must stay below App: members are built in the order of declaration, and the object is
    // created inside the running app. The pointer does not own the component.
    AudioSource* Source = GameObject::Create("speaker")->AddComponent<AudioSource>();
};

} // namespace

TEST_F(AudioSourceTest, PlayRunsTheClipToItsEndAndRestartsWhenCalledAgain) {
    Source->SetClip(Constant(0.5f, 2));
    Source->Play();
    EXPECT_TRUE(Source->IsPlaying());
    EXPECT_FLOAT_EQ(MixOne(), 0.5f);
    Source->Play(); // restarts: two more frames, not one
    // 0.5 and not 1.0 shows that the second Play replaced the first voice instead of adding
    // another on top.
    EXPECT_FLOAT_EQ(MixOne(), 0.5f);
    EXPECT_FLOAT_EQ(MixOne(), 0.5f);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
    EXPECT_EQ(AudioDevice::Mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStop) {
    Source->SetClip(Constant(0.5f, 1));
    Source->SetLoop(true);
    Source->Play();
    // The clip is one frame long, so it has to wrap on every call.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(MixOne(), 0.5f);
    EXPECT_TRUE(Source->IsPlaying());
    Source->Stop();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheMainClipAndOneShotsAlreadyPlaying) {
    Source->SetClip(Constant(0.4f, 10));
    Source->Play();
    Source->PlayOneShot(Constant(0.4f, 10), 0.5f);
    // 0.4 from the main clip plus 0.4 * 0.5 from the one-shot. Halving the source's volume halves
    // the whole sum to 0.3.
    EXPECT_FLOAT_EQ(MixOne(), 0.6f);
    Source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(MixOne(), 0.3f);
    Source->SetMute(true);
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
    EXPECT_TRUE(Source->IsPlaying()); // muted sound keeps time
    Source->SetMute(false);
    // Unmuting brings back the volume set before, not full volume.
    EXPECT_FLOAT_EQ(MixOne(), 0.3f);
}

TEST_F(AudioSourceTest, StopAndPauseTakeTheOneShotsWithThem) {
    Source->SetClip(Constant(0.25f, 10));
    Source->Play();
    Source->PlayOneShot(Constant(0.5f, 10));
    Source->Pause();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
    Source->UnPause();
    EXPECT_TRUE(Source->IsPlaying());
    // 0.25 + 0.5: both voices resume, and a one-shot without a given scale plays at full scale.
    EXPECT_FLOAT_EQ(MixOne(), 0.75f);
    Source->Stop();
    EXPECT_FLOAT_EQ(MixOne(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlayingTheMainClip) {
    Source->PlayOneShot(Constant(0.5f, 10));
    // IsPlaying reports on the main clip alone, so it is false although the next frame is audible.
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_FLOAT_EQ(MixOne(), 0.5f);
}

TEST_F(AudioSourceTest, AnotherSourceIsUntouchedByThisOnesStopAndVolume) {
    auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
    other->SetClip(Constant(0.25f, 10));
    other->Play();
    Source->SetClip(Constant(0.5f, 10));
    Source->Play();
    Source->SetVolume(0.0f);
    // With this source at volume 0, what remains is the other source's 0.25.
    EXPECT_FLOAT_EQ(MixOne(), 0.25f);
    Source->Stop();
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioSourceTest, MisuseIsLoggedAndPlaysNothing) {
    Source->Play(); // no clip
    EXPECT_TRUE(App.HasLog(LogLevel::Warning, "no clip"));
    Source->PlayOneShot(nullptr);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "null clip"));

    // A clip is set first, so that the refusal below comes from the disabled state and not from a
    // missing clip.
    Source->SetClip(Constant(0.5f, 10));
    Source->SetEnabled(false);
    Source->Play();
    Source->PlayOneShot(Constant(0.5f, 10));
    EXPECT_TRUE(App.HasLog(LogLevel::Warning, "disabled or inactive"));
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(AudioDevice::Mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingAPlayingSourceStopsIt) {
    Source->SetClip(Constant(0.5f, 100));
    Source->Play();
    Source->GetGameObject()->SetActive(false);
    // No frame has been mixed since Play, so the clip cannot have run out; the deactivation itself
    // ended the voice.
    EXPECT_EQ(AudioDevice::Mixer().ActiveVoiceCount(), 0);

    Source->GetGameObject()->SetActive(true);
    Source->Play();
    // Adds a second voice, so the destruction has to end the one-shot as well as the main clip.
    Source->PlayOneShot(Constant(0.5f, 100));
    Object::DestroyImmediate(Source->GetGameObject());
    EXPECT_EQ(AudioDevice::Mixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesAllAndPauseHoldsAll) {
    Source->SetClip(Constant(0.5f, 10));
    Source->Play();
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(MixOne(), 0.25f);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    // Twenty frames are more than the clip has left, so a pause that only silenced the sound would
    // let it run out.
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(MixOne(), 0.0f);
    AudioListener::SetPause(false);
    EXPECT_FLOAT_EQ(MixOne(), 0.25f); // held its place: 9 frames were still to come
}

// The real device with SDL's dummy driver: its thread must drive the mixer to the end of a clip.
TEST(AudioDevice, DummyDeviceDrivesTheMixerInRealTime) {
    // Set before Open, which picks the driver. The last argument 0 keeps a driver that the
    // environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0); // headless: never the machine's real sound card
    test::TestApp app;
    AudioDevice::Mixer().Reset();
    if (!AudioDevice::Open()) {
        std::string why = app.Logs().empty() ? std::string() : app.Logs().back().Message;
        GTEST_SKIP() << "no audio device on this machine (SDL_AUDIODRIVER=dummy gives one): " << why;
    }
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // A twentieth of the frames in one second.
    source->SetClip(Constant(0.5f, AudioClip::kFrequency / 20)); // 50 ms
    source->Play();
    // If the device's thread never pulls the mixer, the loop gives up after five seconds and the
    // check below fails, instead of the test hanging.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source->IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(source->IsPlaying());
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST(AudioDevice, NoDeviceIsAWarningAndSourcesStillWork) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the pointer that getenv returned. Afterwards the
    // pointer only tells whether the variable was set.
    std::string saved = old != nullptr ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::TestApp app;
    AudioDevice::Mixer().Reset();
    EXPECT_FALSE(AudioDevice::Open());
    // Restored before the checks, so that later tests see the environment as it was, including a
    // variable that was not set at all.
    if (old != nullptr) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_TRUE(app.HasLog(LogLevel::Warning, "runs without sound"));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(Constant(0.5f, 10));
    source->Play();
    // Nothing pulls the mixer now, so the voice waits at its start and still counts as playing.
    EXPECT_TRUE(source->IsPlaying());
    AudioDevice::Close(); // harmless when nothing opened
}
