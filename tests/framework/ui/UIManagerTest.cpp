/*
 * Runs a whole UI manager in simulated frames and checks how it creates entities and transitions,
 * changes windows, shows panels and fades the screen. The creation tests follow entities from
 * their template through the creation hooks to registration, which is when lookups and waiting
 * callers find them. The show tests share StartWindows, which sets up two windows with overlapping
 * panel lists, and compare the recorded lines with the window stack and the shown panels. Calls go
 * either to the manager directly or through the static UIM functions, which need a manager to
 * exist.
 */
#include "framework/ui/UIM.h"
#include "tests/framework/ui/UiScene.h"

namespace tessmark::test {
namespace {

using engine::LogLevel;
using Lines = std::vector<std::string>;

// Returns the names in sibling order. For the layers under the manager this is also the order of
// drawing, with the last child on top.
std::vector<std::string> ChildNames(const GameObject* object) {
    std::vector<std::string> names;
    for (const auto& child : object->GetChildren()) names.push_back(child->GetName());
    return names;
}

// Stores the result of a task once it finishes, so a test can tell a wait that is still open (no
// value) from one that ended with a null entity. The output is held by reference and has to
// outlive the coroutine; the task is taken by value and lives in the coroutine's frame.
template <class T>
Task<void> Capture(Task<T> task, std::optional<T>& out) {
    out = co_await task;
}

using UIManagerCreation = UiScene;

TEST_F(UIManagerCreation, LayersLieBetweenTheDefaultParentAndTheFadeImageInDrawOrderAndTheScreenStartsCovered) {
    StartUI(StartUpConfig({}));
    EXPECT_EQ(ChildNames(Manager->GetGameObject()),
              (Lines{"DefaultParent", "UnderWindowPanels", "Windows", "DefaultPanels", "PopUpPanels", "OnTopPanels", "Transitions",
                     "OnTopOfEverythingPanels", "FadeImage"}));
    // Nothing lifts the cover on its own in this test: the level stays at 1 and input stays
    // blocked until somebody asks for a fade.
    EXPECT_EQ(Manager->FadeLevel(), 1.0f);
    EXPECT_TRUE(Manager->FadeCatchesInput());
}

TEST_F(UIManagerCreation, EachKindLandsInItsLayerAndAnEntityWithoutOneStaysUnderTheDefaultParent) {
    StartUI(StartUpConfig({EntityTemplate<UnderPanel>("Under"), EntityTemplate<WindowA>("WindowA"),
                           EntityTemplate<DefaultPanel>("Default"), EntityTemplate<HudPanel>("Hud"),
                           EntityTemplate<SelfPanel>("Self"), EntityTemplate<PopupPanel>("Pop"),
                           EntityTemplate<OnTopPanel>("OnTop"), EntityTemplate<TopMostPanel>("TopMost"),
                           EntityTemplate<StrayEntity>("Stray")},
                          {{"CrossFade", UITCrossFade::MakeTemplate("CrossFadeTransition")}}));
    // Three classes share DefaultPanels: a window-dependent panel such as HudPanel gets no layer
    // of its own. StrayEntity fits no layer, yet it is still registered and can be looked up.
    const struct {
        const UIEntity* Entity;
        const char* Layer;
    } cases[] = {
        {Get<UnderPanel>(), "UnderWindowPanels"}, {Get<WindowA>(), "Windows"},      {Get<DefaultPanel>(), "DefaultPanels"},
        {Get<HudPanel>(), "DefaultPanels"},       {Get<SelfPanel>(), "DefaultPanels"}, {Get<PopupPanel>(), "PopUpPanels"},
        {Get<OnTopPanel>(), "OnTopPanels"},       {Get<TopMostPanel>(), "OnTopOfEverythingPanels"},
        {Get<StrayEntity>(), "DefaultParent"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.Entity, nullptr) << c.Layer;
        EXPECT_EQ(c.Entity->GetGameObject()->GetParent()->GetName(), c.Layer) << NameOf(c.Entity);
        EXPECT_TRUE(Hidden(c.Entity)) << NameOf(c.Entity);
    }
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Couldnt find hierarchy object for entity of type"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, " EntityName: Stray"));
    UITransition* transition = Manager->FindTransition("CrossFade");
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->GetGameObject()->GetParent()->GetName(), "Transitions");
    // With the canvas and the raycaster both off, a waiting transition neither draws nor takes
    // clicks, although its layer lies above the windows.
    EXPECT_FALSE(transition->GetCanvas()->IsEnabled());
    EXPECT_FALSE(transition->GetGraphicRaycaster()->IsEnabled());
}

TEST_F(UIManagerCreation, WithoutStartUpEntriesTheFirstEntityComesAtOnceAndThenOnePerFrame) {
    UIConfig config;
    // No entry asks to be loaded at start-up. The last one has an empty template and must be
    // passed over without an error.
    config.UIEntities = {{EntityTemplate<WindowA>("WindowA")}, {EntityTemplate<WindowB>("WindowB")},
                         {EntityTemplate<WindowC>("WindowC")}, {ObjectTemplate{}}};
    StartUI(std::move(config));
    EXPECT_NE(Get<WindowA>(), nullptr);
    EXPECT_EQ(Get<WindowB>(), nullptr);
    // One step brings exactly one more entity: B after the first, C after the second.
    App.Step();
    EXPECT_NE(Get<WindowB>(), nullptr);
    EXPECT_EQ(Get<WindowC>(), nullptr);
    App.Step();
    EXPECT_NE(Get<WindowC>(), nullptr);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u) << "an entry without a template is skipped";
}

