/*
 * Plays the daily reward in the running game, from the button that opens its screen to the claim
 * or the ad skip, and checks the screen, the saved data and the analytics lines. PlayAndOpen finds
 * the manager, the button and the screen; LeaveSeconds then sets how much of the day's wait
 * remains by moving the stored start time. Claims and ads tapped on the screen take game time, so
 * the tests step the app between a tap and its effect. Later weeks are reached by writing the
 * stored day directly.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "game/progression/MDailyReward.h"
#include "game/screens/UIEDailyRewardsMilestoneCircle.h"
#include "game/screens/UIEDailyRewardsWeekProgressBar.h"
#include "game/screens/UIEDayRewardEntry.h"
#include "game/screens/UIERewardButton.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPDailyRewardsButton.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/app/AnalyticsLines.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>

namespace game::test {
namespace {

constexpr int64_t kTicksPerSecond = tessmark::DateTime::TicksPerSecond;

class DailyRewards : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The waits after a tap on the skip button build on this length: 2.3 s and 2.5 s both
        // outlast an ad of 2 s.
        platform::AdMediationSdk::Config().AdSeconds = 2.0;
    }
    // Gives up with false at the first step that fails, so callers wrap it in ASSERT_TRUE. After
    // true, Daily, Button and Screen are all set and the screen is open.
    bool PlayAndOpen() {
        if (!Play()) return false;
        Daily = tessmark::Managers::Resolve<MDailyReward>();
        Button = tessmark::UIM::ResolveUIEntity<UIPDailyRewardsButton>();
        if (Daily == nullptr || Button == nullptr || !StepUntil([this] { return Button->IsOpen.Value(); }, 3.0)) return false;
        App.StepFor(0.5);
        Click(ScreenOf(Button->Button()->GetGameObject()->GetComponent<engine::RectTransform>()));
        App.StepFor(0.5);
        Screen = tessmark::UIM::ResolveUIEntity<UIPDailyRewards>();
        return Screen != nullptr && Screen->IsOpen.Value();
    }
    // The current day's start so far back that secondsLeft remain (negative: a reward waits).
    void LeaveSeconds(int64_t secondsLeft) {
        // The wait lasts one day, so the start is now minus a day plus what shall remain. For 5400
        // s left the start lies 22 h 30 min back; for -1 it lies a day and a second back, and the
        // reward is due.
        const int64_t start = tessmark::DateTime::Now().Ticks() - tessmark::DateTime::TicksPerDay + secondsLeft * kTicksPerSecond;
        Data->DailyRewardCurrentDayStartTime.SetValue(tessmark::DateTime(start, tessmark::DateTimeKind::Local));
        // The status is refreshed by hand, so callers need not wait for the manager to look at the
        // time itself; the Step then gives the screen a frame to follow.
        Daily->UpdateStatus();
        App.Step();
    }
    void ClickOn(engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }
    void Shot(const char* name) {
        std::filesystem::create_directories("screenshots");
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only Shot: the
        // test counts as failed but runs on.
        ASSERT_TRUE(Device.SaveScreenshot(std::string("screenshots/") + name + ".png"));
    }

    // These stay null until PlayAndOpen or the test itself looks them up. They belong to one run
    // of the game and have to be looked up again after NewRun.
    MDailyReward* Daily = nullptr;
    UIPDailyRewardsButton* Button = nullptr;
    UIPDailyRewards* Screen = nullptr;
};

TEST_F(DailyRewards, TheButtonOpensTheWeekThatCountsDownAndTheClaimGrantsTheDayAndMovesOn) {
    ASSERT_TRUE(PlayAndOpen());
    EXPECT_FALSE(Button->Badge()->IsActiveSelf());
    EXPECT_TRUE(Screen->TimerPart()->IsActiveSelf());
    EXPECT_FALSE(Screen->ClaimPart()->IsActiveSelf());
    // Only the hours are compared, because the timer is running: just after a day has begun, a
    // little less than 24 h is left.
    EXPECT_EQ(Screen->TimerText()->GetText().substr(0, 3), "23:");
    EXPECT_EQ(Screen->SkipForAdText()->GetText(), "Skip 2H") << "the configured 7200 s";
    // Circles 1 to 4 read 7, 14, 21 and 28. Circle 0 is outside the loop and counts as completed
    // from day 1 on.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Screen->MilestoneCircles()[static_cast<size_t>(k)]->DayText()->GetText(), std::to_string(7 * k));
    EXPECT_TRUE(Screen->MilestoneCircles()[0]->Completed());
    Shot("daily-rewards-waiting");

    LeaveSeconds(-1);
    EXPECT_TRUE(Button->Badge()->IsActiveSelf());
    ASSERT_TRUE(Screen->ClaimPart()->IsActiveSelf());
    EXPECT_TRUE(Screen->Rewards()[0]->IsSelectedLook());
    Shot("daily-rewards-claimable");
    const int crystals = Data->Crystals.Value();
    const double money = Money();
    ClickOn(Screen->ClaimButton());
    ClickOn(Screen->ClaimButton()); // a second tap within the claim does nothing
    EXPECT_TRUE(Screen->ClaimInProgress());
    EXPECT_EQ(Data->DailyRewardCurrentDay.Value(), 1) << "the gifts fly first";
    App.StepFor(0.8);
    EXPECT_EQ(Data->DailyRewardCurrentDay.Value(), 2);
    EXPECT_GT(Money(), money) << "day 1 gives money";
    EXPECT_EQ(Data->Crystals.Value(), crystals);
    EXPECT_TRUE(Screen->IsOpen.Value()) << "the screen stays open";
    EXPECT_TRUE(Screen->TimerPart()->IsActiveSelf());
    EXPECT_TRUE(Screen->Rewards()[0]->IsClaimedLook());
    EXPECT_FLOAT_EQ(Screen->Rewards()[0]->Reward1Icon()->GetColor().a, 0.3f);
    EXPECT_FALSE(Screen->Rewards()[0]->Reward1DescriptionText()->GetGameObject()->IsActiveSelf());
    // The current day is now 2, so one of the week's seven days is done: (2 - 1) / 7.
    EXPECT_NEAR(Screen->WeekProgressBars()[0]->Progress(), 1.0f / 7.0f, 1e-5f);
    const auto claimed = AnalyticsLines("daily_reward_claimed", "sent");
    ASSERT_EQ(claimed.size(), 1u);
    // The event carries the day that was claimed, not day 2, to which the data has already moved
    // on.
    EXPECT_EQ(ParamsText(claimed[0]), R"({"streak_day":1})");

    // Killed right after: the next run neither loses the day nor offers it again.
    App.Step();
    NewRun();
    ASSERT_TRUE(Play());
    EXPECT_EQ(Data->DailyRewardCurrentDay.Value(), 2);
    // Resolved anew for this run, since Daily was filled during the run before.
    EXPECT_FALSE(tessmark::Managers::Resolve<MDailyReward>()->HasNotReceivedReward.Value());
}

TEST_F(DailyRewards, AnAdSkipsTwoHoursOfTheWaitAndTellsTheWholeHoursThatWereLeft) {
    ASSERT_TRUE(PlayAndOpen());
    LeaveSeconds(5400); // 1 h 30 min
    App.StepFor(0.6);   // the skip button's poll
    ASSERT_TRUE(Screen->SkipButton()->RewardedAdIsReady());
    Shot("daily-rewards-skip-ready");
    ClickOn(Screen->SkipButton()->Button());
    ClickOn(Screen->SkipButton()->Button()); // a second tap while the ad runs does nothing
    App.StepFor(2.3);
    EXPECT_EQ(platform::AdMediationSdk::ShownCount(), 1);
    // The skip of 7200 s is more than the 5400 s that were left, so the wait is over and the
    // reward can be claimed.
    EXPECT_TRUE(Daily->HasNotReceivedReward.Value());
    EXPECT_TRUE(Screen->ClaimPart()->IsActiveSelf());
    const auto skipped = AnalyticsLines("daily_reward_time_skiped", "sent");
    ASSERT_EQ(skipped.size(), 1u);
    // The hours are those left before the skip: 5400 s are 1.5 h, reported as 1 whole hour.
    EXPECT_EQ(ParamsText(skipped[0]), R"({"streak_day":1,"hours_left":1})");
}

TEST_F(DailyRewards, WithNoAdLoadedTheSkipShowsItsLoadingLookAndTakesNoTap) {
    // Set before the game starts, so that no rewarded ad has been loaded by the time the screen
    // opens.
    platform::AdMediationSdk::Config().NoFill = true;
    ASSERT_TRUE(PlayAndOpen());
    App.StepFor(0.6);
    EXPECT_FALSE(Screen->SkipButton()->AdAvailablePart()->IsActiveSelf());
    EXPECT_TRUE(Screen->SkipButton()->AdLoadingPart()->IsActiveSelf());
    Shot("daily-rewards-skip-loading");
    ClickOn(Screen->SkipButton()->Button());
    // Longer than an ad would run, so if the tap had started one, its skip would have been logged
    // by now.
    App.StepFor(2.5);
    EXPECT_TRUE(AnalyticsLines("daily_reward_time_skiped").empty());
    platform::AdMediationSdk::Config().NoFill = false;
    // The wrapper's next retry (at most 8 s away) loads one.
    ASSERT_TRUE(StepUntil([] { return tessmark::Managers::Resolve<MAds>()->RewardedAvailable(); }, 10.0));
    App.StepFor(0.6);
    EXPECT_TRUE(Screen->SkipButton()->AdAvailablePart()->IsActiveSelf()) << "the poll sees the ad once it loads";
}

TEST_F(DailyRewards, TheFourthWeekAndLaterFillThreeBarsAndTheLastCircleReadsTheWeeksLastDay) {
    ASSERT_TRUE(Play());
    Daily = tessmark::Managers::Resolve<MDailyReward>();
    Data->DailyRewardCurrentDay.SetValue(24);
    // Brings the week data in line with the day just written, before the screen opens and reads
    // it. Day 24 lies in the week of days 22 to 28, hence the first day 22 below.
    Data->CheckForWeekDataUpdate();
    ASSERT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, 22);
    Button = tessmark::UIM::ResolveUIEntity<UIPDailyRewardsButton>();
    ClickOn(Button->Button());
    App.StepFor(0.5);
    Screen = tessmark::UIM::ResolveUIEntity<UIPDailyRewards>();
    ASSERT_TRUE(Screen->IsOpen.Value());
    for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Screen->WeekProgressBars()[k]->Progress(), 1.0f);
    // Days 22 and 23 are done and day 24 is the current one, so the fourth bar stands at (24 - 22)
    // / 7. The 21 days before them fill the first three bars.
    EXPECT_NEAR(Screen->WeekProgressBars()[3]->Progress(), 2.0f / 7.0f, 1e-5f);
    EXPECT_FALSE(Screen->MilestoneCircles()[4]->Completed());
    EXPECT_EQ(Screen->MilestoneCircles()[4]->DayText()->GetText(), "28");
    // The entries are counted from the week's first day: entry 0 is day 22 and entry 1 is day 23,
    // the last one claimed.
    EXPECT_TRUE(Screen->Rewards()[1]->IsClaimedLook());
    EXPECT_EQ(Screen->Rewards()[0]->DayText()->GetText(), "DAY 22");
    Shot("daily-rewards-week4");
}

TEST_F(DailyRewards, ClaimingDaySevenRollsTheNextWeekAndADayBelowOneClaimsDayOne) {
    ASSERT_TRUE(Play());
    Daily = tessmark::Managers::Resolve<MDailyReward>();
    Data->DailyRewardCurrentDay.SetValue(7);
    const int crystals = Data->Crystals.Value();
    // Called on the manager itself, this claim needs no steps: the day, the week and the crystals
    // have changed by the time it returns. Through the screen, the day moves on only after a
    // delay.
    Daily->ClaimCurrentReward();
    EXPECT_EQ(Data->DailyRewardCurrentDay.Value(), 8);
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, 8);
    EXPECT_GT(Data->Crystals.Value(), crystals) << "day 7 gives crystals";
    // A copy of the newly rolled week. Day 8 is its first day, so the current reward has to be the
    // one chosen at index 0.
    const DailyRewardWeekData week = *Data->DailyRewardCurrentWeekData;
    EXPECT_EQ(Daily->GetCurrentDayRewardData(), week.ChosenRewards[0]);
    Daily->ClaimCurrentReward();
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, 8) << "day 8 leaves the week";
    // The index runs from 0 to 6 within a week: day 14 is the seventh day of its week and day 15
    // starts the next. Days below 1 count as day 1; for day 0 a bare (day - 1) % 7 would give -1
    // in C++, which is no index.
    EXPECT_EQ(MDailyReward::DayIndex(0), 0);
    EXPECT_EQ(MDailyReward::DayIndex(-6), 0);
    EXPECT_EQ(MDailyReward::DayIndex(15), 0);
    EXPECT_EQ(MDailyReward::DayIndex(14), 6);
}

} // namespace
} // namespace game::test
