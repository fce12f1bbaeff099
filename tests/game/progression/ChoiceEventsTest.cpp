// The choice events' countdown in the real game: nothing at level 0 until the first level-up, the
// pauses of an interstitial blocker and of the interstitial countdown panel, the restart after the
// popup closes and after a visit to the continent selection, a popup already open when an event is
// due, and the feature switch and a bad interval.
#include "framework/core/Operations.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "game/screens/UIEContinentPanel.h"
#include "game/screens/UIPAdTimer.h"
#include "game/screens/UIWContinentSelection.h"
#include "tests/game/progression/ChoiceEventsFixture.h"

namespace game::test {
namespace {

using ChoiceEvents = ChoiceEventsFixture;

TEST_F(ChoiceEvents, AtLevelZeroNothingCountsUntilTheFirstLevelUpThenTheFullIntervalRuns) {
    ASSERT_TRUE(PlayAtLevel(0));
    // Seven seconds with an interval of 5, so a count that ran at level 0 would have opened the
    // popup by now.
    App.StepFor(kInterval + 2.0);
    EXPECT_FALSE(Schedule()->Counting());
    EXPECT_FALSE(PopupOpen());
    Data->CCData->Level = 1;
    App.StepFrames(2);
    ASSERT_TRUE(Schedule()->Counting());
    // The count goes down in whole seconds, so two frames after its start it still holds exactly 5
    // and can be compared without a tolerance.
    EXPECT_EQ(Schedule()->EventCooldown(), static_cast<float>(kInterval));
    // 3.5 s is short of the 5 s interval; the further 2.5 s below reach to 6 s and leave a second
    // for the popup to open.
    App.StepFor(kInterval - 1.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(StepUntil([] { return PopupOpen(); }, 2.5));
}

TEST_F(ChoiceEvents, AnInterstitialBlockerOrTheAdCountdownPanelHoldsTheCount) {
    ASSERT_TRUE(PlayAtLevel(1));
    App.StepFor(1.5);
    struct Case {
        const char* Name;
        std::function<void()> Hold;
        std::function<void()> Release;
    };
    // One id serves both the hold and the release, since the blocker is lifted by the id that set
    // it.
    const int blocker = Ads()->GetInterstitialTemporaryDisableId();
    UIPAdTimer* adTimer = tessmark::UIM::ResolveUIEntity<UIPAdTimer>();
    ASSERT_NE(adTimer, nullptr);
    const std::vector<Case> cases{
        {"an interstitial blocker", [&] { Ads()->TemporaryDisableAdsWithId(blocker); }, [&] { Ads()->ResumeAdsForId(blocker); }},
        {"the interstitial countdown panel", [&] { tessmark::TaskExtension::RunParallel(adTimer->Show(true)); },
         [&] { tessmark::TaskExtension::RunParallel(adTimer->Hide(true)); }},
    };
    for (const Case& c : cases) {
        c.Hold();
        // One frame lets the hold take effect before the value is read, so that a last step of the
        // count cannot fall between the reading and the wait.
        App.StepFrames(1);
        const float held = Schedule()->EventCooldown();
        // Each case uses up at least a second of the same interval. The check makes sure that
        // enough is left for the step after the release, and that no event falls due inside the
        // loop.
        ASSERT_GT(held, 1.0f) << c.Name;
        App.StepFor(3.0);
        EXPECT_EQ(Schedule()->EventCooldown(), held) << c.Name;
        EXPECT_FALSE(PopupOpen()) << c.Name;
        c.Release();
        // Just over a second, enough for one step: a count held at 4 must read 3. A count that had
        // gone on unseen during the hold would read less.
        App.StepFor(1.05);
        EXPECT_EQ(Schedule()->EventCooldown(), held - 1.0f) << c.Name << ": counting again";
    }
}

TEST_F(ChoiceEvents, ThePopupsCloseStartsTheNextFullInterval) {
    ASSERT_TRUE(PlayAtLevel(1));
    ASSERT_TRUE(UntilAnswersActive(kInterval + 3.0));
    EXPECT_EQ(Schedule()->EventCooldown(), 0.0f);
    // With the popup open the count must stay at 0; an interval already running would show a value
    // above it.
    App.StepFor(2.0);
    EXPECT_EQ(Schedule()->EventCooldown(), 0.0f) << "nothing counts while it is open";
    Answer(2);
    ASSERT_TRUE(StepUntil([] { return !PopupOpen(); }, 2.0));
    // Read in the frame in which the popup is first seen closed, so no step of the new interval
    // has passed yet.
    EXPECT_EQ(Schedule()->EventCooldown(), static_cast<float>(kInterval));
    App.StepFor(kInterval - 1.5);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(StepUntil([] { return PopupOpen(); }, 2.5)) << "the next event";
}

TEST_F(ChoiceEvents, LeavingForTheSelectionAndComingBackRestartsTheFullInterval) {
    ASSERT_TRUE(PlayAtLevel(1));
    // Three whole steps bring the count from 5 to 2, below the limit of 3. The gap is what later
    // tells a restarted interval from a resumed one.
    App.StepFor(3.2);
    ASSERT_LT(Schedule()->EventCooldown(), static_cast<float>(kInterval) - 2.0f);
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OpenContinentSelectionModeOperation>());
    const auto selection = [] { return tessmark::UIM::ResolveUIEntity<UIWContinentSelection>(); };
    ASSERT_TRUE(StepUntil([&] { return selection() != nullptr && selection()->IsOpen.Value(); }, 3.0));
    EXPECT_FALSE(Schedule()->Counting());
    // Six seconds is longer than both the rest of the old interval and a full new one, so either
    // of them would have opened the popup here.
    App.StepFor(kInterval + 1.0);
    EXPECT_FALSE(PopupOpen()) << "no event in the selection";
    App.StepFor(0.5);
    UIWContinentSelection* shown = selection();
    // The button belongs to the panel at the current index, so the click goes back into the
    // continent the selection is showing.
    const engine::Button* go = shown->ContinentPanels()[static_cast<size_t>(shown->CurrentIndex())]->GoButton();
    Click(ScreenOf(go->GetGameObject()->GetComponent<engine::RectTransform>()));
    ASSERT_TRUE(StepUntil([] { return Schedule()->Counting(); }, 3.0));
    // Allows one step between the start of the count and this check: 4 or 5 passes, while a
    // resumed count would be at 2 or less.
    EXPECT_GE(Schedule()->EventCooldown(), static_cast<float>(kInterval) - 1.0f) << "the full interval again";
}

TEST_F(ChoiceEvents, APopupAlreadyOpenWhenAnEventIsDueIsLoggedAndTheCountStaysAtZero) {
    ASSERT_TRUE(PlayAtLevel(1));
    App.StepFor(1.5);
    // Opened directly rather than by the schedule. The count goes on under it and reaches zero
    // while the popup is still up.
    tessmark::TaskExtension::RunParallel(Popup()->Show(true));
    ASSERT_TRUE(StepUntil([] { return Schedule()->EventCooldown() <= 0.0f; }, kInterval + 2.0));
    App.StepFrames(2);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "Ad event popup is already open"));
    ASSERT_TRUE(UntilAnswersActive(1.0));
    Answer(1);
    ASSERT_TRUE(StepUntil([] { return !PopupOpen(); }, 2.0));
    // Longer than an interval. Closing a popup that the schedule did not open starts no new count,
    // unlike in ThePopupsCloseStartsTheNextFullInterval.
    App.StepFor(kInterval + 1.0);
    EXPECT_EQ(Schedule()->EventCooldown(), 0.0f) << "until the next entry into gameplay";
    EXPECT_FALSE(PopupOpen());
}

