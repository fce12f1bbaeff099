// Interstitial pacing in the real game over the mediation stand-in: nothing at level 0, the
// countdown panel and the interstitial after it, a blocker holding the cooldown at 1, attempts that
// end without a request, and a failed display.
#include "engine/core/Find.h"
#include "game/screens/UIPAdTimer.h"
#include "game/services/MAds.h"
#include "game/services/MAudioAds.h"
#include "game/services/SInterstitialAds.h"
#include "framework/utilities/TaskExtension.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/progression/TutorialFixture.h"

namespace game::test {
namespace {

class InterstitialPacing : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // Stored before Play, so the game launches as for a player who has finished these four
        // tutorials.
        StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                    "RoadsUpgradeTutorialCompleted"});
    }
    // The level goes into the record after Play, once there is a record, and the wait for a loaded
    // interstitial makes sure that a later attempt has an ad to show. An ad lasts 2 s on screen.
    bool PlayAtLevel(int level) {
        platform::AdMediationSdk::Config().AdSeconds = 2.0;
        if (!Play()) return false;
        Pacing = engine::FindObjectOfType<SInterstitialAds>();
        Timer = tessmark::UIM::ResolveUIEntity<UIPAdTimer>();
        Data->CCData->Level = level;
        App.Step();
        return Pacing != nullptr && Timer != nullptr && StepUntil([] { return Ads()->InterstitialAvailable(); }, 10.0);
    }
    static MAds* Ads() { return tessmark::Managers::Resolve<MAds>(); }
    SInterstitialAds* Pacing = nullptr;
    UIPAdTimer* Timer = nullptr;
};

TEST_F(InterstitialPacing, AtLevelZeroNothingTicksAndTheFirstLevelStartsTheCooldownAndTheAudioAds) {
    ASSERT_TRUE(PlayAtLevel(0));
    const float start = Pacing->AdCooldown();
    EXPECT_EQ(start, 70.0f);
    App.StepFor(10.0);
    EXPECT_EQ(Pacing->AdCooldown(), start);
    EXPECT_FALSE(tessmark::Managers::Resolve<MAudioAds>()->AdsEnabled());
    Data->CCData->Level = 1;
    // Just past three ticks, so the cooldown goes from 70 to about 67; the 1.01 allows for one
    // tick more or less.
    App.StepFor(3.1);
    EXPECT_NEAR(Pacing->AdCooldown(), start - 3.0f, 1.01f);
    EXPECT_TRUE(tessmark::Managers::Resolve<MAudioAds>()->AdsEnabled());
}

TEST_F(InterstitialPacing, TheCountdownRunsTwoSecondsThenTheInterstitialShowsAndPushesTheNextOneBack) {
    ASSERT_TRUE(PlayAtLevel(1));
    Pacing->SetAdCooldown(2.0f);
    ASSERT_TRUE(StepUntil([&] { return Timer->IsOpen.Value(); }, 3.0));
    // The two flags split the sequence: the first covers the countdown, while AdInProgress goes up
    // only with the ad itself.
    EXPECT_TRUE(Ads()->InterstitialWithTimerIsInProgress.Value());
    EXPECT_FALSE(Ads()->AdInProgress.Value());
    App.StepFor(1.0);
    EXPECT_NEAR(Timer->Fill(), 0.5f, 0.1f);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("interstitial_countdown")));
    ASSERT_TRUE(StepUntil([] { return Ads()->AdInProgress.Value(); }, 1.5));
    ASSERT_TRUE(StepUntil([] { return !Ads()->AdInProgress.Value(); }, 4.0));
    ASSERT_TRUE(StepUntil([&] { return !Timer->IsOpen.Value(); }, 1.0));
    EXPECT_FALSE(Ads()->InterstitialWithTimerIsInProgress.Value());
    // The show sets the cooldown back to 70; up to two ticks may have passed by now.
    EXPECT_GE(Pacing->AdCooldown(), 68.0f);
}

TEST_F(InterstitialPacing, ABlockerHoldsTheCooldownAtOneAndItsReleaseBringsTheAttemptWithinASecond) {
    ASSERT_TRUE(PlayAtLevel(1));
    const int blocker = Ads()->GetInterstitialTemporaryDisableId();
    Ads()->TemporaryDisableAdsWithId(blocker);
    Pacing->SetAdCooldown(10.0f);
    // Three times the cooldown: it counts down from 10 but stops at 1 instead of reaching 0, so
    // one tick after the release is enough for the attempt.
    App.StepFor(30.0);
    EXPECT_EQ(Pacing->AdCooldown(), 1.0f);
    EXPECT_FALSE(Timer->IsOpen.Value());
    Ads()->ResumeAdsForId(blocker);
    EXPECT_TRUE(StepUntil([&] { return Timer->IsOpen.Value(); }, 1.1));
}

TEST_F(InterstitialPacing, AnAttemptThatEndsWithoutARequestRetriesAfterTheDelay) {
    ASSERT_TRUE(PlayAtLevel(1));
    // Hidden by a rewarded ad starting during the countdown.
    Pacing->SetAdCooldown(1.0f);
    ASSERT_TRUE(StepUntil([&] { return Timer->IsOpen.Value(); }, 2.0));
    // The event is raised by hand, with no rewarded ad behind it: the panel closes on the event
    // alone and the cooldown goes to 5.
    Ads()->AdStarted.Execute(AdType::Rewarded);
    ASSERT_TRUE(StepUntil([&] { return !Timer->IsOpen.Value(); }, 0.5));
    EXPECT_EQ(Pacing->AdCooldown(), 5.0f);
    // 3 s is past the 2 s countdown and short of the 5 s retry, so an ad here could only come from
    // the dropped request.
    App.StepFor(3.0);
    EXPECT_FALSE(Ads()->AdInProgress.Value()) << "the dropped request is not made";
    // The panel already open when the cooldown runs out.
    tessmark::TaskExtension::RunParallel(Timer->Show(true));
    App.ClearLogs();
    // Setting 0 makes the attempt inside this call: the error and the new cooldown are there
    // without a frame.
    Pacing->SetAdCooldown(0.0f);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "Ad event popup is already open"));
    EXPECT_EQ(Pacing->AdCooldown(), 5.0f);
}

TEST_F(InterstitialPacing, AFailedDisplayRetriesAfterFiveSeconds) {
    ASSERT_TRUE(PlayAtLevel(1));
    // Set after the ad has loaded, so the attempt reaches the display and fails there.
    platform::AdMediationSdk::Config().DisplayFails = true;
    Pacing->SetAdCooldown(1.0f);
    ASSERT_TRUE(StepUntil([&] { return Timer->IsOpen.Value(); }, 2.0));
    ASSERT_TRUE(StepUntil([&] { return !Timer->IsOpen.Value(); }, 5.0));
    EXPECT_NEAR(Pacing->AdCooldown(), 5.0f, 1.01f);
}

} // namespace
} // namespace game::test
