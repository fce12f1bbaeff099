// What a steady frame of the screens costs in the real game: an idle frame with the gameplay window
// and all its panels open allocates nothing, nor does one with the cash shop open while its used-up
// ad item counts down, nor one with the daily-rewards screen counting down; a money change renders
// the money label and no other text, and a frame of the carousel gliding to its page allocates nothing.
#define TESSMARK_READ_ALLOCATION_COUNT_ONLY
#include "engine/ui/TextRasterizer.h"
#include "framework/modules/DateTime.h"
#include "game/screens/UIECashShopBaseItem.h"
#include "game/screens/UIECashShopTabCrystals.h"
#include "game/screens/UIPCashShop.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPDailyRewardsButton.h"
#include "game/screens/UIPMiniMissions.h"
#include "game/config/MConfig.h"
#include "tests/game/world/ScreensFixture.h"
#include "tests/support/CountAllocations.h"

#include <fmt/format.h>

namespace game::test {
namespace {

class ScreensFrame : public ScreensFixture {
protected:
    // A player past the first-steps tutorials: a tutorial's finger moving is something happening.
    static void SkipTutorials() {
        for (const char* flag : {"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                                 "RoadsUpgradeTutorialCompleted"})
            engine::PlayerPrefs::SetInt(flag, 1);
    }
    void ClickOn(const engine::Button* button) { Press(button); }
    // An idle second and a half allocates nothing, and the label counted down in it. First the ad
    // stand-in's first rewarded ad arrives (after a delay on the wall clock), as buttons that offer
    // an ad change with it.
    void ExpectIdleWithoutAllocating(const engine::Text* countdown) {
        ASSERT_TRUE(StepUntil([] { return RewardedSettled(); }, 10.0));
        App.StepFor(2.0);
        const uint64_t renders = countdown->RenderCount();
        const long before = engine::test::AllocationCount();
        App.StepFor(1.5);
        EXPECT_EQ(engine::test::AllocationCount() - before, 0);
        EXPECT_GE(countdown->RenderCount() - renders, 1u) << "the countdown moved on in the measured time";
    }
};

TEST_F(ScreensFrame, AnIdleFrameWithTheGameplayWindowAndItsPanelsOpenAllocatesNothing) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    // A player past the first-steps tutorials: a tutorial's finger moving is something happening.
    for (const char* flag : {"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                             "RoadsUpgradeTutorialCompleted"})
        engine::PlayerPrefs::SetInt(flag, 1);
    // Missions that nothing done by the cars can complete (build roads, upgrade speed, upgrade a
    // city): a drawn money mission could complete inside the idle window, and its card's change to
    // the claim look is something happening.
    const int missions[] = {2, 4, 0}; // their places in MiniMissionsConfig.json
    for (int slot = 0; slot < 3; ++slot) {
        engine::PlayerPrefs::SetInt(fmt::format("MiniMissionIndex[{}]", slot), missions[slot]);
        engine::PlayerPrefs::SetInt(fmt::format("MiniMissionRewardIndex[{}]", slot), 0);
        engine::PlayerPrefs::SetInt(fmt::format("MiniMissionData[{}]", slot), 0);
    }
    ASSERT_TRUE(Play());
    // Every gated panel opens: the upgrade buttons, the shop and daily-rewards buttons and the
    // mission cards (level 3).
    Data->TotalLevelsGained.SetValue(3);
    App.StepFor(8.0);                     // the launch, the greeting and the opened panels settle
    // The ad stand-in loads its first rewarded advertisement after a delay on the wall clock; the
    // upgrade buttons then turn into ad offers with a ping, which is something happening. On a slow
    // machine that came inside the idle window below.
    ASSERT_TRUE(StepUntil([] { return RewardedSettled(); }, 10.0));
    App.StepFor(2.0);
    ASSERT_TRUE(tessmark::UIM::ResolveUIEntity<UIWGameplay>()->IsOpen.Value());
    ASSERT_TRUE(Bar()->IsOpen.Value());
    ASSERT_TRUE(tessmark::UIM::ResolveUIEntity<UIPMiniMissions>()->IsOpen.Value());
    const long before = engine::test::AllocationCount();
    App.StepFor(1.5);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
}

TEST_F(ScreensFrame, AMoneyChangeRendersTheMoneyLabelAndNoOtherText) {
    ASSERT_TRUE(Play());
    App.StepFor(3.0);
    UIPInGameTopPanel* bar = Bar();
    const uint64_t money = bar->MoneyText()->RenderCount();
    const uint64_t all = engine::TextRasterizer::RenderCount();
    Data->CCData->Money += 1234.0;
    App.StepFrames(2);
    EXPECT_EQ(bar->MoneyText()->RenderCount() - money, 1u);
    EXPECT_EQ(engine::TextRasterizer::RenderCount() - all, 1u);
    // And a frame without a change renders nothing.
    App.StepFrames(2);
    EXPECT_EQ(engine::TextRasterizer::RenderCount() - all, 1u);
}

TEST_F(ScreensFrame, AFrameOfTheCarouselGlidingToItsPageAllocatesNothing) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    ASSERT_TRUE(PlayWithContinentsButton());
    ASSERT_TRUE(OpenSelection());
    App.StepFor(2.0);
    // Once there and back, so every page has been drawn and the camera's move is over.
    Press(Selection()->RightButton());
    App.StepFor(1.5);
    Press(Selection()->LeftButton());
    App.StepFor(1.5);
    Press(Selection()->RightButton());
    // The map's change of looks and the camera's move to the continent run for a second (their
    // interpolations are the framework's, stepped by tasks); the carousel glides on after them.
    App.StepFor(1.15);
    const float start = Selection()->ContentPosition();
    const long before = engine::test::AllocationCount();
    App.StepFrames(6);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    EXPECT_LT(Selection()->ContentPosition(), start) << "the carousel was moving";
    App.StepFor(1.5);
    const long idle = engine::test::AllocationCount();
    App.StepFor(1.0);
    EXPECT_EQ(engine::test::AllocationCount() - idle, 0) << "and standing on its page";
}

TEST_F(ScreensFrame, AnIdleFrameWithTheCashShopOpenAndItsAdItemCountingDownAllocatesNothing) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    // Continent 0 at level 2, where the top bar's shop buttons show.
    SkipTutorials();
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],)"
                   R"("Money":1000,"Level":2,"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                   R"("CitiesData":[{"Grade":1},{"Grade":1}],"RoadsData":[{"Grade":1,"City1":0,"City2":1}]})");
    ASSERT_TRUE(Play());
    // The ad item used up a minute ago: it counts down to its next use.
    const int adItem = static_cast<int>(CashShopItemType::CrystalAds);
    Data->SetShopItemCountData(adItem, 0);
    Data->SetShopItemTimeData(adItem, tessmark::DateTime(tessmark::DateTime::Now().Ticks() - 60 * tessmark::DateTime::TicksPerSecond,
                                                         tessmark::DateTimeKind::Local));
    engine::Button* open = Bar()->AddCrystalsButton();
    ASSERT_TRUE(StepUntil([open] { return open->GetGameObject()->IsActiveInHierarchy(); }, 3.0));
    App.StepFor(0.5);
    ClickOn(open);
    auto* shop = tessmark::UIM::ResolveUIEntity<UIPCashShop>();
    ASSERT_TRUE(StepUntil([shop] { return shop != nullptr && shop->IsOpen.Value(); }, 3.0));
    UIECashShopBaseItem* ad = nullptr;
    for (const auto& [type, item] : static_cast<UIECashShopTabCrystals*>(shop->Tab(CashShopTabs::Crystals))->CrystalItems)
        if (type == CashShopItemType::CrystalAds) ad = item;
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->ForAdNotAvailableGo->IsActiveSelf());
    App.StepFor(4.0); // the opening, the tab's layout and a few seconds of the countdown
    EXPECT_EQ(ad->ForAdTimerText->GetText().substr(0, 3), "23:");
    ExpectIdleWithoutAllocating(ad->ForAdTimerText);
}

TEST_F(ScreensFrame, AnIdleFrameWithTheDailyRewardsScreenCountingDownAllocatesNothing) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    SkipTutorials();
    ASSERT_TRUE(Play());
    const CoreConfig* core = tessmark::Managers::Resolve<MConfig>()->Core();
    Data->TotalLevelsGained.SetValue(std::max(Data->TotalLevelsGained.Value(), core->ShowDelayedUiPanelsFromLevel));
    auto* button = tessmark::UIM::ResolveUIEntity<UIPDailyRewardsButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(StepUntil([button] { return button->IsOpen.Value(); }, 3.0));
    App.StepFor(0.5);
    ClickOn(button->Button());
    auto* screen = tessmark::UIM::ResolveUIEntity<UIPDailyRewards>();
    ASSERT_TRUE(StepUntil([screen] { return screen != nullptr && screen->IsOpen.Value(); }, 3.0));
    App.StepFor(4.0);
    ASSERT_TRUE(screen->TimerPart()->IsActiveSelf());
    EXPECT_EQ(screen->TimerText()->GetText().substr(0, 3), "23:");
    ExpectIdleWithoutAllocating(screen->TimerText());
}

} // namespace
} // namespace game::test
