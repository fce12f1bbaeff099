// Counts heap allocations in this test program (malloc included, so SDL's own are seen): the game
// sitting idle in its main scene, drawn every frame at the phone's size, allocates nothing.
#include "engine/render/RenderDevice.h"
#include "tests/game/app/AppStartFixture.h"
#include "tests/support/CountAllocations.h"
#include "tests/support/HeadlessScreen.h"

namespace game::test {
namespace {

class IdleMainScene : public AppStartFixture {};

TEST_F(IdleMainScene, AFrameDrawnWithNothingHappeningAllocatesNothing) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here, and the allocations to see are SDL's";
    engine::RenderDevice device;
    ASSERT_TRUE(engine::test::OpenHeadlessScreen(device, 540, 960)); // every frame filled by SDL
    Options.Continents = true; // the real main scene, every shipped continent built
    // A banner refresh is something happening (a new banner and its paid impression, logged).
    platform::AdMediationSdk::Config().BannerRefreshes = false;
    Launch();
    ASSERT_TRUE(StepUntil([] { return AppCore::APP_INITIALIZED.Value() && LoadingSceneGone(); }, 20.0));
    App.StepFor(8.0); // the launch (camera move, cross-fade, greeting) and whatever start-up left running settle
    // A second and a half of frames, so the connectivity read (once a second) falls inside.
    long before = engine::test::AllocationCount();
    App.StepFor(1.5);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    EXPECT_GT(device.LastFrameStats().DrawCalls, 0) << "the frames were drawn";
    engine::test::CloseHeadlessScreen(device);
}

} // namespace
} // namespace game::test
