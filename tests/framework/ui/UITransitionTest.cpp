/*
 * Plays window changes through UI transitions and checks when the old window closes, when the new
 * one opens and what is visible in between. A transition steers the manager with two signals,
 * CloseCurrentWindow and OpenNextWindow; the fixture subscribes to the same signals and notes
 * their times, while the scene records show and hide events that Take hands over and empties. The
 * tests step the app by hand, so the moments are exact to a few frames. The last group draws the
 * scene and compares pixels with colours computed from the layers' alphas.
 */
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Texture.h"
#include "framework/ui/UIM.h"
#include "framework/ui/UITImageWithEmptyCenter.h"
#include "framework/ui/UITTransitionEffect.h"
#include "tests/framework/ui/UiScene.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tessmark::test {
namespace {

using engine::LogLevel;
using Lines = std::vector<std::string>;

// Both helper steps wait on scaled time, the clock that Since and the signal times use, so their
// durations can be compared directly with the expected moments.
engine::Task<void> ScaledWait(double seconds) { co_await engine::Tasks::Delay(seconds, engine::DelayType::Scaled); }

engine::Task<void> FailAfter(double seconds) {
    co_await engine::Tasks::Delay(seconds, engine::DelayType::Scaled);
    throw std::runtime_error("continent record unreadable");
}

// What a transition saw of the panels when its play began.
class ListingTransition : public UITransition {
public:
    std::vector<UIPanel*> Closing, Staying, Opening;

protected:
    // The lists are copied before the signals are executed, because closing and opening change
    // which panels are shown. Nothing is awaited, so the whole window change happens inside the
    // call that starts it and a test can check the result without stepping.
    Task<void> Transition(UIWindow*, UIWindow*, TaskFactory) override {
        Closing = GetClosingPanels();
        Staying = GetStayingPanels();
        Opening = GetOpeningPanels();
        CloseCurrentWindow.Execute();
        OpenNextWindow.Execute();
        return engine::Tasks::CompletedTask();
    }
};

// Executes each signal a set number of times, nothing else.
class SignalTransition : public UITransition {
public:
    int Closes = 0;
    int Opens = 0;

protected:
    // With both counts at 0 the play completes without a signal, which shows what the manager does
    // of its own accord. Counts above 1 show whether it reacts to repeats.
    Task<void> Transition(UIWindow*, UIWindow*, TaskFactory) override {
        for (int i = 0; i < Closes; ++i) CloseCurrentWindow.Execute();
        for (int i = 0; i < Opens; ++i) OpenNextWindow.Execute();
        return engine::Tasks::CompletedTask();
    }
};

// The shared components are put on the root before add runs, so the transition component finds
// them in place. The builder keeps its own copy of add, since it runs after this function has
// returned.
ObjectTemplate TransitionTemplate(std::string name, std::function<void(GameObject&)> add) {
    return {name, [add](GameObject& root) {
                root.AddComponent<engine::RectTransform>()->Stretch();
                root.AddComponent<engine::Canvas>();
                root.AddComponent<engine::CanvasGroup>();
                root.AddComponent<engine::CanvasRenderer>();
                root.AddComponent<engine::GraphicRaycaster>();
                add(root);
            }};
}

class WindowTransitions : public UiScene {
protected:
    // Window A (red, with a window-dependent panel) and window B (blue, with its own), a pop-up
    // in the middle (green), the two game transitions and a listing one; the screen uncovered.
    void Start(std::vector<std::pair<std::string, ObjectTemplate>> extra = {}) {
        // Wraps a window template so that the built window also lists an accompanying panel. The
        // original builder must run first, because it adds the UIWindow that the next line looks
        // up; it is held as a copy, as t.Build itself is being replaced.
        auto listing = [](ObjectTemplate t, TypeKey panel) {
            auto build = t.Build;
            t.Build = [build, panel](GameObject& root) {
                build(root);
                root.GetComponent<UIWindow>()->AddAccompanyingPanel(panel);
            };
            return t;
        };
        // Read from the timings expected below, the three numbers are the moment the old window is
        // gone, the moment the new one starts to appear and the moment it is fully there. With
        // 1.0, 0.5, 1.0 the new window fades in from 0.5 to 1.0 s and is half visible at 0.75 s.
        std::vector<std::pair<std::string, ObjectTemplate>> transitions = {
            {"CrossFade", UITCrossFade::MakeTemplate("CrossFadeTransition")},
            {"CrossFadeWithDelay", UITCrossFade::MakeTemplate("CrossFadeWithDelayTransition", 1.0f, 0.5f, 1.0f)},
            {"HalfClose", UITCrossFade::MakeTemplate("HalfCloseTransition", 0.5f, 0.0f, 1.0f)},
            {"Listing", TransitionTemplate("ListingTransition", [](GameObject& root) { root.AddComponent<ListingTransition>(); })},
        };
        for (auto& e : extra) transitions.push_back(std::move(e));
        StartUI(StartUpConfig({listing(EntityTemplate<WindowA>("WindowA", {.Colour = Color::Red()}), TypeKey::Of<HudPanel>()),
                               listing(EntityTemplate<WindowB>("WindowB", {.Colour = Color::Blue()}), TypeKey::Of<HudPanelB>()),
                               EntityTemplate<WindowC>("WindowC"),
                               EntityTemplate<HudPanel>("Hud", {.Colour = Color::White(), .AnchorMax = {1.0f, 0.1f}}),
                               EntityTemplate<HudPanelB>("HudB", {.Colour = Color::White(), .AnchorMax = {1.0f, 0.1f}}),
                               EntityTemplate<PopupPanel>("Pop", {.Colour = Color::Green(), .AnchorMin = {0.4f, 0.4f},
                                                                  .AnchorMax = {0.6f, 0.6f}})},
                              std::move(transitions)));
        Manager->FadeOut(0.0f).Forget();
        UIM::ShowWindow<WindowA>().Forget();
        Get<PopupPanel>()->Show(false).Forget();
        // Drops the lines recorded during the set-up, so the next Take in a test begins with that
        // test's own actions.
        Take();
    }

