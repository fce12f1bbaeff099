// The away-income popup in the real game after a restart, clicked with the mouse: x1, x3 through a
// watched stand-in advertisement, an advertisement that was not watched, the loading look, the
// away time's text, a new offer while shown, a kill right after the payout, and the windows query
// that a focus change does not start twice.
#include "engine/core/Find.h"
#include "engine/ui/Text.h"
#include "game/core/UtilityCalculations.h"
#include "game/progression/SMetaWindowsQueryLaunch.h"
#include "game/world/MOfflineIncome.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "game/screens/UIPOfflineIncomePopup.h"
#include "tests/game/progression/TutorialFixture.h"

namespace game::test {
namespace {

class AwayIncomePopup : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                    "RoadsUpgradeTutorialCompleted"});
    }
    // A player at level 1 who comes back after the given time away.
    bool ComeBackAfter(double seconds) {
        if (!Play()) return false;
        Data->CCData->Level = 1;
        Data->SaveContinentData();
        engine::PlayerPrefs::Save();
        NewRun();
        // The stand-in network as the test wants it for this run.
        platform::AdMediationSdk::Config().AdSeconds = 2.0;
        if (AdSettings) AdSettings(platform::AdMediationSdk::Config());
        App.AdvanceRealTime(seconds);
        if (!Play()) return false;
        Money = Data->CCData->Money;
        return StepUntil([this] {
            Popup = tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>();
            return Popup != nullptr && Popup->IsOpen.Value();
        }, 6.0);
    }
    void Press(const engine::Button* button) {
        Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>()));
    }
    static MAds* Ads() { return tessmark::Managers::Resolve<MAds>(); }
    std::function<void(platform::AdMediationSettings&)> AdSettings;
    UIPOfflineIncomePopup* Popup = nullptr;
    double Money = 0.0;
};

TEST_F(AwayIncomePopup, X1IsPaidOnceAndAKillRightAfterwardsNeitherLosesNorRepeatsIt) {
    ASSERT_TRUE(ComeBackAfter(3600.0));
    const double x1 = Popup->X1Amount();
    EXPECT_EQ(Popup->X1AmountText()->GetText(), UtilityCalculations::FormatDoubleLong(x1));
    EXPECT_EQ(Popup->X3AmountText()->GetText(), UtilityCalculations::FormatDoubleLong(3.0 * x1));
    EXPECT_EQ(Popup->AwayTimeText()->GetText(), "1h 0m");
    Press(Popup->GetX1Button());
    ASSERT_TRUE(StepUntil([&] { return !Popup->IsOpen.Value(); }, 3.0));
    EXPECT_NEAR(Data->CCData->Money, Money + x1, 1e-6);
    const double paid = Data->CCData->Money;
    NewRun(); // killed: nothing more was saved
    ASSERT_TRUE(Play());
    EXPECT_NEAR(Data->CCData->Money, paid, 0.5) << "the payout was stored";
    App.StepFor(5.0);
    EXPECT_FALSE(tessmark::UIM::ResolveUIEntity<UIPOfflineIncomePopup>()->IsOpen.Value()) << "not offered again";
}

TEST_F(AwayIncomePopup, X3IsPaidAfterAWatchedAdvertisement) {
    ASSERT_TRUE(ComeBackAfter(2.0 * 3600.0));
    ASSERT_TRUE(StepUntil([&] { return Popup->AdReadyLookShown(); }, 3.0));
    ASSERT_TRUE(Device.SaveScreenshot(Shot("away_income_x3_ready")));
    const double x1 = Popup->X1Amount();
    Press(Popup->GetX3Button());
    App.StepFor(1.0);
    EXPECT_TRUE(Ads()->AdInProgress.Value());
    EXPECT_TRUE(Popup->IsOpen.Value()) << "the advertisement is still on";
    ASSERT_TRUE(StepUntil([&] { return !Popup->IsOpen.Value(); }, 5.0));
    // Three times the offer, and the small reward the manager gives for the time an ad was watched.
    const double paid = Data->CCData->Money - Money;
    EXPECT_GE(paid, 3.0 * x1 - 1e-6);
    EXPECT_LT(paid, 3.0 * x1 + 0.01 * x1);
}

