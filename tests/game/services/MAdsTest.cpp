// The ads manager against every outcome the mediation stand-in can be forced to: what each request
// answers, which events it raises, the step log, muting and restoring, and the mends: a show never
// reported ends after a limit, a second request is refused, a late report grants nothing, a kill
// during an ad grants nothing.
#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/DateTime.h"
#include "game/config/DevConfig.h"
#include "game/services/MAnalytics.h"
#include "tests/game/app/AnalyticsLines.h"
#include "tests/game/services/AdsFixture.h"

#include <functional>

namespace game::test {
namespace {

using platform::AdMediationSettings;

// One forced SDK result and what the manager must make of it. The answer and the two events are
// kept apart because they do not always agree: a rewarded ad closed before its reward answers
// false and raises neither success nor failure.
struct OutcomeCase {
    const char* Name;
    std::function<void(AdMediationSettings&)> Force;
    // True for a failed display as well: the sound is muted and AdInProgress raised at the
    // request, before the SDK reports the failure.
    bool Shows;       // the ad reaches the screen (muting, AdInProgress)
    bool NeverEnds;   // only the manager's time limit ends it
    bool Answer;
    bool RaisesFailed;
    bool RaisesSuccess;
    const char* LastLog;
};

class AdsManager : public AdsFixture {
protected:
    void CheckOutcome(const OutcomeCase& c, AdType type);
};

// Makes one request of the given kind and checks it in three stages: at once after the call, while
// the ad is on screen, and after the answer. The caller must have started the ads and given the
// loads time to answer. A failed ASSERT leaves only this method, so the caller's loop goes on to
// its next case.
void AdsManager::CheckOutcome(const OutcomeCase& c, AdType type) {
    AdsManager& f = *this;
    engine::test::TestApp& app = App;
    MAds* ads = f.Ads;
    MSound* sound = tessmark::Managers::Resolve<MSound>();
    MVibrations* vibrations = tessmark::Managers::Resolve<MVibrations>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(vibrations, nullptr);
    ASSERT_TRUE(sound->SoundEnabled.Value() && sound->MusicEnabled.Value() && vibrations->VibrationsEnabled.Value());
    const std::string kind = type == AdType::Rewarded ? "ShowRewarded" : "ShowInterstitial";
    // The request goes on over many frames, so it is let go with Forget and its result is read
    // through this shared holder, which stays empty until the answer comes.
    auto answer = std::make_shared<AdAnswer>();
    KeepAnswer(type == AdType::Rewarded ? ads->ShowRewarded("MoneyForAd") : ads->ShowInterstitialWithResult(""), answer).Forget();
    EXPECT_EQ(ads->AdInProgress.Value(), c.Shows) << c.Name;
    EXPECT_EQ(!sound->SoundEnabled.Value(), c.Shows) << c.Name << ": muted while on screen";
    EXPECT_EQ(!vibrations->VibrationsEnabled.Value(), c.Shows) << c.Name;
    // A failed display does not stay on screen and skips this check; an ad that never closes also
    // raises a failure but is on screen until the time limit. One second is well inside the 2.5 s
    // the callers set by default.
    if (c.Shows && (!c.RaisesFailed || c.NeverEnds)) {
        app.StepFor(1.0);
        EXPECT_FALSE(answer->Value.has_value()) << c.Name << ": the ad is on screen";
        EXPECT_TRUE(platform::AdMediationSdk::IsFullScreenAdShown()) << c.Name;
    }
    if (c.NeverEnds) {
        app.StepFor(10.0);
        EXPECT_FALSE(answer->Value.has_value()) << c.Name << ": still waiting for the SDK";
        // The limit is measured in real time, so moving that clock ends the wait without stepping
        // through all of it; the 10 s before it show that the manager does not give up early.
        app.AdvanceRealTime(MAds::SHOW_REPORT_TIMEOUT_SECONDS);
    }
    // At most 1200 steps, so a request that never answers fails the next line instead of hanging
    // the test.
    for (int i = 0; i < 20 * 60 && !answer->Value.has_value(); ++i) app.Step();
    ASSERT_TRUE(answer->Value.has_value()) << c.Name;
    EXPECT_EQ(*answer->Value, c.Answer) << c.Name;
    EXPECT_FALSE(ads->AdInProgress.Value()) << c.Name;
    EXPECT_TRUE(sound->SoundEnabled.Value() && sound->MusicEnabled.Value() && vibrations->VibrationsEnabled.Value())
        << c.Name << ": everything restored";
    // Muting works on the sound manager's value and not on the one kept in Data, so an ad cut
    // short does not leave the player's setting off.
    EXPECT_TRUE(f.Data->SoundEnabled.Value()) << c.Name << ": the stored setting is never touched";
    EXPECT_EQ(f.Failed.size(), c.RaisesFailed ? 1u : 0u) << c.Name;
    ASSERT_EQ(f.Succeeded.size(), c.RaisesSuccess ? 1u : 0u) << c.Name;
    if (c.RaisesSuccess) {
        EXPECT_EQ(f.Succeeded[0].Type, type);
        EXPECT_GE(f.Succeeded[0].Duration, 2.0f) << c.Name << ": the seconds on screen";
        EXPECT_LT(f.Succeeded[0].Duration, 3.0f) << c.Name;
    }
    if (c.Shows && !c.RaisesFailed) {
        EXPECT_EQ(f.Started.size(), 2u) << c.Name << ": at the request and at the SDK's displayed report";
    }
    EXPECT_TRUE(app.HasLog("1) " + kind + " START")) << c.Name;
    EXPECT_TRUE(app.HasLog(c.LastLog)) << c.Name << " logs " << c.LastLog;
}

TEST_F(AdsManager, EveryForcedOutcomeOfARewardedAd) {
    // A 30 s load has not finished when the request comes after 1.5 s, so a slow load is answered
    // like no fill. A failed display and an ad that never closes both end as adFailed=True, the
    // first from the SDK's report and the second from the manager's time limit.
    const OutcomeCase cases[] = {
        {"earned", {}, true, false, true, false, true, "7) ShowRewarded END -> adFailed=False | rewardGranted=True"},
        {"no fill", [](AdMediationSettings& s) { s.NoFill = true; }, false, false, false, true, false,
         "2) ShowRewarded END -> !rewardedAvailable"},
        {"slow load", [](AdMediationSettings& s) { s.LoadDelaySeconds = 30.0; }, false, false, false, true, false,
         "2) ShowRewarded END -> !rewardedAvailable"},
        {"display failure", [](AdMediationSettings& s) { s.DisplayFails = true; }, true, false, false, true, false,
         "7) ShowRewarded END -> adFailed=True"},
        {"closed before the reward", [](AdMediationSettings& s) { s.CloseBeforeReward = true; s.AdSeconds = 5.0; }, true, false,
         false, false, false, "7) ShowRewarded END -> adFailed=False | rewardGranted=False"},
        {"never closes", [](AdMediationSettings& s) { s.NeverCloses = true; }, true, true, false, true, false,
         "7) ShowRewarded END -> adFailed=True"},
    };
    bool first = true;
    for (const OutcomeCase& c : cases) {
        // Each case gets its own run; the first uses the one the fixture has already made. The
        // event lists belong to the test and not to the run, so they are emptied by hand.
        if (!first) NewRun();
        first = false;
        Started.clear();
        Succeeded.clear();
        Failed.clear();
        Sdk().AdSeconds = 2.5;
        // Runs after the default length is set, so a case can choose its own, and before StartAds,
        // so the loads already meet the forced setting.
        if (c.Force) c.Force(Sdk());
        ASSERT_TRUE(StartAds()) << c.Name;
        App.StepFor(1.5); // the loads answer (or fail)
        const bool expectLoaded = c.Shows;
        EXPECT_EQ(Ads->RewardedAvailable(), expectLoaded) << c.Name;
        CheckOutcome(c, AdType::Rewarded);
        if (c.Shows && !c.RaisesFailed) {
            EXPECT_TRUE(App.HasLog("4) ShowRewarded in progress")) << c.Name;
            // An earned and an early closed ad end with the same hidden report; only its flag
            // tells them apart.
            EXPECT_TRUE(App.HasLog(c.Answer ? "!) ShowRewarded -> _adMediatorController.RewardedAdHidden (True)"
                                            : "!) ShowRewarded -> _adMediatorController.RewardedAdHidden (False)"))
                << c.Name;
        }
        Bag.Clear();
    }
}

TEST_F(AdsManager, EveryForcedOutcomeOfAnInterstitial) {
    // There is no reward to miss in an interstitial, so the early close changes nothing: the
    // answer is true and success is raised, where the rewarded ad answered false.
    const OutcomeCase cases[] = {
        {"shown", {}, true, false, true, false, true, "7) ShowInterstitial END -> adFailed=False"},
        {"no fill", [](AdMediationSettings& s) { s.NoFill = true; }, false, false, false, true, false,
         "2) ShowInterstitial END -> !interstitialAvailable"},
        {"display failure", [](AdMediationSettings& s) { s.DisplayFails = true; }, true, false, false, true, false,
         "7) ShowInterstitial END -> adFailed=True"},
        {"the rewarded-only early close", [](AdMediationSettings& s) { s.CloseBeforeReward = true; }, true, false, true, false, true,
         "7) ShowInterstitial END -> adFailed=False"},
        {"never closes", [](AdMediationSettings& s) { s.NeverCloses = true; }, true, true, false, true, false,
         "7) ShowInterstitial END -> adFailed=True"},
    };
    bool first = true;
    for (const OutcomeCase& c : cases) {
        if (!first) NewRun();
        first = false;
        Started.clear();
        Succeeded.clear();
        Failed.clear();
        Sdk().AdSeconds = 2.5;
        if (c.Force) c.Force(Sdk());
        ASSERT_TRUE(StartAds()) << c.Name;
        App.StepFor(1.5);
        CheckOutcome(c, AdType::Interstitial);
        Bag.Clear();
    }
}

TEST_F(AdsManager, TheDevelopmentSwitchAnswersBothAtOnceAndTheAdTimeRewardAddsNothing) {
    auto dev = std::make_shared<DevConfig>(*LogForcedOn());
    dev->DisableAds = true;
    Options.Dev = dev;
    ASSERT_TRUE(StartAds());
    ASSERT_NE(Activate(0), nullptr);
    // Continent play is the mode in which an ad's seconds are paid, so unchanged money here comes
    // from the zero duration and not from the mode.
    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
    App.Step();
    const double money = Data->CCData->Money;
    auto rewarded = Request(Ads->ShowRewarded("MoneyForAd"));
    auto interstitial = Request(Ads->ShowInterstitialWithResult(""));
    ASSERT_TRUE(rewarded->Value.has_value() && interstitial->Value.has_value()) << "answered at once, without a frame";
    EXPECT_TRUE(*rewarded->Value);
    EXPECT_TRUE(*interstitial->Value);
    ASSERT_EQ(Succeeded.size(), 2u);
    EXPECT_EQ(Succeeded[0].Type, AdType::Rewarded);
    EXPECT_EQ(Succeeded[0].Duration, 0.0f);
    EXPECT_EQ(Succeeded[1].Type, AdType::Interstitial);
    EXPECT_EQ(Succeeded[1].Duration, 0.0f);
    EXPECT_FALSE(Ads->AdInProgress.Value());
    App.StepFrames(3);
    EXPECT_EQ(Data->CCData->Money, money);
    EXPECT_TRUE(App.HasLog("2) ShowRewarded END -> _mConfig.Dev.DisableAds"));
    EXPECT_TRUE(App.HasLog("2) ShowInterstitial END -> !_adsEnabled.Value"));
}

TEST_F(AdsManager, TheNoAdsFlagAnswersInterstitialsAtOnceHidesTheBannerAndLeavesRewardedAds) {
    Sdk().AdSeconds = 2.0;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    // The banner has to be up first, or its going away could not be seen. The manager's flag then
    // drops inside the SetValue call, and the SDK's banner is checked one frame later.
    ASSERT_TRUE(StepUntil([this] { return Ads->BannerIsActive.Value(); }, 3.0));
    Data->NoAdsPurchased.SetValue(true);
    EXPECT_FALSE(Ads->AdsEnabled());
    EXPECT_FALSE(Ads->BannerIsActive.Value());
    App.Step();
    EXPECT_FALSE(platform::AdMediationSdk::IsBannerOnScreen());
    Ads->EnableAds();
    EXPECT_FALSE(Ads->AdsEnabled()) << "the flag refuses ads from then on";
    // With ads removed the request still answers true and raises success with a duration of 0, so
    // a caller waiting for the interstitial goes on at once.
    auto interstitial = Request(Ads->ShowInterstitialWithResult(""));
    ASSERT_TRUE(interstitial->Value.has_value());
    EXPECT_TRUE(*interstitial->Value);
    ASSERT_EQ(Succeeded.size(), 1u);
    EXPECT_EQ(Succeeded[0].Duration, 0.0f);
    auto rewarded = Request(Ads->ShowRewarded("MoneyForAd"));
    EXPECT_TRUE(Ads->AdInProgress.Value()) << "a rewarded ad shows as usual";
    ASSERT_TRUE(Await(rewarded));
    EXPECT_TRUE(*rewarded->Value);
}

TEST_F(AdsManager, WhileTheCountdownPanelIsUpARewardedRequestAnswersFalseSilently) {
    ASSERT_TRUE(StartAds());
    // An ad must be loaded, so that the false below comes from the countdown flag and not from a
    // missing ad. Unlike a missing ad, this refusal raises no failure and logs no step 2.
    ASSERT_TRUE(WaitForLoads());
    Ads->InterstitialWithTimerIsInProgress.SetValue(true);
    App.ClearLogs();
    auto rewarded = Request(Ads->ShowRewarded("MoneyForAd"));
    ASSERT_TRUE(rewarded->Value.has_value());
    EXPECT_FALSE(*rewarded->Value);
    EXPECT_TRUE(Started.empty());
    EXPECT_TRUE(Failed.empty());
    EXPECT_FALSE(App.HasLog("2) ShowRewarded"));
    EXPECT_FALSE(Ads->AdInProgress.Value());
}

TEST_F(AdsManager, ASecondRequestWhileOneRunsIsRefusedAndTheFirstRestoresWhatItSaved) {
    Sdk().AdSeconds = 2.0;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    Sound()->MusicEnabled.SetValue(false); // the player's music was off before the ad
    auto first = Request(Ads->ShowRewarded("MoneyForAd"));
    App.Step();
    // Had a refused request saved the settings, it would have saved them muted and the sound would
    // stay off after the ad; hence the checks once the first one ends.
    auto second = Request(Ads->ShowInterstitialWithResult(""));
    auto third = Request(Ads->ShowRewarded("City upgrade"));
    ASSERT_TRUE(second->Value.has_value() && third->Value.has_value()) << "refused at once";
    EXPECT_FALSE(*second->Value);
    EXPECT_FALSE(*third->Value);
    EXPECT_TRUE(Ads->AdInProgress.Value()) << "the first one runs on";
    ASSERT_TRUE(Await(first));
    EXPECT_TRUE(*first->Value);
    EXPECT_TRUE(Sound()->SoundEnabled.Value()) << "restored to what the first request saved";
    EXPECT_FALSE(Sound()->MusicEnabled.Value());
    EXPECT_TRUE(Vibrations()->VibrationsEnabled.Value());
    EXPECT_EQ(Succeeded.size(), 1u);
}

TEST_F(AdsManager, ARewardedRequestAnswersTrueAtMostOnceAndALateReportGrantsNothing) {
    Sdk().NeverCloses = true;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    auto timedOut = Request(Ads->ShowRewarded("MoneyForAd"));
    App.StepFor(1.0);
    App.AdvanceRealTime(MAds::SHOW_REPORT_TIMEOUT_SECONDS);
    ASSERT_TRUE(Await(timedOut, 1.0));
    EXPECT_FALSE(*timedOut->Value);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "neither hidden nor failed"));
    // The SDK's report comes after all: nobody is listening for it any more.
    Ads->Controller()->RewardedAdHidden().Execute(true);
    App.StepFrames(3);
    EXPECT_TRUE(Succeeded.empty());

