/*
 * Checks the show and hide sequence of one pop-up entity through the lines its hooks, commands and
 * animations record. Take hands out the lines recorded since the last call, so a test acts, takes
 * the lines and compares their exact order. Time passes only when App is stepped; what a test
 * reads before a step happened inside the Show or Hide call. The cases cover a plain run, runs
 * without animation, interruption in both directions, delays, and the subscriptions and buttons
 * bound to an entity.
 */
#include "tests/framework/ui/UiScene.h"

namespace tessmark::test {
namespace {

using Lines = std::vector<std::string>;

class UIEntityLifecycle : public UiScene {
protected:
    // One pop-up with a 0.5 s open animation and a 0.5 s close animation.
    PopupPanel* StartWithPopup(EntitySpec spec = {{}, {}, {}, {{0.5f}}, {{0.5f}}}) {
        StartUI(StartUpConfig({EntityTemplate<PopupPanel>("Pop", spec)}));
        PopupPanel* popup = Get<PopupPanel>();
        // The lines from creation are thrown away here, so a test sees just what its own calls
        // cause.
        Take();
        return popup;
    }
};

TEST_F(UIEntityLifecycle, CreationRunsTheEntityHookThenTheOpenThenTheCloseAnimationsBeforeRegistering) {
    StartUI(StartUpConfig({EntityTemplate<PopupPanel>("Pop", {{}, {}, {}, {{0.1f}, {0.2f}}, {{0.3f}}})}));
    // The number in a line such as open1 is the position in the animation list, so the order of
    // the lines also proves that the list is walked from its front.
    EXPECT_EQ(Take(), (Lines{"Pop.OnCreation", "Pop.open0.OnCreation", "Pop.open1.OnCreation", "Pop.close0.OnCreation"}));
    PopupPanel* popup = Get<PopupPanel>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Hidden(popup)) << "every entity begins hidden";
    EXPECT_FALSE(popup->IsOpen.Value());
}

TEST_F(UIEntityLifecycle, AnimatedShowAndHideRunEveryStepInOrder) {
    PopupPanel* popup = StartWithPopup();
    Task<void> show = popup->Show(true);
    // No step has run yet, so everything up to the start of the animation happens within the call.
    // The resets come first because the entity was hidden; a show that interrupts a hide has none.
    EXPECT_EQ(Take(), (Lines{"Pop.open0.Reset", "Pop.close0.Reset", "Pop.OnShowBegin", "cmd.ShowBegin Pop", "Pop.IsOpen=true",
                             "Pop.open0.BeforeStart", "Pop.open0.Play", "Pop.ShowAnimation"}));
    EXPECT_TRUE(Shown(popup)) << "visible from the first step of the show";
    // 0.4 s is short of the 0.5 s animation, and the next 0.2 s take it past its end.
    App.StepFor(0.4);
    EXPECT_FALSE(show.IsCompleted());
    App.StepFor(0.2);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.open0.Played", "Pop.OnShowEnd", "cmd.ShowEnd Pop"}));

    Task<void> hide = popup->Hide(true);
    // IsOpen turns false as the hide begins, while the canvas stays on until it ends. Code that
    // reads IsOpen therefore sees the entity as closed although it is still drawn.
    EXPECT_EQ(Take(), (Lines{"Pop.OnHideBegin", "cmd.HideBegin Pop", "Pop.IsOpen=false", "Pop.close0.BeforeStart",
                             "Pop.close0.Play", "Pop.HideAnimation"}));
    EXPECT_TRUE(Shown(popup)) << "still visible while the close animation runs";
    App.StepFor(0.6);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    // The resets run after the close animation has played and before OnHideEnd, so the end hook
    // already finds the default state.
    EXPECT_EQ(Take(), (Lines{"Pop.close0.Played", "Pop.open0.Reset", "Pop.close0.Reset", "Pop.OnHideEnd", "cmd.HideEnd Pop"}));
    EXPECT_TRUE(Hidden(popup));
}

TEST_F(UIEntityLifecycle, ShowAndHideWithoutAnimationSkipTheAnimationsButNotTheEndStepsAndCompleteAtOnce) {
    PopupPanel* popup = StartWithPopup();
    Task<void> show = popup->Show(false);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.open0.Reset", "Pop.close0.Reset", "Pop.OnShowBegin", "cmd.ShowBegin Pop", "Pop.IsOpen=true",
                             "Pop.OnShowEnd", "cmd.ShowEnd Pop"}));
    Task<void> hide = popup->Hide(false);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.OnHideBegin", "cmd.HideBegin Pop", "Pop.IsOpen=false", "Pop.open0.Reset", "Pop.close0.Reset",
                             "Pop.OnHideEnd", "cmd.HideEnd Pop"}));
    EXPECT_TRUE(Hidden(popup));
}