TEST_F(UIManagerCreation, StartUpEntriesComeFirstAndTheOthersFollowOnePerFrameAfterAYield) {
    UIConfig config;
    // WindowB is second in the list but marked for start-up, so it overtakes WindowA, which has to
    // wait for the next frame.
    config.UIEntities = {{EntityTemplate<WindowA>("WindowA")}, {EntityTemplate<WindowB>("WindowB"), true}};
    StartUI(std::move(config));
    EXPECT_NE(Get<WindowB>(), nullptr);
    EXPECT_EQ(Get<WindowA>(), nullptr);
    App.Step();
    EXPECT_NE(Get<WindowA>(), nullptr);
}

// Counts the components of its kind that woke up.
class WakeCounter : public engine::Component {
public:
    // The count is static because no instance is left to ask once a template has been rejected. It
    // lasts as long as the program, so a test sets it to zero before use.
    static inline int Awakened = 0;
    void Awake() override { ++Awakened; }
};

TEST_F(UIManagerCreation, TemplateWithoutItsRootComponentCreatesNothingAndWakesNothing) {
    auto stray = [](std::string name) {
        return ObjectTemplate{name, [](GameObject& root) {
                              root.AddComponent<engine::RectTransform>();
                              root.AddComponent<WakeCounter>();
                          }};
    };
    WakeCounter::Awakened = 0;
    StartUI(StartUpConfig({stray("NotAnEntity")}, {{"CrossFade", stray("NotATransition")}}));
    // The builder puts a counter on the root, so an object that was woken before the check for its
    // root component would show up here.
    EXPECT_EQ(WakeCounter::Awakened, 0);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "NotAnEntity has no UIEntity on its root"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "NotATransition has no UITransition on its root"));
    EXPECT_TRUE(Manager->DefaultEntitiesParent()->GetChildren().empty());
    EXPECT_EQ(Manager->FindTransition("CrossFade"), nullptr);
    EXPECT_EQ(engine::FindGameObject("NotAnEntity"), nullptr);
}

TEST_F(UIManagerCreation, WithoutAConfigurationTheManagerLogsAndRemovesItself) {
    GameObject* ui = GameObject::Create("UI");
    // The manager is added by hand and gets no config, unlike in the tests that go through
    // StartUI.
    ui->AddComponent<UIManager>();
    App.Step();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "UIConfig should be stated!"));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Self destructed."));
    EXPECT_EQ(ui->GetComponent<UIManager>(), nullptr);
    EXPECT_TRUE(ui->GetChildren().empty()) << "no layer was made";
    // A manager that removes itself must not stay behind in the registry, or later lookups would
    // get a dead object.
    EXPECT_EQ(Managers::Resolve<UIManager>(), nullptr);
}

