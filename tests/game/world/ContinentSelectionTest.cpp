// The continent selection in the real game, by SDL presses on the continents button, the arrows
// and the go buttons: it opens on the last played card without scrolling, pages by one card's
// width and the spacing with smoothing on scaled time, previews the shown continent, fills each
// card from its summary (completed, in progress, away income, coming soon), and a go press acts
// once and only on the previewed continent.
#include "engine/prefs/PlayerPrefs.h"
#include "framework/modules/DataManagerStore.h"
#include "framework/modules/DateTime.h"
#include "game/core/Events.h"
#include "game/screens/UIEContinentIndexIndicator.h"
#include "platform/localization/Localization.h"
#include "tests/game/world/ScreensFixture.h"

#include <fmt/format.h>

namespace game::test {
namespace {

class ContinentSelection : public ScreensFixture {
protected:
    static std::string HourAgo() {
        const tessmark::DateTime now = tessmark::DateTime::Now();
        return tessmark::DataManagerStore::DateTimeText(
            tessmark::DateTime(now.Ticks() - 3600 * tessmark::DateTime::TicksPerSecond, now.Kind()));
    }
    // Continent 1 completed, continent 2 at 3 connected cities and away for an hour.
    void StoreProgress() {
        StoreRecord(1, R"({"ContinentId":1,"WasLaunchedBefore":true,"Level":6,"Money":48200,"ConnectedCitiesCount":100000})");
        StoreRecord(2, fmt::format(R"({{"ContinentId":2,"WasLaunchedBefore":true,"Level":3,"Money":1520,"ConnectedCitiesCount":3,)"
                                   R"("_lastActiveTimeString":"{}"}})",
                                   HourAgo()));
        engine::PlayerPrefs::SetInt("UpgradeTutorialCompleted", 1);
        engine::PlayerPrefs::Save();
    }
    UIEContinentPanel* Card(int index) const { return Selection()->ContinentPanels()[static_cast<size_t>(index)]; }
};

TEST_F(ContinentSelection, ItHasOneCardPerContinentAndOpensOnTheLastPlayedOneWithoutScrolling) {
    engine::PlayerPrefs::SetInt("LastSelectedContinent", 2);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(PlayWithContinentsButton());
    ASSERT_EQ(Played()->UniqueID, 2);
    Press(Bar()->ContinentSelectButton());
    ASSERT_TRUE(StepUntil([] { return Selection() != nullptr && Selection()->IsOpen.Value(); }, 3.0));
    UIWContinentSelection* selection = Selection();
    EXPECT_EQ(selection->ContinentPanels().size(), Meta->AllContinents.size());
    EXPECT_EQ(selection->IndexIndicators().size(), Meta->AllContinents.size());
    EXPECT_EQ(selection->CurrentIndex(), 2);
    const float step = UIEContinentPanel::WIDTH + UIWContinentSelection::CARD_SPACING;
    EXPECT_FLOAT_EQ(selection->ContentPositionPerIndex(), step);
    EXPECT_FLOAT_EQ(selection->ContentPosition(), -2.0f * step) << "placed at once";
    EXPECT_TRUE(selection->IndexIndicators()[2]->IsSelected());
    EXPECT_FALSE(selection->IndexIndicators()[0]->IsSelected());
    // Each card shows its own continent's name.
    for (size_t i = 0; i < Meta->AllContinents.size(); ++i)
        EXPECT_EQ(selection->ContinentPanels()[i]->NameText()->GetText(),
                  platform::Localization::Get(Meta->AllContinents[i]->LocalizedName));
}

TEST_F(ContinentSelection, PagingGlidesOneStepOnScaledTimePreviewsTheShownContinentAndStopsAtTheEnds) {
    ASSERT_TRUE(PlayWithContinentsButton());
    ASSERT_TRUE(OpenSelection());
    UIWContinentSelection* selection = Selection();
    const float step = selection->ContentPositionPerIndex();
    EXPECT_FALSE(selection->LeftButton()->GetGameObject()->IsActiveSelf()) << "the first card has no left button";
    Press(selection->RightButton());
    EXPECT_EQ(selection->CurrentIndex(), 1);
    EXPECT_EQ(ContinentById(0)->State.Value(), ContinentState::Inactive);
    EXPECT_EQ(ContinentById(1)->State.Value(), ContinentState::Preview);
    EXPECT_FLOAT_EQ(selection->ContentTargetPosition(), -step);
    // Half way after about the smoothing time, still short of the target.
    const float moving = selection->ContentPosition();
    EXPECT_LT(moving, 0.0f);
    EXPECT_GT(moving, -step);
    engine::Time::SetTimeScale(0.0f);
    App.StepFor(0.5);
    EXPECT_FLOAT_EQ(selection->ContentPosition(), moving) << "the carousel stands still at time scale 0";
    engine::Time::SetTimeScale(1.0f);
    App.StepFor(0.3);
    EXPECT_LT(selection->ContentPosition(), -0.5f * step);
    App.StepFor(1.5);
    EXPECT_NEAR(selection->ContentPosition(), -step, 1.0f);
    // To the last card and one press beyond it.
    const int last = static_cast<int>(selection->ContinentPanels().size()) - 1;
    for (int i = 1; i < last; ++i) Press(selection->RightButton());
    EXPECT_EQ(selection->CurrentIndex(), last);
    EXPECT_FALSE(selection->RightButton()->GetGameObject()->IsActiveSelf());
    Press(selection->RightButton());
    EXPECT_EQ(selection->CurrentIndex(), last);
    App.StepFor(1.2);
    EXPECT_EQ(ContinentById(Meta->AllContinents[static_cast<size_t>(last)]->UniqueID)->State.Value(), ContinentState::Preview);
    EXPECT_TRUE(Camera()->IsInSelection());
}

TEST_F(ContinentSelection, CardsShowCompletedInProgressAwayIncomeAndComingSoon) {
    StoreProgress();
    ASSERT_TRUE(PlayWithContinentsButton());
    ASSERT_TRUE(OpenSelection());
    // Completed: the mark, a full bar, no progress text, and it can be chosen.
    EXPECT_TRUE(Card(1)->CompletedShown());
    EXPECT_FALSE(Card(1)->ProgressText()->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Card(1)->ProgressFill(), 1.0f);
    EXPECT_TRUE(Card(1)->GoButtonShown());
    EXPECT_EQ(Card(1)->LevelText()->GetText(), "7 " + platform::Localization::Get("Level"));
    // In progress: 3 of the continent's cities, truncated.
    const int cities = ContinentById(2)->CitiesCount;
    ASSERT_GT(cities, 3);
    const float f = 3.0f / static_cast<float>(cities);
    EXPECT_EQ(Card(2)->ProgressText()->GetText(), fmt::format("{}%", static_cast<int>(f * 100.0f)));
    EXPECT_FLOAT_EQ(Card(2)->ProgressFill(), f);
    EXPECT_FALSE(Card(2)->CompletedShown());
    EXPECT_TRUE(Card(2)->OfflineIndicatorShown()) << "away for an hour, past its first level";
    EXPECT_FALSE(Card(1)->OfflineIndicatorShown()) << "no time stored: it was active just now";
    // Coming soon: its name, "0%", no go button, and paging to it still previews it.
    const int soon = static_cast<int>(Meta->AllContinents.size()) - 1;
    ASSERT_TRUE(Meta->AllContinents[static_cast<size_t>(soon)]->ComingSoon);
    EXPECT_TRUE(Card(soon)->ComingSoonShown());
    EXPECT_FALSE(Card(soon)->GoButtonShown());
    EXPECT_EQ(Card(soon)->ProgressText()->GetText(), "0%");
    EXPECT_FALSE(Card(soon)->NameText()->GetText().empty());
    for (int i = 0; i < soon; ++i) Press(Selection()->RightButton());
    EXPECT_EQ(Meta->AllContinents[static_cast<size_t>(soon)]->State.Value(), ContinentState::Preview);
}

TEST_F(ContinentSelection, AContinentWithoutCitiesReadsNoProgressInsteadOfDividingByZero) {
    ASSERT_TRUE(PlayWithContinentsButton());
    ContinentById(1)->CitiesCount = 0;
    ASSERT_TRUE(OpenSelection());
    EXPECT_EQ(Card(1)->ProgressText()->GetText(), "0%");
    EXPECT_FLOAT_EQ(Card(1)->ProgressFill(), 0.0f);
    EXPECT_FALSE(Card(1)->CompletedShown());
}

TEST_F(ContinentSelection, AStoredContinentThatNamesNoContinentOpensTheFirstCardWithAnError) {
    ASSERT_TRUE(PlayWithContinentsButton());
    Data->LastSelectedContinent.SetValue(77);
    App.ClearLogs();
    ASSERT_TRUE(OpenSelection());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "LastSelectedContinent 77 names no continent"));
    EXPECT_EQ(Selection()->CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(Selection()->ContentPosition(), 0.0f);
}

TEST_F(ContinentSelection, TheGoButtonActsOnceAndOnlyWhileItsContinentIsPreviewed) {
    ASSERT_TRUE(PlayWithContinentsButton());
    ASSERT_TRUE(OpenSelection());
    int started = 0;
    engine::Disposable watch = Events::ContinentGameplayStarted().Subscribe([&] { ++started; });
    // Not previewed: the press is ignored.
    ContinentById(0)->State.SetValue(ContinentState::Inactive);
    Press(Card(0)->GoButton());
    App.StepFor(1.0);
    EXPECT_EQ(Mode(), GameMode::ContinentSelection);
    ContinentById(0)->State.SetValue(ContinentState::Preview);
    // Two presses in a row: one launch.
    Press(Card(0)->GoButton());
    Press(Card(0)->GoButton());
    ASSERT_TRUE(StepUntil([] { return Mode() == GameMode::ContinentGameplay; }, 3.0));
    App.StepFor(1.0);
    EXPECT_EQ(started, 1);
    watch.Dispose();
}

} // namespace
} // namespace game::test