TEST_F(UIEntityLifecycle, AnimatedShowWithoutAnimationsCompletesWithinTheCall) {
    // The spec has no tracks, which is not the same as asking for no animation: the animated path
    // still runs and Pop.ShowAnimation is recorded, but there is nothing to wait for.
    PopupPanel* popup = StartWithPopup({});
    Task<void> show = popup->Show(true);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.OnShowBegin", "cmd.ShowBegin Pop", "Pop.IsOpen=true", "Pop.ShowAnimation", "Pop.OnShowEnd",
                             "cmd.ShowEnd Pop"}));
}

TEST_F(UIEntityLifecycle, HideDuringTheShowAnimationCancelsTheShowWhichNeverReachesItsEnd) {
    PopupPanel* popup = StartWithPopup();
    Task<void> show = popup->Show(true);
    App.StepFor(0.2);
    Take();
    Task<void> hide = popup->Hide(true);
    // One second covers the 0.3 s left of the show as well as the whole 0.5 s hide, so a show that
    // was still alive would add its end lines to the list.
    App.StepFor(1.0);
    // The interrupted task completes normally instead of being cancelled. Code that awaits a show
    // cannot conclude from this that the entity is open and has to look at IsOpen.
    EXPECT_TRUE(show.IsCompletedSuccessfully()) << "a cancelled show ends quietly";
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.OnHideBegin", "cmd.HideBegin Pop", "Pop.IsOpen=false", "Pop.close0.BeforeStart",
                             "Pop.close0.Play", "Pop.HideAnimation", "Pop.close0.Played", "Pop.open0.Reset", "Pop.close0.Reset",
                             "Pop.OnHideEnd", "cmd.HideEnd Pop"}))
        << "no Pop.open0.Played, Pop.OnShowEnd or cmd.ShowEnd";
    EXPECT_TRUE(Hidden(popup));
}

TEST_F(UIEntityLifecycle, ShowDuringTheHideAnimationCancelsTheHideAndTheEntityStaysShownWithoutAReset) {
    PopupPanel* popup = StartWithPopup();
    // The show without animation puts the entity fully on screen at once, so the hide starts from
    // a finished state.
    popup->Show(false).Forget();
    Task<void> hide = popup->Hide(true);
    App.StepFor(0.2);
    Take();
    Task<void> show = popup->Show(true);
    // The hide had 0.3 s left. Had it gone on, it would have reset the animations and switched the
    // canvas off within this second.
    App.StepFor(1.0);
    EXPECT_TRUE(hide.IsCompletedSuccessfully()) << "a cancelled hide ends quietly";
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.OnShowBegin", "cmd.ShowBegin Pop", "Pop.IsOpen=true", "Pop.open0.BeforeStart", "Pop.open0.Play",
                             "Pop.ShowAnimation", "Pop.open0.Played", "Pop.OnShowEnd", "cmd.ShowEnd Pop"}))
        << "the canvas was still on: no reset; the hide never reached its end";
    EXPECT_TRUE(Shown(popup));
}

// Without this the hide would finish later and switch the canvas off under a shown entity.
TEST_F(UIEntityLifecycle, ShowWithoutAnimationEndsAHideWhoseAnimationStillRuns) {
    PopupPanel* popup = StartWithPopup();
    popup->Show(false).Forget();
    Task<void> hide = popup->Hide(true);
    App.StepFor(0.2);
    Take();
    // There is no new animation to replace the running one here, so the show without animation has
    // to cancel the hide itself.
    EXPECT_TRUE(popup->Show(false).IsCompletedSuccessfully());
    App.StepFor(1.0);
    EXPECT_TRUE(hide.IsCompletedSuccessfully()) << "the hide ended, quietly";
    EXPECT_EQ(Take(), (Lines{"Pop.OnShowBegin", "cmd.ShowBegin Pop", "Pop.IsOpen=true", "Pop.OnShowEnd", "cmd.ShowEnd Pop"}));
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(popup->IsOpen.Value());
}