TEST_F(UIManagerCreation, ResolveFindsOnlyTheConcreteClass) {
    StartUI(StartUpConfig({EntityTemplate<PopupPanel>("Pop")}));
    EXPECT_NE(Manager->ResolveUIEntity<PopupPanel>(), nullptr);
    // Lookup goes by the exact class of the entity. PopupPanel is registered, and asking for one
    // of its base classes gives null instead of the derived object.
    EXPECT_EQ(Manager->ResolveUIEntity<UIPanel>(), nullptr);
    EXPECT_EQ(Manager->ResolveUIEntity<UIPopUpPanel>(), nullptr);
    EXPECT_EQ(UIM::ResolveUIEntity<PopupPanel>(), Get<PopupPanel>());
}

// Both entries arrive while the first one's creation hooks still run: the second must be refused
// too, or two instances of one class would end up registered one after the other.
TEST_F(UIManagerCreation, SecondInstanceOfAClassIsRefusedAlsoWhileTheFirstIsStillBeingCreated) {
    const struct {
        const char* What;
        bool StartUp;
    } cases[] = {{"both at start-up, in one step", true}, {"one frame apart", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        UIConfig config;
        // Both templates build a WindowA under different names, and their creation hooks take
        // three frames. The second therefore arrives while the first is not yet registered, in the
        // same step or one frame later.
        config.UIEntities = {{EntityTemplate<WindowA>("First", {.CreationFrames = 3}), c.StartUp},
                             {EntityTemplate<WindowA>("Second", {.CreationFrames = 3}), c.StartUp}};
        StartUI(std::move(config));
        // Five frames are enough for three frames of hooks, also for an entry that starts one
        // frame late.
        App.StepFrames(5);
        WindowA* registered = Get<WindowA>();
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(NameOf(registered), "First");
        EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u);
        EXPECT_TRUE(App.HasLog(LogLevel::Error, "Another instance of this entity is already registered."));
        EXPECT_EQ(engine::FindGameObject("Second"), nullptr) << "the second object is destroyed";
        Lines lines = Take();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Second.OnCreation"), 0) << "refused before its creation hooks";
        // The next case needs a scene without a manager and an empty log, as it again expects
        // exactly one error.
        engine::Object::DestroyImmediate(Manager->GetGameObject());
        App.Step();
        App.ClearLogs();
    }
}

TEST_F(UIManagerCreation, WaitForALaterEntityCompletesInTheFrameOfItsRegistrationNotOfItsCreation) {
    UIConfig config;
    // WindowB is not a start-up entry, so it is instantiated in the first step. Its two frames of
    // creation then delay the registration to the third step, and the wait must end there.
    config.UIEntities = {{EntityTemplate<WindowA>("WindowA"), true}, {EntityTemplate<WindowB>("WindowB", {.CreationFrames = 2})}};
    StartUI(std::move(config));
    std::optional<WindowB*> found;
    Capture(Manager->ResolveUIEntityAsync<WindowB>(), found).Forget();
    App.Step();
    // The object already exists at this point, yet the wait goes on: an entity whose creation
    // hooks still run is not handed out.
    ASSERT_NE(engine::FindGameObject("WindowB"), nullptr) << "instantiated";
    EXPECT_FALSE(found.has_value());
    App.Step();
    EXPECT_FALSE(found.has_value());
    App.Step();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, Get<WindowB>());
    EXPECT_NE(*found, nullptr);
}

TEST_F(UIManagerCreation, WaitForAnEntityThatNeverComesTimesOutAfterThirtySecondsOfRealTimeEvenWhilePaused) {
    StartUI(StartUpConfig({}));
    engine::Time::SetTimeScale(0.0f);
    std::optional<WindowC*> found;
    Capture(UIM::ResolveUIEntityAsync<WindowC>(), found).Forget();
    // The real clock moves by itself, and the step that follows passes no game time. Together with
    // the time scale of 0 this leaves real time as the one thing that can end the wait.
    App.AdvanceRealTime(29.9);
    App.Step(0.0);
    EXPECT_FALSE(found.has_value());
    // 29.9 s plus 0.2 s makes 30.1 s, just past the limit of thirty seconds.
    App.AdvanceRealTime(0.2);
    App.Step(0.0);
    ASSERT_TRUE(found.has_value());
    // A timeout ends the wait with a null result and one logged error, so a caller has to check
    // for null.
    EXPECT_EQ(*found, nullptr);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Awaiting for UI Entity ("));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, ") registration timed out!"));
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIManagerCreation, ShowingAPanelThatIsNotYetRegisteredWaitsForIt) {
    UIConfig config;
    config.UIEntities = {{EntityTemplate<WindowA>("WindowA"), true}, {EntityTemplate<PopupPanel>("Pop")}};
    StartUI(std::move(config));
    // The pop-up is not a start-up entry and comes one frame later, so the call has nothing to
    // show yet and stays pending instead of failing.
    Task<void> show = UIM::ShowPanel<PopupPanel>(false);
    EXPECT_FALSE(show.IsCompleted());
    App.Step();
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_TRUE(Shown(Get<PopupPanel>()));
}