    // A normal earned ad, then a stray second report of it: one success only.
    NewRun();
    Succeeded.clear();
    Sdk().AdSeconds = 2.0;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    auto earned = Request(Ads->ShowRewarded("MoneyForAd"));
    ASSERT_TRUE(Await(earned));
    EXPECT_TRUE(*earned->Value);
    // The ad has been settled already, so this extra report finds no request to answer and the
    // count stays at 1.
    Ads->Controller()->RewardedAdHidden().Execute(true);
    App.StepFrames(3);
    EXPECT_EQ(Succeeded.size(), 1u);
}

TEST_F(AdsManager, AKillDuringAnAdGrantsNothingAndTheNextStartPlaysWithSound) {
    Sdk().AdSeconds = 3.0;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    ASSERT_NE(Activate(0), nullptr);
    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
    Data->CCData->Money = 500.0;
    Data->SaveContinentData();
    engine::PlayerPrefs::Save();
    // The record as stored before the ad. The later comparison is of the whole text, so a change
    // to any field in it would show.
    const std::string stored = engine::PlayerPrefs::GetString(MData::ContinentKey(0));
    auto answer = Request(Ads->ShowRewarded("MoneyForAd"));
    App.StepFor(1.0);
    ASSERT_TRUE(platform::AdMediationSdk::IsFullScreenAdShown());
    // The game dies with the ad on screen: nothing after this point is saved.
    NewRun();
    // Longer than the 3 s ad, so a reward that survived the kill would have come by now.
    App.StepFor(4.0);
    EXPECT_NE(answer->Value, std::optional<bool>(true));
    EXPECT_TRUE(Succeeded.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(MData::ContinentKey(0)), stored) << "no reward reached the record";
    ASSERT_TRUE(StartAds());
    // The run ended while the sound was muted; the setting is still on because muting did not
    // reach the stored value.
    EXPECT_TRUE(Data->SoundEnabled.Value());
    EXPECT_TRUE(Sound()->SoundEnabled.Value());
}

