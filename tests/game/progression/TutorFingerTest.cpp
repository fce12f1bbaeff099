// The tutorial finger's steps on the real screen: instant steps, real-time pacing, following map
// objects while the camera moves, and followers that end with their object or with a hide.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "framework/utilities/TaskExtension.h"
#include "tests/game/progression/TutorialFixture.h"

namespace game::test {
namespace {

using engine::Vector2;

// Every test starts with the finger already shown and moves it by hand. The four tutorials are
// stored as completed before Play, so that the game's own tutorials do not move the same finger.
class TutorFinger : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                    "RoadsUpgradeTutorialCompleted"});
        ASSERT_TRUE(Play());
        // Looked up only after Play, as the finger belongs to the running game's screens. A failed
        // ASSERT in SetUp also keeps the test body from running with a null F.
        F = Finger();
        ASSERT_NE(F, nullptr);
        tessmark::TaskExtension::RunParallel(F->Show(true));
        App.Step();
    }
    UIPTutorFinger* F = nullptr;
};

float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

// No frame is stepped between a call and its checks, so each returned task must be complete, and
// its value applied, by the time the call returns.
TEST_F(TutorFinger, ZeroDurationsApplyAtOnceWithoutAFrame) {
    auto scale = F->Scale(0.0f, 0.0f);
    EXPECT_TRUE(scale.IsCompleted());
    EXPECT_EQ(F->CurrentScale(), 0.0f);
    CCity* city = City(2);
    auto move = F->Move(city->GetTransform(), 0.0f, true);
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_LT(Distance(F->ScreenPoint(), ScreenOf(city)), 1.0f);
    const engine::Vector3 a = City(0)->GetTransform()->GetPosition();
    const engine::Vector3 b = City(1)->GetTransform()->GetPosition();
    auto between = F->MoveFromTo(a, b, 0.0f);
    EXPECT_TRUE(between.IsCompleted());
    EXPECT_LT(Distance(F->ScreenPoint(), ScreenOf(b)), 1.0f);
}

TEST_F(TutorFinger, StepsKeepTheirPaceOnRealTimeWhileTheGameClockStands) {
    // With the game clock at zero, a step that counted scaled time would never advance.
    engine::Time::SetTimeScale(0.0f);
    F->SetScale(0.0f);
    auto grow = F->Scale(1.0f, 0.5f);
    App.StepFor(0.25);
    EXPECT_NEAR(F->CurrentScale(), 0.5f, 0.12f) << "eased, half way";
    App.StepFor(0.3);
    EXPECT_TRUE(grow.IsCompleted());
    EXPECT_EQ(F->CurrentScale(), 1.0f) << "it ends on its exact target";
    // A fade of -1 lasts the default half second.
    auto fade = F->Fade(0.0f, -1.0f);
    // 0.45 s is just short of the default 0.5 s and the next 0.1 s passes it, which pins the
    // length from both sides.
    App.StepFor(0.45);
    EXPECT_FALSE(fade.IsCompleted());
    EXPECT_GT(F->CurrentAlpha(), 0.0f);
    App.StepFor(0.1);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_EQ(F->CurrentAlpha(), 0.0f);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TutorFinger, MovesBetweenCitiesAndAttachmentsFollowTheCameraAndEndWithTheirObject) {
    CCity* a = City(0);
    CCity* b = City(1);
    // Held on one city for the step while the map pans under it.
    auto hold = F->MoveFromTo(a->GetTransform(), a->GetTransform(), 0.5f);
    MouseDrag({{300.0f, 400.0f}, {340.0f, 430.0f}, {380.0f, 460.0f}});
    EXPECT_LT(Distance(F->ScreenPoint(), ScreenOf(a)), 1.0f);
    App.StepFor(0.5);
    EXPECT_TRUE(hold.IsCompleted());

    F->AttachTo(b->GetTransform());
    MouseDrag({{380.0f, 460.0f}, {330.0f, 420.0f}});
    App.Step();
    EXPECT_LT(Distance(F->ScreenPoint(), ScreenOf(b)), 1.0f);

    // An attached object that is destroyed leaves the finger where it was last put.
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    marker->GetTransform()->SetPosition(City(3)->GetTransform()->GetPosition());
    // Ends the follower still attached to city b, which would otherwise go on placing the finger
    // alongside the marker's follower.
    F->FingerDisposables.Clear();
    F->AttachTo(marker->GetTransform());
    App.Step();
    const Vector2 last = F->ScreenPoint();
    engine::Object::Destroy(marker);
    App.Step();
    // The map pans after the marker is gone; a follower still running would carry the finger away
    // from its last point.
    MouseDrag({{300.0f, 400.0f}, {250.0f, 350.0f}});
    App.Step();
    EXPECT_LT(Distance(F->ScreenPoint(), last), 1.0f);

    // A hide ends every follower.
    F->AttachTo(a->GetTransform());
    tessmark::TaskExtension::RunParallel(F->Hide(true));
    App.Step();
    // Read after the hide and before the last drag, so a follower that outlived the hide would
    // show up as movement.
    const Vector2 hidden = F->ScreenPoint();
    MouseDrag({{250.0f, 350.0f}, {320.0f, 420.0f}});
    App.Step();
    EXPECT_LT(Distance(F->ScreenPoint(), hidden), 1.0f);
}

TEST_F(TutorFinger, ADelayWaitsForRealTime) {
    auto wait = F->Delay(1.0f);
    // Real time is pushed forward without running frames: 0.5 s is too little, and 1.1 s in total
    // is enough. Just one step follows each jump, so the delay cannot depend on the number of
    // frames.
    App.AdvanceRealTime(0.5);
    App.Step();
    EXPECT_FALSE(wait.IsCompleted());
    App.AdvanceRealTime(0.6);
    App.Step();
    EXPECT_TRUE(wait.IsCompleted());
}

} // namespace
} // namespace game::test