TEST_F(UIManagerCreation, FacadeWithoutAManagerLogsItsOwnErrorForTheImmediateCalls) {
    EXPECT_EQ(UIM::ResolveUIEntity<WindowA>(), nullptr);
    UIM::SetFadeColor(Color::Red());
    // One error for each of the two calls; neither waits for a manager to appear.
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 2u);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[MUI]: Action failed. UI Manager is not initialized yet."));
}

// ---------------------------------------------------------------- panels and windows

class UIManagerShows : public UiScene {
protected:
    // Two windows, each with its own window-dependent panel; B also lists the shared one.
    void StartWindows(bool withTransitions = false) {
        ObjectTemplate a = EntityTemplate<WindowA>("WindowA", {.Colour = Color::Red()});
        ObjectTemplate b = EntityTemplate<WindowB>("WindowB", {.Colour = Color::Blue()});
        // Returns a copy of the template whose builder also fills the window's panel list. The
        // copied original builder runs first, since it creates the UIWindow that the panels are
        // added to.
        auto withPanels = [](ObjectTemplate t, std::vector<TypeKey> panels) {
            auto build = t.Build;
            t.Build = [build, panels](GameObject& root) {
                build(root);
                for (const TypeKey& panel : panels) root.GetComponent<UIWindow>()->AddAccompanyingPanel(panel);
            };
            return t;
        };
        std::vector<std::pair<std::string, ObjectTemplate>> transitions;
        if (withTransitions) {
            transitions = {{"CrossFade", UITCrossFade::MakeTemplate("CrossFadeTransition")},
                           {"CrossFadeWithDelay", UITCrossFade::MakeTemplate("CrossFadeWithDelayTransition", 1.0f, 0.5f, 1.0f)}};
        }
        // A lists Hud and Self, B lists HudB and Self. Hud and HudB depend on their window, while
        // Self is shared and does not, so a change from A to B has one panel to hide, one to show
        // and one to leave alone.
        StartUI(StartUpConfig({withPanels(a, {TypeKey::Of<HudPanel>(), TypeKey::Of<SelfPanel>()}),
                               withPanels(b, {TypeKey::Of<HudPanelB>(), TypeKey::Of<SelfPanel>()}),
                               EntityTemplate<HudPanel>("Hud", {.AnchorMax = {1.0f, 0.1f}}),
                               EntityTemplate<HudPanelB>("HudB", {.AnchorMax = {1.0f, 0.1f}}),
                               EntityTemplate<SelfPanel>("Self", {.AnchorMax = {0.1f, 0.1f}}),
                               EntityTemplate<PopupPanel>("Pop", {.Colour = Color::Green(), .AnchorMin = {0.25f, 0.25f},
                                                                  .AnchorMax = {0.75f, 0.75f}}),
                               EntityTemplate<PopupPanelB>("PopB")},
                              std::move(transitions)));
        Take();
    }
};

TEST_F(UIManagerShows, FirstWindowShowsItsAccompanyingPanelsInListOrderThenOpens) {
    StartWindows();
    Task<void> show = UIM::ShowWindow<WindowA>();
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    // The panels open one after the other in the order they were added, and each has finished
    // before the next begins. The window itself comes last.
    EXPECT_EQ(Take(), (Lines{"Hud.OnShowBegin", "cmd.ShowBegin Hud", "Hud.IsOpen=true", "Hud.ShowAnimation", "Hud.OnShowEnd",
                             "cmd.ShowEnd Hud", "Self.OnShowBegin", "cmd.ShowBegin Self", "Self.IsOpen=true", "Self.ShowAnimation",
                             "Self.OnShowEnd", "cmd.ShowEnd Self", "WindowA.OnShowBegin", "cmd.ShowBegin WindowA",
                             "WindowA.IsOpen=true", "WindowA.ShowAnimation", "WindowA.OnShowEnd", "cmd.ShowEnd WindowA"}));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowA>());
    EXPECT_EQ(Manager->ShowedPanels(), (std::vector<UIPanel*>{Get<HudPanel>(), Get<SelfPanel>()}));
}