TEST_F(UIEntityLifecycle, HideWithoutAnimationEndsAShowWhoseAnimationStillRuns) {
    PopupPanel* popup = StartWithPopup();
    Task<void> show = popup->Show(true);
    App.StepFor(0.2);
    Take();
    EXPECT_TRUE(popup->Hide(false).IsCompletedSuccessfully());
    App.StepFor(1.0);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.OnHideBegin", "cmd.HideBegin Pop", "Pop.IsOpen=false", "Pop.open0.Reset", "Pop.close0.Reset",
                             "Pop.OnHideEnd", "cmd.HideEnd Pop"}))
        << "the cancelled show never ends";
    EXPECT_TRUE(Hidden(popup));
}

TEST_F(UIEntityLifecycle, DelayedTrackWaitsItsDelayInUnscaledTimeEvenWhileTheGameIsPaused) {
    // The first track lasts 0 s and ends inside the Show call. The second waits 0.3 s and then
    // plays for 0.1 s, so it starts at 0.3 s and ends at 0.4 s.
    PopupPanel* popup = StartWithPopup({{}, {}, {}, {{0.0f}, {0.1f, true, 0.3f}}, {}});
    engine::Time::SetTimeScale(0.0f);
    Task<void> show = popup->Show(true);
    Lines started = Take();
    EXPECT_EQ(std::count(started.begin(), started.end(), "Pop.open1.Play"), 0);
    EXPECT_EQ(std::count(started.begin(), started.end(), "Pop.open0.Played"), 1) << "an entry without delay plays at once";
    App.StepFor(0.25);
    // At 0.25 s the delay of 0.3 s is still running.
    EXPECT_TRUE(Take().empty());
    App.StepFor(0.1);
    // At 0.35 s the delay is over. Only the play is recorded now; the track's BeforeStart had its
    // turn during the Show call, ahead of the delay.
    EXPECT_EQ(Take(), (Lines{"Pop.open1.Play"}));
    // This brings the total to 0.5 s, past the end of the track at 0.4 s, and the show ends with
    // its slowest track.
    App.StepFor(0.15);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(Take(), (Lines{"Pop.open1.Played", "Pop.OnShowEnd", "cmd.ShowEnd Pop"}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIEntityLifecycle, HidingClearsTheShowtimeAndButtonBagsBeforeItsFirstHook) {
    PopupPanel* popup = StartWithPopup({});
    popup->Show(false).Forget();
    engine::ReactiveProperty<int> source{0};
    int showtime = 0, buttons = 0;
    // Subscribing hands over the current value at once, so both counters stand at 1 before the
    // hide. They would reach 2 if a subscription outlived it.
    source.Subscribe([&](int) { ++showtime; }).AddTo(popup->ShowtimeDisposables());
    source.Subscribe([&](int) { ++buttons; }).AddTo(popup->ButtonsBindingsDisposables());
    popup->Hide(false).Forget();
    source.SetValue(1);
    EXPECT_EQ(showtime, 1) << "only the value handed on subscribing";
    EXPECT_EQ(buttons, 1);
}

TEST_F(UIEntityLifecycle, ButtonsPresentAtCreationReportClicksToTheManager) {
    ObjectTemplate withButton = EntityTemplate<PopupPanel>("Pop");
    auto build = withButton.Build;
    // The button is added inside the builder, so it is already there when the entity is created
    // and its buttons are bound.
    withButton.Build = [build](GameObject& root) {
        build(root);
        GameObject::Create("Button", &root)->AddComponent<engine::Button>();
    };
    StartUI(StartUpConfig({withButton}));
    PopupPanel* popup = Get<PopupPanel>();
    int clicks = 0;
    Manager->UiButtonClicked.Subscribe([&] { ++clicks; }).AddTo(popup->ShowtimeDisposables());
    auto* late = GameObject::Create("Late", popup->GetGameObject())->AddComponent<engine::Button>();
    // Both buttons are clicked, one after the other, and just one click may reach the manager.
    popup->GetGameObject()->GetComponentInChildren<engine::Button>()->OnClick.Invoke();
    late->OnClick.Invoke();
    EXPECT_EQ(clicks, 1) << "a button added after creation is not bound";
}

} // namespace
} // namespace tessmark::test
