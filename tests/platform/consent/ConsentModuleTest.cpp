/*
 * Runs the consent flow with a simulated player whose answer and thinking time come from Config().
 * StartFlow takes a callback that runs on a later frame, once an answer is there, be it given now
 * or stored by an earlier run. The module is a single instance, so the fixture clears its run
 * state and settings around each test.
 */
#include "platform/consent/ConsentModule.h"

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ConsentFlow : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ConsentModule::Instance().ResetRunState();
        ConsentModule::ResetSettings();
        // Set after ResetSettings, so that the reset cannot undo it.
        ConsentModule::Config().SimulatedPlayer = true;
    }

    engine::test::TestApp App;
};

TEST_F(ConsentFlow, AsksOnceStoresTheAnswerAndLaterFlowsEndWithoutAsking) {
    ConsentModule& module = ConsentModule::Instance();
    ConsentModule::Config().AskSeconds = 1.0;
    int ended = 0;
    module.StartFlow([&] { ++ended; });
    EXPECT_EQ(ended, 0); // never inside the call
    App.StepFor(0.5);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(module.HasAnswered());
    App.StepFor(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(module.TimesAsked(), 1);
    EXPECT_TRUE(module.GdprConsent());

    // A new run of the game: the stored answer is read back from disk.
    module.ResetRunState();
    engine::PlayerPrefs::Reload();
    // The player would now refuse. Consent staying true, with TimesAsked at 0, shows that the flow
    // used the stored answer and did not ask again.
    ConsentModule::Config().PlayerAnswer = false;
    module.StartFlow([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    App.Step();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(module.TimesAsked(), 0);
    EXPECT_TRUE(module.GdprConsent());
}

TEST_F(ConsentFlow, ARefusalIsRememberedAndAFlowStartedMeanwhileJoinsTheRunningOne) {
    ConsentModule& module = ConsentModule::Instance();
    ConsentModule::Config().PlayerAnswer = false;
    int first = 0;
    int second = 0;
    module.StartFlow([&] { ++first; });
    module.StartFlow([&] { ++second; });
    App.StepFrames(3);
    EXPECT_EQ(first, 1);
    // Both callbacks run although the player was asked once: the second StartFlow adds its
    // callback to the running flow.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(module.TimesAsked(), 1);
    EXPECT_TRUE(module.HasAnswered());
    EXPECT_FALSE(module.GdprConsent());
    EXPECT_FALSE(module.IsFlowRunning());
}

} // namespace
} // namespace platform