TEST_F(AdsManager, AnAdDuringContinentPlayPaysItsSecondsAndMovesTheBoosterEndButNotInSelection) {
    Sdk().AdSeconds = 4.0;
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(WaitForLoads());
    ASSERT_NE(Activate(0), nullptr);
    MGameMode* mode = tessmark::Managers::Resolve<MGameMode>();
    mode->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
    App.Step();
    // Ten seconds ahead in ticks, beyond the 4 s ad, so the booster is still running when the ad
    // ends.
    const tessmark::DateTime end(tessmark::DateTime::UtcNow().Ticks() + 10 * tessmark::DateTime::TicksPerSecond,
                                 tessmark::DateTimeKind::Utc);
    Data->TimeBoosterEnds.SetValue(end);
    const double money = Data->CCData->Money;
    auto answer = Request(Ads->ShowRewarded("MoneyForAd"));
    ASSERT_TRUE(Await(answer));
    ASSERT_TRUE(*answer->Value);
    ASSERT_EQ(Succeeded.size(), 1u);
    // The seconds the manager reported are the measure, not the 4 s asked for: the same figure
    // must move the booster and pay the income.
    const float seconds = Succeeded[0].Duration;
    const double moved = static_cast<double>(Data->TimeBoosterEnds.Value().Ticks() - end.Ticks()) / tessmark::DateTime::TicksPerSecond;
    EXPECT_NEAR(moved, seconds, 0.01) << "the booster ends later by the ad's seconds";
    if (Meta->CalculateAdIncome(seconds) > 0.0) {
        EXPECT_GT(Data->CCData->Money, money) << "the ad's seconds are paid";
    }

    // In selection mode an ad still answers true, but its seconds are neither paid nor added to
    // the booster.
    mode->CurrentGameMode.SetValue(GameMode::ContinentSelection);
    const double selectionMoney = Data->CCData->Money;
    const int64_t selectionEnd = Data->TimeBoosterEnds.Value().Ticks();
    ASSERT_TRUE(StepUntil([this] { return Ads->RewardedAvailable(); }, 3.0)) << "the next one has loaded";
    auto second = Request(Ads->ShowRewarded("MoneyForAd"));
    ASSERT_TRUE(Await(second));
    EXPECT_TRUE(*second->Value);
    EXPECT_EQ(Data->CCData->Money, selectionMoney);
    EXPECT_EQ(Data->TimeBoosterEnds.Value().Ticks(), selectionEnd);
}