    // Notes the moments the transition signals, in seconds of scaled time since the call.
    void WatchSignals(const std::string& key) {
        UITransition* transition = Manager->FindTransition(key);
        ASSERT_NE(transition, nullptr);
        // The clock restarts here, so call this right before the change that is to be timed. The
        // transition must already exist in the manager, and a signal that comes twice overwrites
        // the earlier time.
        _t0 = engine::Time::TimeSinceStart();
        transition->CloseCurrentWindow.Subscribe([this] { CloseAt = engine::Time::TimeSinceStart() - _t0; }).AddTo(_watch);
        transition->OpenNextWindow.Subscribe([this] { OpenAt = engine::Time::TimeSinceStart() - _t0; }).AddTo(_watch);
    }
    double Since() const { return engine::Time::TimeSinceStart() - _t0; }
    // Steps until the task is done; answers the time it took.
    double RunToEnd(const Task<void>& task, double limit = 10.0) {
        while (!task.IsCompleted() && Since() < limit) App.Step();
        // If the task does not finish, the answer is about the limit, and the caller's comparison
        // with the expected end then fails instead of the loop running on.
        return Since();
    }
    static float AlphaOf(const UIEntity* entity) { return entity->CG()->Alpha; }

    void TearDown() override {
        // The subscriptions capture this fixture, so they are dropped before the base class takes
        // the scene down.
        _watch.Clear();
        UiScene::TearDown();
    }