TEST_F(UIManagerShows, WindowChangeHidesTheOldWindowThenItsUnlistedDependentPanelsThenOpensTheNewOne) {
    StartWindows();
    UIM::ShowWindow<WindowA>().Forget();
    // This pop-up is on neither window's list. It is opened to show that a window change does not
    // touch panels that do not depend on a window.
    Get<PopupPanel>()->Show(false).Forget();
    Take();
    UIM::ShowWindow<WindowB>().Forget();
    // Everything of the old window ends before anything of the new one begins: window A, then Hud,
    // which B does not list, then HudB and finally window B. Self has no line at all.
    EXPECT_EQ(Take(), (Lines{"WindowA.OnHideBegin", "cmd.HideBegin WindowA", "WindowA.IsOpen=false", "WindowA.HideAnimation",
                             "WindowA.OnHideEnd", "cmd.HideEnd WindowA", "Hud.OnHideBegin", "cmd.HideBegin Hud",
                             "Hud.IsOpen=false", "Hud.HideAnimation", "Hud.OnHideEnd", "cmd.HideEnd Hud", "HudB.OnShowBegin",
                             "cmd.ShowBegin HudB", "HudB.IsOpen=true", "HudB.ShowAnimation", "HudB.OnShowEnd", "cmd.ShowEnd HudB",
                             "WindowB.OnShowBegin", "cmd.ShowBegin WindowB", "WindowB.IsOpen=true", "WindowB.ShowAnimation",
                             "WindowB.OnShowEnd", "cmd.ShowEnd WindowB"}))
        << "the shared panel stays shown and is not shown again; the pop-up is left alone";
    EXPECT_TRUE(Shown(Get<SelfPanel>()));
    EXPECT_TRUE(Shown(Get<PopupPanel>()));
    EXPECT_TRUE(Hidden(Get<WindowA>()));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowB>());
}

TEST_F(UIManagerShows, WindowChangeWithoutAnimationStillOpensTheNewWindowWithItsAnimations) {
    ObjectTemplate a = EntityTemplate<WindowA>("WindowA", {.Open = {{0.5f}}, .Close = {{0.5f}}});
    ObjectTemplate b = EntityTemplate<WindowB>("WindowB", {.Open = {{0.5f}}, .Close = {{0.5f}}});
    StartUI(StartUpConfig({a, b}));
    Manager->ShowWindow(Get<WindowA>(), false).Forget();
    App.StepFor(0.6);
    Take();
    // The argument false concerns the closing of the old window. B's open animation plays
    // regardless, so the task stays pending for its 0.5 s.
    Task<void> change = Manager->ShowWindow<WindowB>(false);
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowA.close0.Play"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowB.open0.Play"), 1);
    EXPECT_TRUE(Hidden(Get<WindowA>()));
    App.StepFor(0.6);
    EXPECT_TRUE(change.IsCompletedSuccessfully());
}

TEST_F(UIManagerShows, EveryWindowShowPushesAndHidingTheTopBringsBackTheOneBelowWithoutPushingIt) {
    StartWindows();
    for (int round = 0; round < 2; ++round) {
        // A window that is already on the stack is pushed again, so two rounds leave A, B, A, B.
        UIM::ShowWindow<WindowA>().Forget();
        UIM::ShowWindow<WindowB>().Forget();
    }
    EXPECT_EQ(Manager->WindowsStack(), (std::vector<UIWindow*>{Get<WindowA>(), Get<WindowB>(), Get<WindowA>(), Get<WindowB>()}))
        << "the stack holds every show in order; window changes never pop";
    Take();
    // Hiding the top window by its own method goes through the manager: B is popped and the A
    // below it is shown again, with its panels, without a new push.
    Get<WindowB>()->Hide(false).Forget();
    Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowB.OnHideEnd"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowA.OnShowEnd"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WindowB.OnShowBegin"), 0) << "the hidden window is not hidden twice";
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowA>());
    EXPECT_TRUE(Shown(Get<HudPanel>()));
    EXPECT_TRUE(Hidden(Get<HudPanelB>()));
    EXPECT_EQ(Manager->WindowsStack(), (std::vector<UIWindow*>{Get<WindowA>(), Get<WindowB>(), Get<WindowA>()}))
        << "the window brought back is on the stack already";

    // The stack holds A, B, A. The first hide brings back B, the second A, and the third finds
    // nothing below and leaves no current window.
    for (int i = 0; i < 3; ++i) Manager->HideCurrentWindow(false).Forget();
    EXPECT_EQ(Manager->CurrentWindow().Value(), nullptr);
    EXPECT_TRUE(Manager->WindowsStack().empty());
    EXPECT_TRUE(Hidden(Get<WindowA>()));
    EXPECT_TRUE(Hidden(Get<HudPanel>())) << "window-dependent panels go with the last window";
    // Self does not depend on a window, so it outlives the last one and has to be hidden by a call
    // of its own.
    EXPECT_TRUE(Shown(Get<SelfPanel>()));
    // With an empty stack the call warns and changes nothing, so one hide too many does no harm.
    Manager->HideCurrentWindow(false).Forget();
    EXPECT_TRUE(App.HasLog(LogLevel::Warning, "Nothing to hide. There is no open window."));
}