TEST_F(AwayIncomePopup, AnAdvertisementClosedEarlyLeavesTheOfferAndX1StillPays) {
    AdSettings = [](platform::AdMediationSettings& s) { s.CloseBeforeReward = true; };
    ASSERT_TRUE(ComeBackAfter(3600.0));
    const double x1 = Popup->X1Amount();
    ASSERT_TRUE(StepUntil([&] { return Popup->AdReadyLookShown(); }, 3.0));
    Press(Popup->GetX3Button());
    ASSERT_TRUE(StepUntil([&] { return Ads()->AdInProgress.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([&] { return !Ads()->AdInProgress.Value(); }, 6.0));
    App.StepFor(0.5);
    EXPECT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Data->CCData->Money, Money);
    Press(Popup->GetX1Button());
    ASSERT_TRUE(StepUntil([&] { return !Popup->IsOpen.Value(); }, 3.0));
    EXPECT_NEAR(Data->CCData->Money, Money + x1, 1e-6);
}

TEST_F(AwayIncomePopup, TheLoadingLookTurnsReadyWithinAFifthOfASecondAndStaysSo) {
    AdSettings = [](platform::AdMediationSettings& s) { s.NoFill = true; };
    ASSERT_TRUE(ComeBackAfter(3600.0));
    EXPECT_FALSE(Popup->AdReadyLookShown());
    ASSERT_TRUE(Device.SaveScreenshot(Shot("away_income_x3_loading")));
    // A click on x3 while loading is dropped.
    Press(Popup->GetX3Button());
    App.StepFor(0.5);
    EXPECT_TRUE(Popup->IsOpen.Value());
    platform::AdMediationSdk::Config().NoFill = false;
    ASSERT_TRUE(StepUntil([] { return Ads()->RewardedAvailable(); }, 60.0)) << "the wrapper loads again";
    App.StepFor(0.25);
    EXPECT_TRUE(Popup->AdReadyLookShown());
    platform::AdMediationSdk::Config().NoFill = true;
    App.StepFor(1.0);
    EXPECT_TRUE(Popup->AdReadyLookShown()) << "it never goes back to loading";
}

TEST_F(AwayIncomePopup, TheAwayTimeReadsMinutesAloneUnderAnHourAndANewOfferWhileShownIsTheOneShownAndPaid) {
    ASSERT_TRUE(ComeBackAfter(45.0 * 60.0 + 20.0));
    EXPECT_EQ(Popup->AwayTimeText()->GetText(), "45 minutes");
    Popup->SetupAndOpen(MOfflineIncome::TimeSpan(2LL * 3600 * 10'000'000), 500.0);
    EXPECT_EQ(Popup->AwayTimeText()->GetText(), "2h 0m");
    EXPECT_EQ(Popup->X1AmountText()->GetText(), UtilityCalculations::FormatDoubleLong(500.0));
    EXPECT_EQ(Popup->X3AmountText()->GetText(), UtilityCalculations::FormatDoubleLong(1500.0));
    Press(Popup->GetX1Button());
    ASSERT_TRUE(StepUntil([&] { return !Popup->IsOpen.Value(); }, 3.0));
    // The income upgrade is at its start, so the amount is paid as offered.
    EXPECT_NEAR(Data->CCData->Money, Money + 500.0, 1e-6);
}

TEST_F(AwayIncomePopup, AFocusRegainedWhileTheQueryWaitsStartsNoSecondOne) {
    ASSERT_TRUE(ComeBackAfter(3600.0));
    auto* launcher = engine::FindObjectOfType<SMetaWindowsQueryLaunch>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(launcher->QueryRunning());
    App.ClearLogs();
    launcher->OnApplicationFocus(false);
    launcher->OnApplicationFocus(true);
    launcher->OnApplicationPause(false);
    EXPECT_TRUE(App.HasLog("A windows query still runs"));
    Press(Popup->GetX1Button());
    ASSERT_TRUE(StepUntil([&] { return !launcher->QueryRunning(); }, 10.0)) << "the query ends after its popups";
}

} // namespace
} // namespace game::test