    // -1 means the signal has not come; 0 is a valid time, for a signal given within the call
    // itself.
    double CloseAt = -1.0;
    double OpenAt = -1.0;

private:
    double _t0 = 0.0;
    engine::CompositeDisposable _watch;
};

// Tolerances are counted in frames, since a signal or a task's end can only be noticed on a step.
// Three frames are 0.05 s.
constexpr double kFrame = 1.0 / 60.0;

// The fade-out runs alongside the step, while the fade-in waits for both. With the old window gone
// at 1 s and the step done at 2 s, the new window opens at 2 s and needs one more second. The
// looks at 0.5, 1.5 and 2.5 s fall in the middle of each phase.
TEST_F(WindowTransitions, CrossFadeWithATwoSecondStepClosesAtOneOpensAtTwoAndEndsAtThree) {
    Start();
    WatchSignals("CrossFade");
    Task<void> change = UIM::ShowWindowWithTransition<WindowB>("CrossFade", [] { return ScaledWait(2.0); });
    UITransition* transition = Manager->FindTransition("CrossFade");
    // Checked before any step: the transition must block input from the call on, not from the next
    // frame.
    EXPECT_TRUE(transition->GetCanvas()->IsEnabled());
    EXPECT_TRUE(transition->GetGraphicRaycaster()->IsEnabled());
    App.StepFor(0.5);
    EXPECT_NEAR(AlphaOf(Get<WindowA>()), 0.5f, 0.05f);
    EXPECT_NEAR(AlphaOf(Get<HudPanel>()), 0.5f, 0.05f) << "the departing panel fades with its window";
    App.StepFor(1.0);
    EXPECT_NEAR(CloseAt, 1.0, 3 * kFrame) << "the fade's last step comes one frame after its time";
    EXPECT_TRUE(Hidden(Get<WindowA>()));
    EXPECT_TRUE(Hidden(Get<HudPanel>()));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowA>()) << "the current window changes only when the new one opens";
    App.StepFor(1.0);
    EXPECT_NEAR(OpenAt, 2.0, 2 * kFrame);
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowB>());
    EXPECT_NEAR(AlphaOf(Get<WindowB>()), 0.5f, 0.05f) << "fading in from 0 over the last second";
    EXPECT_NEAR(AlphaOf(Get<HudPanelB>()), 0.5f, 0.05f);
    EXPECT_NEAR(RunToEnd(change), 3.0, 3 * kFrame);
    EXPECT_TRUE(change.IsCompletedSuccessfully());
    EXPECT_EQ(AlphaOf(Get<WindowB>()), 1.0f);
    // The fade took this alpha down to 0. It has to be put back once the window is hidden, or the
    // window would be invisible the next time it is shown without a fade.
    EXPECT_EQ(AlphaOf(Get<WindowA>()), 1.0f) << "ready for its next show";
    EXPECT_FALSE(transition->GetCanvas()->IsEnabled());
    EXPECT_FALSE(transition->GetGraphicRaycaster()->IsEnabled());
    EXPECT_TRUE(Shown(Get<PopupPanel>())) << "a pop-up is left alone";
}

TEST_F(WindowTransitions, CrossFadeSettingsMoveTheSignals) {
    const struct {
        const char* Key;
        double Close, Open, End;
        double AlphaAt;    // a moment to look at
        float NewAlpha;    // the new window's alpha then
    } cases[] = {
        {"CrossFade", 1.0, 0.0, 1.0, 0.5, 0.5f},
        {"CrossFadeWithDelay", 1.0, 0.5, 1.0, 0.75, 0.5f},
        {"HalfClose", 0.5, 0.0, 1.0, 0.25, 0.25f},
    };
    // Each case builds its own UI and destroys it at the end, so no window, alpha or subscription
    // source carries over to the next key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        Start();
        // Left as they were, the times of the case before would pass for signals that did not come
        // this time.
        CloseAt = OpenAt = -1.0;
        WatchSignals(c.Key);
        Task<void> change = UIM::ShowWindowWithTransition<WindowB>(c.Key);
        // At this moment the fade-in is partly done: for HalfClose, 0.25 s into a fade of 1 s
        // gives 0.25, although the old window is already half way through its shorter fade of 0.5
        // s.
        App.StepFor(c.AlphaAt);
        EXPECT_NEAR(AlphaOf(Get<WindowB>()), c.NewAlpha, 0.05f);
        EXPECT_NEAR(RunToEnd(change), c.End, 3 * kFrame);
        EXPECT_NEAR(CloseAt, c.Close, 3 * kFrame);
        EXPECT_NEAR(OpenAt, c.Open, 2 * kFrame);
        EXPECT_EQ(AlphaOf(Get<WindowA>()), 1.0f);
        EXPECT_TRUE(Hidden(Get<WindowA>()));
        EXPECT_TRUE(Shown(Get<WindowB>()));
        // The manager goes at once; the step lets deferred work run and Take discards what the
        // teardown recorded, so that the next Start begins with an empty record.
        engine::Object::DestroyImmediate(Manager->GetGameObject());
        App.Step();
        Take();
    }
}