TEST_F(UIManagerShows, HidingAWindowThatIsNotOnTopOnlyWarns) {
    StartWindows();
    UIM::ShowWindow<WindowA>().Forget();
    UIM::ShowWindow<WindowB>().Forget();
    // A is on the stack below B, but only the top window can be hidden this way. The call must not
    // take A out of the middle or disturb B.
    Get<WindowA>()->Hide(false).Forget();
    EXPECT_TRUE(App.HasLog(LogLevel::Warning, "window. It is not opened."));
    EXPECT_EQ(Manager->CurrentWindow().Value(), Get<WindowB>());
}

TEST_F(UIManagerShows, ShowingTheCurrentWindowAgainHidesItAndOpensItAgain) {
    StartWindows();
    UIM::ShowWindow<WindowA>().Forget();
    Take();
    UIM::ShowWindow<WindowA>().Forget();
    Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    // The window goes through a full hide and a full show even though it was on screen already, so
    // its hooks run again.
    EXPECT_EQ(lines.front(), "WindowA.OnHideBegin");
    EXPECT_EQ(lines.back(), "cmd.ShowEnd WindowA");
    EXPECT_TRUE(Shown(Get<WindowA>()));
    EXPECT_EQ(Manager->WindowsStack(), (std::vector<UIWindow*>{Get<WindowA>(), Get<WindowA>()})) << "pushed a second time";
}

TEST_F(UIManagerShows, PanelsComeForwardInTheirLayerWhenShownButAShownPanelKeepsItsPlace) {
    StartWindows();
    PopupPanel* pop = Get<PopupPanel>();
    PopupPanelB* popB = Get<PopupPanelB>();
    // Before the first show the order is that of the configuration, Pop in front of PopB in the
    // list and therefore below it on screen.
    EXPECT_LT(pop->GetGameObject()->GetSiblingIndex(), popB->GetGameObject()->GetSiblingIndex());
    popB->Show(false).Forget();
    pop->Show(false).Forget();
    // Pop was shown last and moves past PopB. The sorting order of the canvases has to follow the
    // sibling order, as the next check shows.
    EXPECT_GT(pop->GetGameObject()->GetSiblingIndex(), popB->GetGameObject()->GetSiblingIndex());
    EXPECT_GT(pop->GetCanvas()->GetSortingOrder(), popB->GetCanvas()->GetSortingOrder());
    Take();
    // PopB is already open, so this call records nothing and does not bring it forward. To raise
    // an open panel it must be hidden and shown again.
    popB->Show(false).Forget();
    EXPECT_TRUE(Take().empty()) << "showing a shown panel does nothing";
    EXPECT_GT(pop->GetGameObject()->GetSiblingIndex(), popB->GetGameObject()->GetSiblingIndex());
}

TEST_F(UIManagerShows, HideAllPanelsOfTypeSkipsTheExceptionsAndOtherKinds) {
    StartWindows();
    UIM::ShowWindow<WindowA>().Forget();
    Get<PopupPanel>()->Show(false).Forget();
    Get<PopupPanelB>()->Show(false).Forget();
    // The list names panels to spare. PopB is of the requested kind and stays; Hud is of another
    // kind and is not touched.
    UIM::HideAllPanelsOfType<UIPopUpPanel>({Get<PopupPanelB>()});
    EXPECT_TRUE(Hidden(Get<PopupPanel>()));
    EXPECT_TRUE(Shown(Get<PopupPanelB>()));
    EXPECT_TRUE(Shown(Get<HudPanel>()));
    // The type may also be an interface: Hud is hidden because it depends on a window, and Self
    // stays.
    UIM::HideAllPanelsOfType<IWindowDependentPanel>();
    EXPECT_TRUE(Hidden(Get<HudPanel>()));
    EXPECT_TRUE(Shown(Get<SelfPanel>()));
}