TEST_F(AdsManager, BlockerIdsAreNewNegativeNumbersAndTheFlagFollowsTheLastOne) {
    ASSERT_TRUE(StartAds());
    const int a = Ads->GetInterstitialTemporaryDisableId();
    const int b = Ads->GetInterstitialTemporaryDisableId();
    const int c = Ads->GetInterstitialTemporaryDisableId();
    // Panels that hold interstitials back (the shop) took theirs at creation.
    EXPECT_LT(a, 0);
    EXPECT_EQ(b, a - 1);
    EXPECT_EQ(c, b - 1);
    int changes = 0;
    engine::Disposable watch = Ads->IsInterstitialAdsTemporaryDisabled().Subscribe([&](bool) { ++changes; });
    EXPECT_FALSE(Ads->IsInterstitialAdsTemporaryDisabled().Value());
    Ads->TemporaryDisableAdsWithId(a);
    // Taken twice on purpose: a single resume of a must release it, so ids are held as a set and
    // not counted. The flag then stays up only because of b.
    Ads->TemporaryDisableAdsWithId(a);
    Ads->TemporaryDisableAdsWithId(b);
    EXPECT_TRUE(Ads->IsInterstitialAdsTemporaryDisabled().Value());
    Ads->ResumeAdsForId(c); // not held: nothing
    Ads->ResumeAdsForId(a);
    EXPECT_TRUE(Ads->IsInterstitialAdsTemporaryDisabled().Value()) << "b is still held";
    Ads->ResumeAdsForId(b);
    EXPECT_FALSE(Ads->IsInterstitialAdsTemporaryDisabled().Value());
    watch.Dispose();
}