TEST_F(WindowTransitions, CrossFadeWithNothingToFadeOutSignalsTheCloseAtOnce) {
    // Start would show WindowA, so this test sets up its own UI, in which no window is current.
    StartUI(StartUpConfig({EntityTemplate<WindowA>("WindowA")}, {{"CrossFade", UITCrossFade::MakeTemplate("CrossFadeTransition")}}));
    Manager->FadeOut(0.0f).Forget();
    WatchSignals("CrossFade");
    Task<void> change = UIM::ShowWindowWithTransition<WindowA>("CrossFade");
    // Exactly 0 rather than near it: the signal comes inside the call, before any step can move
    // the clock.
    EXPECT_EQ(CloseAt, 0.0) << "no current window and no departing panel: nothing to wait for";
    EXPECT_NEAR(RunToEnd(change), 1.0, 3 * kFrame);
    EXPECT_NEAR(OpenAt, 0.0, 2 * kFrame);
    EXPECT_TRUE(Shown(Get<WindowA>()));
    EXPECT_EQ(AlphaOf(Get<WindowA>()), 1.0f);
}

TEST_F(WindowTransitions, UnknownKeyLogsAndChangesWindowsPlainly) {
    Start();
    // Without a transition there is nothing to wait for, so the task is already complete when the
    // call returns.
    Task<void> change = Get<WindowB>()->ShowWithTransition("Iris");
    EXPECT_TRUE(change.IsCompletedSuccessfully());
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Transition with key=\"Iris\" not found in UIConfig!"));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowB>());
    EXPECT_TRUE(Hidden(Get<WindowA>()));
}

// A failing step must not leave the transition's blocker over the screen, nor the old window
// invisible while it is still the one shown and taking touches.
TEST_F(WindowTransitions, FailingStepEndsTheTransitionWithItsInputBlockerOffAndTheOldWindowVisible) {
    Start();
    // The raycasts below go through EventSystem::Current(), so the scene needs one.
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    WatchSignals("CrossFade");
    Task<void> change = UIM::ShowWindowWithTransition<WindowB>("CrossFade", [] { return FailAfter(0.5); });
    engine::PointerEventData pointer;
    // A spot that belongs to WindowA alone: the pop-up takes the middle fifth of the screen and
    // the panel the bottom tenth, so neither can be the front hit.
    pointer.Position = {20.0f, 380.0f};
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::Current()->RaycastAll(pointer, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().Object->GetName(), "InputBlocker") << "while it plays, the transition takes the touches";

    // The step fails at 0.5 s and the fade-out would have finished at 1.0 s. Going on to 1.5 s
    // passes both, so a fade still running after the failure would have hidden the old window and
    // set CloseAt by now.
    App.StepFor(1.5);
    ASSERT_TRUE(change.IsFaulted());
    EXPECT_THROW(change.GetResult(), std::runtime_error);
    UITransition* transition = Manager->FindTransition("CrossFade");
    EXPECT_FALSE(transition->GetCanvas()->IsEnabled());
    EXPECT_FALSE(transition->GetGraphicRaycaster()->IsEnabled());
    EXPECT_EQ(CloseAt, -1.0) << "the abandoned fade does not hide the old window later";
    EXPECT_EQ(OpenAt, -1.0);
    EXPECT_TRUE(Shown(Get<WindowA>()));
    EXPECT_EQ(AlphaOf(Get<WindowA>()), 1.0f);
    EXPECT_EQ(AlphaOf(Get<HudPanel>()), 1.0f);
    EXPECT_TRUE(Hidden(Get<WindowB>()));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowA>());
    hits.clear();
    engine::EventSystem::Current()->RaycastAll(pointer, hits);
    ASSERT_FALSE(hits.empty());
    // The front hit is a child of the window, hence the second check on its parent.
    EXPECT_EQ(hits.front().Object->GetName(), "Face");
    EXPECT_EQ(hits.front().Object->GetParent()->GetName(), "WindowA") << "the old window takes touches again";
}