TEST_F(UIManagerShows, EntityThatIsNeitherWindowNorPanelIsRefusedWithAnError) {
    StartUI(StartUpConfig({EntityTemplate<StrayEntity>("Stray")}));
    // Creating the stray entity already logged an error about its missing layer, so the log is
    // emptied to see just what Show reports.
    App.ClearLogs();
    Get<StrayEntity>()->Show().Forget();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "[Stray] "));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "is neither UIWindow nor UIPanel!"));
    EXPECT_TRUE(Hidden(Get<StrayEntity>()));
}

// ---------------------------------------------------------------- the fade

TEST_F(UIManagerShows, FadeMovesOnScaledTimeAndOnlyAFadeToZeroLetsInputThrough) {
    StartUI(StartUpConfig({}));
    EXPECT_TRUE(Manager->FadeOut(0.0f).IsCompletedSuccessfully()) << "a zero duration completes within the call";
    EXPECT_EQ(Manager->FadeLevel(), 0.0f);
    EXPECT_FALSE(Manager->FadeCatchesInput());

    // The fade goes from 0 to 0.5 in one second and blocks input from its first moment, before the
    // level has risen.
    Task<void> half = Manager->FadeTo(0.5f, 1.0f);
    EXPECT_TRUE(Manager->FadeCatchesInput());
    // Half the time gives half the way, 0.5 * 0.5 = 0.25.
    App.StepFor(0.5);
    EXPECT_NEAR(Manager->FadeLevel(), 0.25f, 0.03f);
    engine::Time::SetTimeScale(0.0f);
    // One second would be more than enough to finish the fade, so a level that stays put proves it
    // does not run on unscaled time, unlike the entity animations.
    App.StepFor(1.0);
    EXPECT_NEAR(Manager->FadeLevel(), 0.25f, 0.03f) << "stands still while the game is paused";
    EXPECT_FALSE(half.IsCompleted());
    engine::Time::SetTimeScale(1.0f);
    App.StepFor(0.6);
    EXPECT_TRUE(half.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Manager->FadeLevel(), 0.5f);
    EXPECT_TRUE(Manager->FadeCatchesInput()) << "a level above 0 keeps blocking";

    Task<void> out = UIM::FadeOut(0.5f);
    App.StepFor(0.6);
    EXPECT_TRUE(out.IsCompletedSuccessfully());
    EXPECT_EQ(Manager->FadeLevel(), 0.0f);
    EXPECT_FALSE(Manager->FadeCatchesInput());

    // The colour is passed with an alpha of 0, which must not reach the image. Otherwise the cover
    // would be invisible even at level 1.
    UIM::SetFadeColor(Color{0.2f, 0.4f, 0.6f, 0.0f});
    EXPECT_EQ(Manager->FadeImage()->GetColor().a, 1.0f) << "the image stays opaque; the level is the group's alpha";
    EXPECT_FLOAT_EQ(Manager->FadeImage()->GetColor().g, 0.4f);
}

TEST_F(UIManagerShows, SecondFadeTakesOverFromWhereTheFirstLeftTheLevel) {
    StartUI(StartUpConfig({}));
    Manager->FadeOut(1.0f).Forget();
    App.StepFor(0.5);
    // The screen starts fully covered, so half of a one second fade to 0 leaves the level near
    // 0.5.
    const float reached = Manager->FadeLevel();
    Manager->Fade(1.0f).Forget();
    App.Step();
    // After one step the level is still close to where it was; a second fade that started from 0
    // or jumped to its target would be far off.
    EXPECT_NEAR(Manager->FadeLevel(), reached, 0.05f);
    // This outlasts the half second the first fade had left. If that one were still running, the
    // two would write the same level against each other.
    App.StepFor(1.1);
    EXPECT_EQ(Manager->FadeLevel(), 1.0f);
}

} // namespace
} // namespace tessmark::test
