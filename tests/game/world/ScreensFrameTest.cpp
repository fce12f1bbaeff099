// What a steady frame of the screens costs in the real game: an idle frame with the gameplay window
// and all its panels open allocates nothing, a money change renders the money label and no other
// text, and a frame of the carousel gliding to its page allocates nothing.
#define TESSMARK_READ_ALLOCATION_COUNT_ONLY
#include "engine/ui/TextRasterizer.h"
#include "game/screens/UIPMiniMissions.h"
#include "tests/game/world/ScreensFixture.h"
#include "tests/support/CountAllocations.h"

namespace game::test {
namespace {

class ScreensFrame : public ScreensFixture {};

TEST_F(ScreensFrame, AnIdleFrameWithTheGameplayWindowAndItsPanelsOpenAllocatesNothing) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    // A player past the first-steps tutorials: a tutorial's finger moving is something happening.
    for (const char* flag : {"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                             "RoadsUpgradeTutorialCompleted"})
        engine::PlayerPrefs::SetInt(flag, 1);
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

} // namespace
} // namespace game::test