TEST_F(WindowTransitions, TransitionPanelListsFollowTheShownDependentPanelsAndTheNextWindowsList) {
    Start();
    auto* listing = dynamic_cast<ListingTransition*>(Manager->FindTransition("Listing"));
    ASSERT_NE(listing, nullptr);

    // From A (its panel shown) to B: A's panel closes, B's opens. Closing hides without
    // animations; opening shows the new window's panels, then the window, with animations.
    UIM::ShowWindowWithTransition<WindowB>("Listing").Forget();
    // The comparison is on the complete record, so an extra, missing or reordered event fails it.
    // ListingTransition finishes inside the call, which is why no step is needed before Take.
    EXPECT_EQ(Take(), (Lines{"WindowA.OnHideBegin", "cmd.HideBegin WindowA", "WindowA.IsOpen=false", "WindowA.OnHideEnd",
                             "cmd.HideEnd WindowA", "Hud.OnHideBegin", "cmd.HideBegin Hud", "Hud.IsOpen=false", "Hud.OnHideEnd",
                             "cmd.HideEnd Hud", "HudB.OnShowBegin", "cmd.ShowBegin HudB", "HudB.IsOpen=true",
                             "HudB.ShowAnimation", "HudB.OnShowEnd", "cmd.ShowEnd HudB", "WindowB.OnShowBegin",
                             "cmd.ShowBegin WindowB", "WindowB.IsOpen=true", "WindowB.ShowAnimation", "WindowB.OnShowEnd",
                             "cmd.ShowEnd WindowB"}));
    EXPECT_EQ(listing->Closing, (std::vector<UIPanel*>{Get<HudPanel>()}));
    EXPECT_TRUE(listing->Staying.empty());
    EXPECT_EQ(listing->Opening, (std::vector<UIPanel*>{Get<HudPanelB>()}));
    EXPECT_TRUE(Shown(Get<HudPanelB>()));
    EXPECT_TRUE(Hidden(Get<HudPanel>()));

    // From B to B again: its panel is shown and listed, so it stays and does not open.
    UIM::ShowWindowWithTransition<WindowB>("Listing").Forget();
    // These lists are those of the second play, as the transition overwrites its copies each time.
    // The same panel moves from Opening to Staying because it is now already shown.
    EXPECT_TRUE(listing->Closing.empty());
    EXPECT_EQ(listing->Staying, (std::vector<UIPanel*>{Get<HudPanelB>()}));
    EXPECT_TRUE(listing->Opening.empty());

    // To a window without accompanying panels: every shown dependent panel closes.
    UIM::ShowWindowWithTransition<WindowC>("Listing").Forget();
    EXPECT_EQ(listing->Closing, (std::vector<UIPanel*>{Get<HudPanelB>()}));
    EXPECT_TRUE(listing->Opening.empty());
    EXPECT_TRUE(Hidden(Get<HudPanelB>()));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowC>());
}

