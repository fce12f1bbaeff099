// The finger following map objects while the camera moves allocates nothing per frame: its
// follower and its moves read the camera each frame without making anything.
#include "engine/render/Camera.h"
#include "framework/utilities/TaskExtension.h"
#include "tests/game/progression/TutorialFixture.h"
#include "tests/support/CountAllocations.h"

namespace game::test {
namespace {

class TutorFingerFrames : public TutorialFixture {};

TEST_F(TutorFingerFrames, FollowingCitiesUnderAMovingCameraAllocatesNothingPerFrame) {
    if (!engine::test::CountsMallocCalls())
        GTEST_SKIP() << "AddressSanitizer owns malloc here";
    StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                "RoadsUpgradeTutorialCompleted"});
    ASSERT_TRUE(Play());
    UIPTutorFinger* finger = Finger();
    tessmark::TaskExtension::RunParallel(finger->Show(true));
    finger->AttachTo(City(0)->GetTransform());
    auto move = finger->MoveFromTo(City(1)->GetTransform(), City(2)->GetTransform(), 30.0f);
    App.StepFor(1.0);
    engine::Transform* camera = Camera()->MainCamera()->GetTransform();
    const engine::Vector3 start = camera->GetPosition();
    auto pan = [&](int frame) {
        camera->SetPosition(start + engine::Vector3{0.01f * static_cast<float>(frame % 50), 0.0f, 0.0f});
        App.Step();
    };
    for (int i = 0; i < 30; ++i) pan(i); // whatever the first moves warm up
    const long before = engine::test::AllocationCount();
    for (int i = 0; i < 120; ++i) pan(i);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    EXPECT_FALSE(move.IsCompleted());
    EXPECT_LT((finger->ScreenPoint() - ScreenOf(City(0))).Magnitude(), 1.0f) << "the follower put it last";
}

} // namespace
} // namespace game::test
