/*
 * Plays the fade, move-out and scale animations on one canvas rectangle in simulated time and
 * checks the values they leave behind. A test configures an animation with Setup, applies its
 * start value with BeforeStart, starts Play and then steps App to let time pass. Tests that
 * restore the value from creation call OnCreation ahead of BeforeStart. The last test puts fades
 * inside a pop-up entity and judges them by the drawn pixel.
 */
#include "engine/core/Transform.h"
#include "framework/ui/UIAFade.h"
#include "framework/ui/UIAMoveOut.h"
#include "framework/ui/UIAScale.h"
#include "tests/framework/ui/UiScene.h"

namespace tessmark::test {
namespace {

using engine::LogLevel;
using Side = UIAMoveOut::ScreenSide;

// The three animations on a plain stretched rectangle under a canvas, driven the way an entity
// drives them.
class ShowHideAnimations : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        Target = MakeRect(Root(), "Target", {}, {});
        // A stretched rectangle has both offsets at zero while at rest, so the offsets the
        // move-out tests read are the displacement itself.
        Target->Stretch();
        Group = Target->GetGameObject()->AddComponent<engine::CanvasGroup>();
    }

    template <class T>
    T* Make() {
        // The animation lives on a child of Target rather than on Target itself. The test that
        // passes no target depends on this, because there the parent's rectangle is the one that
        // moves.
        return GameObject::Create("Animation", Target->GetGameObject())->AddComponent<T>();
    }

    engine::RectTransform* Target = nullptr;
    engine::CanvasGroup* Group = nullptr;
};