TEST_F(WindowTransitions, ManagerActsOnTheFirstOfEachSignalOnlyAndNothingWithoutThem) {
    Start({{"Signals", TransitionTemplate("SignalTransition", [](GameObject& root) { root.AddComponent<SignalTransition>(); })}});
    auto* signals = dynamic_cast<SignalTransition*>(Manager->FindTransition("Signals"));
    ASSERT_NE(signals, nullptr);

    // Both counts are still 0 here, so the play ends without a single signal.
    UIM::ShowWindowWithTransition<WindowB>("Signals").Forget();
    EXPECT_TRUE(Shown(Get<WindowA>())) << "never told to close: the old window stays";
    EXPECT_TRUE(Hidden(Get<WindowB>())) << "never told to open: nothing opens";
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowA>());

    signals->Closes = signals->Opens = 3;
    // Empties the record, so the counts below cover just the play with three signals of each kind.
    Take();
    UIM::ShowWindowWithTransition<WindowB>("Signals").Forget();
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowA.OnHideBegin"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowB.OnShowBegin"), 1);
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowB>());

    signals->Closes = signals->Opens = 0;
    // ShowTransition has no target window, so the transition gets the current window as both the
    // old and the new one.
    Task<void> over = Manager->ShowTransition("Signals");
    EXPECT_TRUE(over.IsCompletedSuccessfully());
    EXPECT_EQ(signals->CurrentWindow(), Get<WindowB>()) << "played over the current window, which stays";
    EXPECT_EQ(signals->NextWindow(), Get<WindowB>());
    signals->Closes = signals->Opens = 1;
    UIM::ShowWindowWithTransition<WindowA>("Signals").Forget();
    Take();
    signals->Closes = signals->Opens = 1;
    // Given by hand after the play is over. Were the manager still subscribed, WindowB or WindowA
    // would record a hide.
    Manager->FindTransition("Signals")->CloseCurrentWindow.Execute();
    EXPECT_TRUE(Take().empty()) << "the reactions end with the play";
}

TEST_F(WindowTransitions, EffectTransitionLastsItsTwoMovementsAndAPausableCoveredWait) {
    // The image is passed to the effect through Setup while the template is built, so the
    // transition is complete before it is first played.
    Start({{"Effect", TransitionTemplate("EffectTransition", [](GameObject& root) {
                GameObject* image = GameObject::Create("Cover", &root);
                image->AddComponent<engine::RectTransform>()->Stretch();
                root.AddComponent<UITTransitionEffect>()->Setup(image->AddComponent<engine::Image>());
            })}});
    WatchSignals("Effect");
    auto* effect = dynamic_cast<UITTransitionEffect*>(Manager->FindTransition("Effect"));
    Task<void> change = UIM::ShowWindowWithTransition<WindowB>("Effect");
    // Half way through the first movement of 0.3 s. The next look, at 0.35 s, falls in the covered
    // wait, where the factor rests at 1 and both signals have been given.
    App.StepFor(0.15);
    EXPECT_NEAR(effect->EffectFactor(), 0.5f, 0.06f);
    App.StepFor(0.2);
    EXPECT_EQ(effect->EffectFactor(), 1.0f);
    EXPECT_NEAR(CloseAt, 0.3, 2 * kFrame);
    EXPECT_NEAR(OpenAt, 0.3, 2 * kFrame);
    engine::Time::SetTimeScale(0.0f);
    App.StepFor(1.0);
    EXPECT_FALSE(change.IsCompleted()) << "the covered wait is on scaled time";
    // The scale must be back before RunToEnd, whose limit counts scaled time and would not be
    // reached while it stands still. The paused second is not part of the 0.8 s for the same
    // reason.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(RunToEnd(change), 0.8, 4 * kFrame);
    EXPECT_EQ(effect->EffectFactor(), 0.0f);
}

TEST_F(WindowTransitions, IrisKeepsItsCoverWhileTheStepRunsAndAtLeastItsHiddenTime) {
    // Filled in by the builder through references, so they can be read once Start has built the
    // transition.
    GameObject* cover = nullptr;
    engine::RectTransform* iris = nullptr;
    Start({{"Iris", TransitionTemplate("IrisTransition", [&cover, &iris](GameObject& root) {
                GameObject* ring = GameObject::Create("Iris", &root);
                iris = ring->AddComponent<engine::RectTransform>();
                ring->AddComponent<engine::Image>();
                cover = GameObject::Create("Cover", &root);
                cover->AddComponent<engine::RectTransform>()->Stretch();
                cover->AddComponent<engine::Image>()->SetColor(Color::Black());
                root.AddComponent<UITImageWithEmptyCenter>()->Setup(iris, cover, 0.0f, 4.0f, 0.25f, 0.5f);
            })}});
    WatchSignals("Iris");
    // The step starts when the screen is covered, at 0.25 s, and so ends at 1.25 s; the opening
    // movement of 0.25 s brings the end to 1.5 s.
    Task<void> change = UIM::ShowWindowWithTransition<WindowB>("Iris", [] { return ScaledWait(1.0); });
    EXPECT_FALSE(cover->IsActiveSelf());
    App.StepFor(0.3);
    EXPECT_TRUE(cover->IsActiveSelf());
    EXPECT_EQ(iris->GetGameObject()->GetTransform()->GetLocalScale().x, 4.0f);
    // Now at 1.2 s. The hidden time of 0.5 s alone would have ended at 0.75 s, so it is the step
    // that still holds the cover. The next look, at 1.3 s, is just past the step's end.
    App.StepFor(0.9);
    EXPECT_TRUE(cover->IsActiveSelf()) << "the step still runs";
    App.StepFor(0.1);
    EXPECT_FALSE(cover->IsActiveSelf());
    EXPECT_NEAR(RunToEnd(change), 1.5, 4 * kFrame);
    EXPECT_EQ(iris->GetGameObject()->GetTransform()->GetLocalScale().x, 0.0f);
    EXPECT_NEAR(CloseAt, 0.25, 2 * kFrame);
}

