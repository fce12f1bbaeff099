/*
 * Checks vibration requests by reading back the list of buzzes that Haptics records in headless
 * mode, so no hardware is needed. A single buzz is recorded at once, while a pattern plays its
 * later buzzes as the app steps frames. Device, Haptics and Screen keep static state, so the
 * fixture resets the device before and after each test. The last two tests cover the Device calls
 * for screen, quitting and headless detection.
 */
#include "engine/device/Device.h"
#include "engine/device/Haptics.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class HapticsTest : public ::testing::Test {
protected:
    // Reset comes first so that leftovers of an earlier test are gone before headless mode is
    // fixed; the other order would undo the setting.
    HapticsTest() {
        Device::Reset();
        Device::SetHeadless(true);
    }
    ~HapticsTest() override { Device::Reset(); }

    // Start times relative to the first buzz, in milliseconds, rounded to the frame.
    std::vector<int> StartsMs() const {
        // Adding 0.5 before the cast rounds to the nearest millisecond, so 149.99 becomes 150. The
        // first entry is read only inside the loop, so an empty recording gives an empty list.
        std::vector<int> starts;
        for (const auto& buzz : Haptics::Recorded())
            starts.push_back(static_cast<int>((buzz.StartSeconds - Haptics::Recorded()[0].StartSeconds) * 1000.0 + 0.5));
        return starts;
    }

    test::TestApp App;
};

} // namespace

TEST_F(HapticsTest, VibrateBuzzesOnceWithClampedValuesAndSkipsSilentRequests) {
    Haptics::Vibrate(40, 0.5f);
    Haptics::Vibrate(60000, 7.0f);
    Haptics::Vibrate(0, 1.0f);
    Haptics::Vibrate(40, 0.0f);
    Haptics::Vibrate(-5, 1.0f);
    // The zero and negative durations and the zero amplitude leave no record; the oversized
    // request is kept and clamped to the limits.
    ASSERT_EQ(Haptics::Recorded().size(), 2u);
    EXPECT_EQ(Haptics::Recorded()[0].DurationMilliseconds, 40);
    EXPECT_FLOAT_EQ(Haptics::Recorded()[0].Amplitude, 0.5f);
    EXPECT_EQ(Haptics::Recorded()[1].DurationMilliseconds, Haptics::kMaxMilliseconds);
    EXPECT_FLOAT_EQ(Haptics::Recorded()[1].Amplitude, 1.0f);
}

TEST_F(HapticsTest, APatternPlaysOverFramesAtItsTimesInRealTime) {
    Time::SetTimeScale(0.0f); // a paused game still plays its pattern
    // Each entry is a wait, a duration and an amplitude, and the wait counts from the end of the
    // buzz before it.
    Haptics::PlayPattern({{0, 50, 1.0f}, {100, 30, 0.5f}, {200, 20, 1.0f}});
    EXPECT_EQ(Haptics::Recorded().size(), 1u); // the first buzz is not held for a frame
    // The last buzz ends at about 400 ms, or 40 frames; the limit of 60 keeps a pattern that never
    // finishes from hanging the test.
    for (int i = 0; i < 60 && Haptics::IsPatternPlaying(); ++i) App.Step(0.01);
    EXPECT_FALSE(Haptics::IsPatternPlaying());
    // 0, then 50 + 100 ms later, then 30 + 200 ms after that
    EXPECT_EQ(StartsMs(), (std::vector<int>{0, 150, 380}));
    EXPECT_FLOAT_EQ(Haptics::Recorded()[1].Amplitude, 0.5f);
    Time::SetTimeScale(1.0f);
}

TEST_F(HapticsTest, VibrateOrANewPatternReplacesARunningPattern) {
    Haptics::PlayPattern({{0, 10, 1.0f}, {100, 10, 1.0f}});
    Haptics::Vibrate(20);
    App.StepFrames(20, 0.01);
    // The pattern's first buzz and the single one. The pattern's second was due after 110 ms, well
    // within the 200 ms stepped, so it must have been cancelled.
    EXPECT_EQ(Haptics::Recorded().size(), 2u);

    Haptics::PlayPattern({{50, 10, 1.0f}, {50, 10, 1.0f}});
    // The pattern before it starts with a wait of 50 ms and is replaced before its first buzz, so
    // it adds nothing to the count.
    Haptics::PlayPattern({{0, 10, 0.25f}});
    App.StepFrames(20, 0.01);
    EXPECT_EQ(Haptics::Recorded().size(), 3u);
    EXPECT_FLOAT_EQ(Haptics::Recorded().back().Amplitude, 0.25f);
}

TEST_F(HapticsTest, APatternSurvivesALoopReset) {
    Haptics::PlayPattern({{0, 10, 1.0f}, {10, 10, 1.0f}});
    // The reset drops the loop's callbacks, so the next pattern has to hook itself in again or its
    // second buzz would never play.
    PlayerLoop::Reset();
    Haptics::PlayPattern({{0, 10, 1.0f}, {10, 10, 1.0f}});
    App.StepFrames(5, 0.01);
    // One buzz from the first pattern, played at once, and both from the second.
    EXPECT_EQ(Haptics::Recorded().size(), 3u);
}

TEST_F(HapticsTest, WithoutADeviceVibrationIsANoOpLoggedOnce) {
    // Headless mode would record the buzzes instead of looking for a device.
    Device::SetHeadless(false);
    if (Haptics::IsSupported()) GTEST_SKIP() << "this machine has a rumble device";
    Haptics::Vibrate(30);
    Haptics::Vibrate(30);
    EXPECT_TRUE(Haptics::Recorded().empty());
    // Two requests but one message: a device that is missing is reported only the first time.
    EXPECT_EQ(App.CountLogs(LogLevel::Info), 1u);
    EXPECT_TRUE(App.HasLog(LogLevel::Info, "no vibration device"));
}

TEST(Device, ReadsTheScreenAndQuitsTheApplication) {
    test::TestApp app;
    Screen::SetSize(1080, 2340);
    Screen::SetDpi(440.0f);
    EXPECT_EQ(Device::ScreenSize(), Vector2Int(1080, 2340));
    EXPECT_FLOAT_EQ(Device::Dpi(), 440.0f);
    Screen::SetSafeArea({0.0f, 80.0f, 1080.0f, 2200.0f});
    EXPECT_EQ(Device::SafeArea().y, 80.0f);
    // The screen values are static and would otherwise carry over into later tests.
    Screen::Reset();
    Device::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(Device, HeadlessFollowsTheVideoDriverUnlessFixed) {
    Device::Reset();
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    std::string saved = old != nullptr ? old : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_TRUE(Device::IsHeadless());
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_FALSE(Device::IsHeadless());
    // The variable still says x11 here, so a true answer can only come from the fixed setting.
    Device::SetHeadless(true);
    EXPECT_TRUE(Device::IsHeadless());
    Device::Reset();
    if (old != nullptr) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}