TEST_F(ShowHideAnimations, FadeReachesItsEndInUnscaledTimeWhileTheGameIsPausedAndResetsToItsCreationAlpha) {
    // 0.8 differs from both ends of the fade, 0 and 1, so the last check can pass only if the
    // reset brings back the alpha that was set before OnCreation.
    Group->Alpha = 0.8f;
    auto* fade = Make<UIAFade>();
    fade->Setup(Group, 0.0f, 1.0f, 0.5f);
    fade->OnCreation().Forget();
    fade->BeforeStart();
    EXPECT_EQ(Group->Alpha, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    Task<void> play = fade->Play({});
    // A quarter second of a 0.5 s fade from 0 to 1 gives about 0.5. The tolerance leaves room for
    // the size of the steps.
    App.StepFor(0.25);
    EXPECT_NEAR(Group->Alpha, 0.5f, 0.05f);
    App.StepFor(0.3);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(Group->Alpha, 1.0f) << "exactly the end value";
    // The time scale is set through a static call and not on the fixture, so the test puts it back
    // itself.
    engine::Time::SetTimeScale(1.0f);
    fade->ResetDefaultState();
    EXPECT_EQ(Group->Alpha, 0.8f);
}

TEST_F(ShowHideAnimations, MoveOutSlidesByOneWholeScreenTowardsItsSide) {
    // A show starts one screen away on its From side and ends at zero; a hide starts at zero and
    // ends one screen away on its To side. With a screen of 200 by 400, left is x = -200 and up is
    // y = 400. The side a row does not use differs from the one it does, so mixing up the two
    // fails the test.
    const struct {
        const char* What;
        bool HideVariant;
        Side From, To;
        Vector2 Start, End;
    } cases[] = {
        {"show from the left", false, Side::Left, Side::Bottom, {-200.0f, 0.0f}, {0.0f, 0.0f}},
        {"show from the bottom", false, Side::Bottom, Side::Up, {0.0f, -400.0f}, {0.0f, 0.0f}},
        {"hide up", true, Side::Left, Side::Up, {0.0f, 0.0f}, {0.0f, 400.0f}},
        {"hide right", true, Side::Bottom, Side::Right, {0.0f, 0.0f}, {200.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        auto* move = Make<UIAMoveOut>();
        move->Setup(Target, c.HideVariant, c.From, c.To, 0.3f);
        move->BeforeStart();
        // Both offsets carry the same value, which means the rectangle slides without changing its
        // size.
        EXPECT_EQ(Target->GetOffsetMin(), c.Start);
        EXPECT_EQ(Target->GetOffsetMax(), c.Start);
        Task<void> play = move->Play({});
        App.StepFor(0.15);
        // For the show from the left the middle is (-200 + 0) / 2 = -100, and a tenth of the
        // screen width is allowed either way, so x may lie between -120 and -80.
        const Vector2 half = Target->GetOffsetMin();
        // Half the time is about half the way on an ease-in-out (the first step already moves).
        EXPECT_NEAR(half.x, (c.Start.x + c.End.x) / 2, 0.1f * 200.0f);
        EXPECT_NEAR(half.y, (c.Start.y + c.End.y) / 2, 0.1f * 400.0f);
        App.StepFor(0.2);
        EXPECT_TRUE(play.IsCompletedSuccessfully());
        EXPECT_EQ(Target->GetOffsetMin(), c.End);
        EXPECT_EQ(Target->GetOffsetMax(), c.End);
        // The rows share one Target, so the next row needs the offsets back at zero.
        move->ResetDefaultState();
        EXPECT_EQ(Target->GetOffsetMin(), (Vector2{0.0f, 0.0f}));
        EXPECT_EQ(Target->GetOffsetMax(), (Vector2{0.0f, 0.0f}));
    }
}

TEST_F(ShowHideAnimations, MoveOutWithoutATargetSlidesItsParentAndRejectsAnUnknownSide) {
    auto* move = Make<UIAMoveOut>();
    // The variant is a show, so the side it reads is From. That one is outside the enum while To
    // is valid, which ties the error to From.
    move->Setup(nullptr, false, static_cast<Side>(7), Side::Up, 0.1f);
    move->BeforeStart();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "ArgumentOutOfRangeException"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Parameter name: side"));
    EXPECT_EQ(Target->GetOffsetMin(), (Vector2{0.0f, 0.0f})) << "nothing moved";
    move->Setup(nullptr, false, Side::Up, Side::Up, 0.1f);
    move->BeforeStart();
    EXPECT_EQ(Target->GetOffsetMin(), (Vector2{0.0f, 400.0f})) << "the parent's rectangle is the default target";
}

TEST_F(ShowHideAnimations, ZeroDurationReachesTheEndInTheFirstStep) {
    auto* scale = Make<UIAScale>();
    scale->Setup(Target, 0.2f, 1.5f, 0.0f);
    scale->BeforeStart();
    // No step runs between Play and the checks, so the end value must be written inside the call
    // itself.
    EXPECT_TRUE(scale->Play({}).IsCompletedSuccessfully());
    EXPECT_EQ(Target->GetGameObject()->GetTransform()->GetLocalScale().x, 1.5f);
    auto* move = Make<UIAMoveOut>();
    move->Setup(Target, true, Side::Bottom, Side::Left, 0.0f);
    move->BeforeStart();
    EXPECT_TRUE(move->Play({}).IsCompletedSuccessfully());
    EXPECT_EQ(Target->GetOffsetMin(), (Vector2{-200.0f, 0.0f}));
}

TEST_F(ShowHideAnimations, CancelledPlayStopsAtItsIntermediateValue) {
    auto* scale = Make<UIAScale>();
    scale->Setup(Target, 0.0f, 1.0f, 1.0f);
    // OnCreation comes before BeforeStart so that the scale given back by the reset is the
    // untouched 1 and not the start value 0.
    scale->OnCreation().Forget();
    scale->BeforeStart();
    engine::CancellationTokenSource source;
    Task<void> play = scale->Play(source.Token());
    App.StepFor(0.5);
    source.Cancel();
    App.Step();
    EXPECT_TRUE(play.IsCanceled());
    const float stopped = Target->GetGameObject()->GetTransform()->GetLocalScale().x;
    // Half of a one second run from 0 to 1 stops near 0.5. The range is wide because the test is
    // about stopping on the way, not about the curve.
    EXPECT_GT(stopped, 0.3f);
    EXPECT_LT(stopped, 0.7f);
    // One more second is longer than what was left of the run, so a play that was still going
    // would change the scale.
    App.StepFor(1.0);
    EXPECT_EQ(Target->GetGameObject()->GetTransform()->GetLocalScale().x, stopped);
    scale->ResetDefaultState();
    EXPECT_EQ(Target->GetGameObject()->GetTransform()->GetLocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

// The real animations inside an entity: a pop-up that fades in and scales up, and fades out.
TEST_F(ShowHideAnimations, EntityWithRealAnimationsIsDrawnFadingInAndComesBackWholeAfterAHide) {
    ObjectTemplate pop = EntityTemplate<PopupPanel>("Pop", {.Colour = Color::Red()});
    // The original builder is copied before Build is replaced and runs first in the new one,
    // because it makes the entity and the canvas group that the fades look up.
    auto build = pop.Build;
    pop.Build = [build](GameObject& root) {
        build(root);
        auto* entity = root.GetComponent<UIEntity>();
        auto* fadeIn = GameObject::Create("FadeIn", &root)->AddComponent<UIAFade>();
        fadeIn->Setup(root.GetComponent<engine::CanvasGroup>(), 0.0f, 1.0f, 0.4f);
        auto* fadeOut = GameObject::Create("FadeOut", &root)->AddComponent<UIAFade>();
        fadeOut->Setup(root.GetComponent<engine::CanvasGroup>(), 1.0f, 0.0f, 0.4f);
        entity->AddOpenAnimation(fadeIn);
        entity->AddCloseAnimation(fadeOut);
    };
    StartUI(StartUpConfig({pop}));
    // The screen starts covered by the manager's fade image, so the cover has to go before pixels
    // of the pop-up can be read.
    Manager->FadeOut(0.0f).Forget();
    PopupPanel* popup = Get<PopupPanel>();
    Task<void> show = popup->Show(true);
    App.StepFor(0.2);
    // Half of the 0.4 s fade gives an alpha near 0.5, and full red over black is then about 255 *
    // 0.5 = 128.
    EXPECT_NEAR(At(100, 200).r, 128, 20) << "half faded in";
    App.StepFor(0.3);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_TRUE(engine::test::Near(At(100, 200), {255, 0, 0, 255}));
    Task<void> hide = popup->Hide(true);
    App.StepFor(0.5);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_TRUE(engine::test::Near(At(100, 200), {0, 0, 0, 255}));
    EXPECT_EQ(popup->CG()->Alpha, 1.0f) << "the reset gives the group its creation alpha back";
}

} // namespace
} // namespace tessmark::test