TEST_F(ChoiceEvents, TheFeatureSwitchAndABadIntervalAreRead) {
    struct Case {
        const char* Name;
        bool Enabled;
        int Interval;
        bool Counts;
        float Cooldown;
    };
    const std::vector<Case> cases{
        {"switched off", false, kInterval, false, 0.0f},
        {"an interval of 0 s", true, 0, true, static_cast<float>(SChoiceEvents::kDefaultInterval)},
        {"a negative interval", true, -5, true, static_cast<float>(SChoiceEvents::kDefaultInterval)},
    };
    for (const Case& c : cases) {
        // Both fields are set again for every case, because SetFeatures begins from the shipped
        // file and not from what SetUp chose.
        SetFeatures([&c](FeaturesConfig& f) {
            f.EnableChoiceEvents = c.Enabled;
            f.ChoiceEventsInterval = c.Interval;
        });
        ASSERT_TRUE(PlayAtLevel(1)) << c.Name;
        App.StepFrames(2);
        EXPECT_EQ(Schedule()->Counting(), c.Counts) << c.Name;
        // A continent levelled up in an earlier case counts from the entry into gameplay.
        EXPECT_LE(Schedule()->EventCooldown(), c.Cooldown) << c.Name;
        // The lower bound leaves 5 s for steps already counted since the entry into gameplay, so a
        // bad interval must give a value close under the default.
        EXPECT_GE(Schedule()->EventCooldown(), c.Cooldown - 5.0f) << c.Name;
        // The case with a valid interval comes first, so no error of another case can be in the
        // log when its absence is checked.
        EXPECT_EQ(App.HasLog(engine::LogLevel::Error, "FeaturesConfig.json: ChoiceEventsInterval"), c.Interval < 1) << c.Name;
        App.StepFor(2.0);
        EXPECT_FALSE(PopupOpen()) << c.Name;
        NewRun();
    }
}

} // namespace
} // namespace game::test