// ---------------------------------------------------------------- drawn for real

class WindowTransitionPixels : public WindowTransitions {
protected:
    engine::Color32 Pixel(const std::shared_ptr<engine::Texture>& shot, int x, int y) {
        // Callers count y from the bottom, as the anchors do, while the loaded picture is read
        // from the other end: y 0 becomes kHeight - 1.
        return shot->GetPixel(x, engine::test::UiFixture::kHeight - 1 - y);
    }
};

TEST_F(WindowTransitionPixels, ScreenshotShowsTheCrossFadeInProgressUnderThePopUp) {
    Start();
    Task<void> change = UIM::ShowWindowWithTransition<WindowB>("CrossFadeWithDelay");
    App.StepFor(0.75);
    // Now the old window is at alpha 0.25 and the new one at 0.5.
    const std::filesystem::path file = App.DataFolder() / "crossfade.png";
    // The request is served by the next step, which draws the frame, so the file can be checked
    // only after it.
    Device.RequestScreenshot(file);
    App.Step();
    ASSERT_TRUE(std::filesystem::exists(file));
    // Optional copy for looking at the picture by eye. The folder named by the variable must
    // exist, since copy_file throws when it cannot write there.
    if (const char* keep = std::getenv("TESSMARK_KEEP_SHOTS"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "crossfade.png",
                                   std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    // Read after the step that drew the shot, because that step moved the fades on by a frame:
    // about 0.017 for the old window and 0.033 for the new one, which fades twice as fast.
    const float oldAlpha = AlphaOf(Get<WindowA>());
    const float newAlpha = AlphaOf(Get<WindowB>());
    EXPECT_NEAR(oldAlpha, 0.22f, 0.05f);
    EXPECT_NEAR(newAlpha, 0.52f, 0.05f);
    // Each layer blends over what lies below: red at the old alpha over black, then blue at the
    // new alpha; at the bottom the two white panels follow, the departing one first.
    auto over = [](Color below, Color colour, float alpha) { return Color::Lerp(below, colour, alpha); };
    // With alphas of 0.25 and 0.5, red over black gives (0.25, 0, 0) and blue over that (0.125, 0,
    // 0.5), about (32, 0, 128) in bytes.
    const Color windows = over(over(Color::Black(), Color::Red(), oldAlpha), Color::Blue(), newAlpha);
    // Carrying the example on, white at 0.25 gives (0.344, 0.25, 0.625) and white at 0.5 then
    // (0.672, 0.625, 0.813), about (171, 159, 207).
    const Color panels = over(over(windows, Color::White(), oldAlpha), Color::White(), newAlpha);
    EXPECT_TRUE(engine::test::Near(Pixel(shot, 20, 300), windows.ToColor32(), 8)) << Pixel(shot, 20, 300);
    EXPECT_TRUE(engine::test::Near(Pixel(shot, 100, 10), panels.ToColor32(), 8)) << Pixel(shot, 100, 10);
    EXPECT_TRUE(engine::test::Near(Pixel(shot, 100, 200), {0, 255, 0, 255}, 6)) << "the pop-up above stays whole";
    // WatchSignals was not called here, so the time limit counts from 0. The extra step draws the
    // finished state, in which blue is opaque.
    RunToEnd(change);
    App.Step();
    EXPECT_TRUE(engine::test::Near(At(20, 300), {0, 0, 255, 255}, 4));
}

TEST_F(WindowTransitionPixels, FadeImageCoversEveryLayerInItsColourAtItsLevel) {
    UIManagerSettings settings;
    // The alpha of 0 has no effect on the cover: the first check expects it opaque, so its level
    // is kept apart from this colour. The screen is left covered on purpose, with no FadeOut after
    // the start.
    settings.StartFadeColor = Color{1.0f, 1.0f, 0.0f, 0.0f};
    StartUI(StartUpConfig({EntityTemplate<WindowA>("WindowA", {.Colour = Color::Red()}),
                           EntityTemplate<TopMostPanel>("TopMost", {.Colour = Color::Green()})}),
            settings);
    UIM::ShowWindow<WindowA>().Forget();
    Get<TopMostPanel>()->Show(false).Forget();
    App.Step();
    EXPECT_TRUE(engine::test::Near(At(50, 50), {255, 255, 0, 255})) << "the start colour, opaque, over everything";
    Manager->FadeTo(0.5f, 0.0f).Forget();
    App.Step();
    // Half yellow over the green panel: red is 0.5 * 255, about 128, and green is 255 in both
    // layers, so it stays whole.
    EXPECT_TRUE(engine::test::Near(At(50, 50), {128, 255, 0, 255}, 4)) << At(50, 50);
}

TEST_F(WindowTransitionPixels, LayersDrawInOrderWhateverTheOrderOfShowing) {
    // Each box reaches from its own corner to the top right one, so the boxes are nested and a
    // higher layer starts further in. On the diagonal, each stretch between two corners shows the
    // highest layer that has begun there.
    auto box = [](Color colour, float from) { return EntitySpec{.Colour = colour, .AnchorMin = {from, from}, .AnchorMax = {1.0f, 1.0f}}; };
    StartUI(StartUpConfig({EntityTemplate<TopMostPanel>("TopMost", box(Color::White(), 0.6f)),
                           EntityTemplate<OnTopPanel>("OnTop", box(Color{1, 0, 1, 1}, 0.5f)),
                           EntityTemplate<PopupPanel>("Pop", box(Color::Blue(), 0.4f)),
                           EntityTemplate<HudPanel>("Hud", box(Color::Green(), 0.3f)),
                           EntityTemplate<WindowA>("WindowA", box(Color::Red(), 0.2f)),
                           EntityTemplate<UnderPanel>("Under", box(Color{1, 1, 0, 1}, 0.0f))}));
    Manager->FadeOut(0.0f).Forget();
    // The window first: opening it would hide the window-dependent panel.
    for (UIEntity* e : std::initializer_list<UIEntity*>{Get<WindowA>(), Get<TopMostPanel>(), Get<OnTopPanel>(), Get<PopupPanel>(),
                                                         Get<HudPanel>(), Get<UnderPanel>()})
        e->Show(false).Forget();
    // The under panel was shown last and covers the whole screen, so if the order of showing
    // counted, every probe would be yellow.
    App.Step();
    const struct {
        float Fraction;
        engine::Color32 Expected;
    } probes[] = {{0.1f, {255, 255, 0, 255}}, {0.25f, {255, 0, 0, 255}}, {0.35f, {0, 255, 0, 255}},
                  {0.45f, {0, 0, 255, 255}},  {0.55f, {255, 0, 255, 255}}, {0.8f, {255, 255, 255, 255}}};
    // The fractions scale a screen of 200 by 400: 0.25 looks at (50, 100), past the window's
    // corner at 0.2 but before the panel's at 0.3, and expects red.
    for (const auto& p : probes)
        EXPECT_TRUE(engine::test::Near(At(200 * p.Fraction, 400 * p.Fraction), p.Expected))
            << p.Fraction << ": " << At(200 * p.Fraction, 400 * p.Fraction);
}

} // namespace
} // namespace tessmark::test