TEST_F(AdsManager, TheBannerComesUpOnceTheSdkIsReadyAndIsReportedOnce) {
    ASSERT_TRUE(StartAds());
    ASSERT_TRUE(StepUntil([this] { return Ads->BannerIsActive.Value(); }, 3.0));
    EXPECT_TRUE(platform::AdMediationSdk::IsBannerOnScreen());
    // The banner goes on, off and on again, and still one report is sent. The parameters are
    // compared as text, so their order counts as well.
    Ads->SetBannerIsActive(true);
    Ads->SetBannerIsActive(false);
    Ads->SetBannerIsActive(true);
    const auto reports = AnalyticsLines("video_ads_watch", "buffered", "product");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(ParamsText(reports[0]), R"({"ad_type":"banner","placement":"game_start","result":"watched","connection":1,"level_number":0})");
}

TEST_F(AdsManager, AFailedBannerLoadIsAskedForAgainEveryFiveSeconds) {
    Sdk().BannerRefreshes = true; // the start-up fixture keeps it off; this test waits for one
    Sdk().NoFill = true;
    ASSERT_TRUE(StartAds());
    App.StepFor(1.0);
    EXPECT_FALSE(Ads->BannerIsActive.Value());
    // Counts the ShowBanner calls in the ads log so far; the log lines are fetched anew each time,
    // so the difference between two counts gives the calls in between.
    auto shows = [this] {
        int count = 0;
        for (const std::string& line : AdsLogLines())
            if (line.find("\"call\":\"ShowBanner\"") != std::string::npos) ++count;
        return count;
    };
    const int before = shows();
    EXPECT_GE(before, 1);
    Sdk().NoFill = false;
    // Just over one 5 s poll, so exactly one more call is due.
    App.StepFor(5.2);
    EXPECT_EQ(shows(), before + 1);
    // The SDK's own refresh (every 10 s) brings a banner; the next poll tick sees it and stops.
    ASSERT_TRUE(StepUntil([this] { return Ads->BannerIsActive.Value(); }, 12.0));
    // Gives the poll a full interval to see the banner and end before the count is taken; the 10.5
    // s after it would hold two more calls if it still ran.
    App.StepFor(5.5);
    const int after = shows();
    App.StepFor(10.5);
    EXPECT_EQ(shows(), after) << "the poll has ended";
}

} // namespace
} // namespace game::test
