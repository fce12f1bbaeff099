/*
 * Drives the input stack from the SDL event queue up to component handlers and checks which object
 * hears which event, and in what order. A test builds UI elements or world objects, pushes
 * synthetic SDL events and calls Frame(), then reads the log, the touch state or the event system.
 * Recorders on different objects write into the fixture's one log, so the order across objects is
 * part of what is compared. What is pushed between two Frame() calls arrives in one frame, which
 * is how same-frame clicks are told from held presses. Test positions have y up; the push helpers
 * flip them.
 */
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Writes "Name:event" for every pointer event its object receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin-drag", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end-drag", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    // Values of the latest event of any kind, an exit as much as a drag. A test has to read them
    // before a later event overwrites them.
    int LastTouchCount = 0;
    int LastPointerId = 0;
    Vector2 LastPosition;
    Vector2 LastDelta;
    Vector2 LastPressPosition;

private:
    void Note(const char* what, PointerEventData& e) {
        _log->push_back(GetGameObject()->GetName() + ":" + what);
        LastTouchCount = e.TouchCount;
        LastPointerId = e.PointerId;
        LastPosition = e.Position;
        LastDelta = e.Delta;
        LastPressPosition = e.PressPosition;
    }
    std::vector<std::string>* _log;
};

using Events = std::vector<std::string>;

class PointerEvents : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Input is static state, so a touch still held by an earlier test would otherwise show up
        // here.
        Input::Reset();
        // The queue must be running before a test pushes into it; the first pump would start it
        // only after the pushes were lost.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever is already queued, so leftovers cannot mix with what the test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        Input::Reset();
        UiFixture::TearDown();
    }

    Recorder* Listen(GameObject* object) { return object->AddComponent<Recorder>(&Log); }

    // Pushes through SDL's queue in the device's coordinates (y down), as a window would.
    static void Mouse(Uint32 type, float x, float y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = static_cast<int>(x);
            event.motion.y = static_cast<int>(kHeight - y);
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(x);
            event.button.y = static_cast<int>(kHeight - y);
        }
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, hence the division by the
    // window size after y is flipped. The touch id names the device and only has to differ from
    // SDL_MOUSE_TOUCHID, which marks a finger that SDL made out of the mouse.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x / kWidth;
        event.tfinger.y = (kHeight - y) / kHeight;
        SDL_PushEvent(&event);
    }
    static void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    // The image is white so that a button's tint, which multiplies it, can be read straight from
    // the pixel. Without a parent the element goes under the root, where later siblings lie on top
    // of earlier ones.
    Image* Box(const char* name, Rect rect, GameObject* parent = nullptr) {
        Image* image = MakeImage(parent != nullptr ? parent : Root(), name, rect, Color::White());
        Listen(image->GetGameObject());
        return image;
    }

    // A camera 40 pixels per unit with the world origin at screen (100, 200), and a 2x2 box there.
    GameObject* WorldBox() {
        // The camera stands at z -10 and looks along +z, so the box at z 0 is in front of it. One
        // unit to each side of the origin is 40 pixels, which puts the box at screen x 60 to 140
        // and y 160 to 240.
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>()->BackgroundColor = Color::Black();
        cameraObject->AddComponent<PhysicsRaycaster>();
        GameObject* world = GameObject::Create("World");
        world->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        Listen(world);
        return world;
    }

    Events Log;
};

TEST_F(PointerEvents, MouseClickOnAButtonSendsEnterDownUpClickAndTintsWhilePressed) {
    Image* image = Box("Button", {50, 50, 100, 50});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    Frame();
    EXPECT_TRUE(Near(At(100, 75), Color32{255, 255, 255, 255}));

    // No motion comes first, so the enter has to follow from the press itself, and it must precede
    // the down.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 75);
    Frame();
    EXPECT_EQ(Log, (Events{"Button:enter", "Button:down"}));
    EXPECT_EQ(button->GetState(), ButtonState::Pressed);
    // The white image times a grey of 0.78 gives 0.78 * 255 = 198.9, so 199.
    EXPECT_TRUE(Near(At(100, 75), Color32{199, 199, 199, 255})) << "pressed tint: " << At(100, 75);
    EXPECT_EQ(Input::TouchCount(), 1) << "a held mouse counts as one touch";

    Mouse(SDL_MOUSEBUTTONUP, 100, 75);
    Frame();
    EXPECT_EQ(Log, (Events{"Button:enter", "Button:down", "Button:up", "Button:click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->GetState(), ButtonState::Highlighted) << "the mouse still hovers it";

    Mouse(SDL_MOUSEMOTION, 10, 10);
    Frame();
    EXPECT_EQ(Log.back(), "Button:exit");

    // White times 0.78 at half alpha over black gives about 0.78 * 0.5 * 255 = 99.5 in each colour
    // channel.
    button->Interactable = false;
    Frame();
    // The disabled colour is 0.78 grey at half alpha, over black.
    EXPECT_TRUE(Near(At(100, 75), Color32{100, 100, 100, 255}, 4)) << "disabled colour: " << At(100, 75);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 75);
    Mouse(SDL_MOUSEBUTTONUP, 100, 75);
    Frame();
    EXPECT_EQ(clicks, 1) << "a disabled button does not click";
}

TEST_F(PointerEvents, ClickWithinOneFrameAndMirroredCopiesCountOnce) {
    auto* button = Box("Button", {50, 50, 100, 50})->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Add([&] { ++clicks; });
    // SDL reports the mouse also as a finger (SDL_HINT_MOUSE_TOUCH_EVENTS) ...
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 75);
    // The copy carries SDL_MOUSE_TOUCHID. Taken for a real finger it would make two touches and a
    // second click.
    Finger(SDL_FINGERDOWN, 0, 100, 75, SDL_MOUSE_TOUCHID);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    Mouse(SDL_MOUSEBUTTONUP, 100, 75);
    Finger(SDL_FINGERUP, 0, 100, 75, SDL_MOUSE_TOUCHID);
    Frame();
    EXPECT_EQ(clicks, 1);
    // ... and a finger also as the mouse.
    Finger(SDL_FINGERDOWN, 3, 100, 75);
    // The mirrored mouse press is known by its device id, SDL_TOUCH_MOUSEID. These four events are
    // handled in one Frame(), so the press must not be lost when its release is already waiting.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 75, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 3, 100, 75);
    Mouse(SDL_MOUSEBUTTONUP, 100, 75, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(clicks, 2) << "down and up in one frame still click, once";
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "Button:down"), 2);
}

TEST_F(PointerEvents, DragThatStartsOnUiStaysWithUiAndNeverReachesTheWorld) {
    WorldBox();
    Box("Panel", {0, 150, 200, 100}); // covers the world box
    Finger(SDL_FINGERDOWN, 1, 100, 200);
    Frame();
    Finger(SDL_FINGERMOTION, 1, 105, 200);
    Frame();
    EXPECT_EQ(Log, (Events{"Panel:enter", "Panel:down"})) << "5 pixels is under the 20-pixel threshold at 320 dpi";
    Finger(SDL_FINGERMOTION, 1, 130, 200);
    Frame();
    // The panel ends at y 250. The exit is logged before the drag of the same frame, and the drag
    // still goes to the panel because it holds the press.
    Finger(SDL_FINGERMOTION, 1, 150, 300); // off the panel
    Frame();
    Finger(SDL_FINGERUP, 1, 150, 300);
    Frame();
    EXPECT_EQ(Log, (Events{"Panel:enter", "Panel:down", "Panel:begin-drag", "Panel:drag", "Panel:exit", "Panel:drag",
                           "Panel:up", "Panel:end-drag"}))
        << "no click after a drag, and the world box saw nothing";
}

TEST_F(PointerEvents, EnterAndExitFollowTheFingerDuringADragSoADropTargetIsKnown) {
    WorldBox();
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({-2, 0, 0}); // beside the world box, screen x -20 to 60
    target->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Listen(target);
    Finger(SDL_FINGERDOWN, 1, 100, 200);
    Frame();
    Finger(SDL_FINGERMOTION, 1, 70, 200);
    Frame();
    // x 30 lies in the target. Within this frame the hover moves first, World:exit then
    // Target:enter, and the drag follows.
    Finger(SDL_FINGERMOTION, 1, 30, 200);
    Frame();
    Finger(SDL_FINGERUP, 1, 30, 200);
    Frame();
    // Target gets an exit at the end because a lifted finger hovers nothing, unlike the mouse,
    // which goes on hovering after its button is released.
    EXPECT_EQ(Log, (Events{"World:enter", "World:down", "World:begin-drag", "World:drag", "World:exit", "Target:enter",
                           "World:drag", "World:up", "World:end-drag", "Target:exit"}))
        << "the drag stays with the object it started on while the hover moves on";
}

// The threshold is 10 pixels at 160 dpi and scales with density, 10 * dpi / 160, so 480 dpi gives
// 30.
TEST_F(PointerEvents, DragThresholdIsInPointsSoItGrowsWithDensity) {
    struct Case {
        float Dpi;
        float ThresholdPixels;
    } cases[] = {{160, 10}, {320, 20}, {480, 30}};
    Recorder* panel = Box("Panel", {0, 0, 200, 400})->GetGameObject()->GetComponent<Recorder>();
    SDL_FingerID finger = 1;
    for (const Case& c : cases) {
        Screen::SetDpi(c.Dpi);
        EXPECT_FLOAT_EQ(EventSystem::Current()->PixelDragThreshold(), c.ThresholdPixels) << c.Dpi;
        Log.clear();
        Finger(SDL_FINGERDOWN, finger, 50, 100);
        Frame();
        Finger(SDL_FINGERMOTION, finger, 50 + c.ThresholdPixels - 2, 100);
        Frame();
        EXPECT_EQ(Log, (Events{"Panel:enter", "Panel:down"})) << "still a press at " << c.Dpi << " dpi";
        // Two pixels past the limit, after a move that stopped two short of it. At 320 dpi these
        // are x 72 and x 68, so the delta is (72 - 68, 104 - 100) = (4, 4), while the press
        // position stays at (50, 100).
        Finger(SDL_FINGERMOTION, finger, 50 + c.ThresholdPixels + 2, 104);
        Frame();
        EXPECT_EQ(Log, (Events{"Panel:enter", "Panel:down", "Panel:begin-drag", "Panel:drag"})) << c.Dpi << " dpi";
        EXPECT_EQ(panel->LastPressPosition, Vector2(50, 100));
        EXPECT_EQ(panel->LastPosition, Vector2(50 + c.ThresholdPixels + 2, 104));
        EXPECT_EQ(panel->LastDelta, Vector2(4, 4)) << "the delta is the move since the last event";
        Finger(SDL_FINGERUP, finger, 50 + c.ThresholdPixels + 2, 104);
        Frame();
        ++finger;
    }
}

TEST_F(PointerEvents, HoverMovingBetweenElementsExitsTheOldOneBeforeEnteringTheNext) {
    Image* left = Box("Left", {0, 0, 100, 100});
    Box("Inner", {20, 20, 40, 40}, left->GetGameObject());
    Box("Right", {100, 0, 100, 100});
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Frame();
    // (30, 30) is in Left and in its child Inner. Only Inner is new, so Left must not be exited or
    // entered again.
    Mouse(SDL_MOUSEMOTION, 30, 30);
    Frame();
    EXPECT_EQ(Log, (Events{"Left:enter", "Inner:enter"})) << "a child entered keeps its parent entered";
    // The exits run from the innermost element outwards, Inner before Left, and are finished
    // before Right is entered.
    Mouse(SDL_MOUSEMOTION, 150, 50);
    Frame();
    EXPECT_EQ(Log, (Events{"Left:enter", "Inner:enter", "Inner:exit", "Left:exit", "Right:enter"}));
    Mouse(SDL_MOUSEMOTION, 150, 300);
    Frame();
    EXPECT_EQ(Log.back(), "Right:exit") << "leaving every element exits the last one";
}

TEST_F(PointerEvents, PressMissingTheUiReachesWorldObjectsThroughTheCamera) {
    WorldBox();
    Box("Corner", {0, 0, 50, 50});
    Mouse(SDL_MOUSEBUTTONDOWN, 110, 210);
    Mouse(SDL_MOUSEBUTTONUP, 110, 210);
    Frame();
    EXPECT_EQ(Log, (Events{"World:enter", "World:down", "World:up", "World:click"}));
    // -1 is the id of the mouse pointer, while fingers count up from 0. The press is 10 pixels
    // right of the world origin, and 10 / 40 gives the 0.25 units expected below.
    const PointerEventData* data = EventSystem::Current()->GetPointerData(-1);
    ASSERT_NE(data, nullptr);
    EXPECT_NEAR(data->PointerCurrentRaycast.WorldPosition.x, 0.25f, 1e-3f);
    // The pointer is over the world box, but world objects do not count for this question.
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(-1));
}

TEST_F(PointerEvents, TwoFingersAreTrackedApart) {
    Recorder* left = Listen(MakeImage(Root(), "Left", {0, 0, 100, 100}, Color::White())->GetGameObject());
    Recorder* right = Listen(MakeImage(Root(), "Right", {100, 0, 100, 100}, Color::White())->GetGameObject());
    Finger(SDL_FINGERDOWN, 11, 50, 50);
    Frame();
    EXPECT_EQ(left->LastTouchCount, 1);
    Finger(SDL_FINGERDOWN, 22, 150, 50);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(right->LastTouchCount, 2) << "the second finger's events know two fingers are down";
    EXPECT_EQ(right->LastPointerId, 1);
    ASSERT_EQ(Log.size(), 4u);
    EXPECT_EQ(Log[3], "Right:down");
    EXPECT_EQ(left->LastPointerId, 0);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1) << "the second finger gets the next id";
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);

    // Ten pixels is under the drag threshold and still inside Left, so this move adds nothing to
    // the log and the next entry is Right's.
    Finger(SDL_FINGERMOTION, 11, 60, 50);
    Finger(SDL_FINGERUP, 22, 150, 50);
    Frame();
    EXPECT_EQ(Log[4], "Right:up");
    EXPECT_EQ(Log[5], "Right:click") << "lifting one finger clicks only under it";
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::GetTouch(0).DeltaPosition.x, 10.0f, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).DeltaPosition.y, 0.0f, 1e-3f);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1) << "an ended touch is gone the frame after";
}

TEST_F(PointerEvents, TopmostRaycastTargetWinsAndGroupsMasksAndCanvasesDecide) {
    Image* below = Box("Below", {0, 0, 100, 100});
    Image* above = Box("Above", {0, 0, 100, 100});
    // Asks the raycasters directly, with no event sent and no frame run, so a changed flag must
    // count at once. The front of the list is the topmost hit.
    auto topName = [&](Vector2 point) {
        PointerEventData data;
        data.Position = point;
        std::vector<RaycastResult> hits;
        EventSystem::Current()->RaycastAll(data, hits);
        return hits.empty() ? std::string("none") : hits.front().Object->GetName();
    };
    EXPECT_EQ(topName({50, 50}), "Above");
    above->RaycastTarget = false;
    EXPECT_EQ(topName({50, 50}), "Below");
    above->RaycastTarget = true;
    // The group stays on Above for the rest of the test, which is why Below is the expected answer
    // at the end.
    above->GetGameObject()->AddComponent<CanvasGroup>()->BlocksRaycasts = false;
    EXPECT_EQ(topName({50, 50}), "Below") << "a group that does not block lets pointers through";

    // The image covers 100 to 200 and the mask cuts it at 150, so (120, 120) hits and (170, 170)
    // does not, though both are within the image.
    RectTransform* mask = MakeRect(Root(), "Mask", {0, 0}, {150, 150});
    mask->GetGameObject()->AddComponent<RectMask>();
    MakeImage(mask->GetGameObject(), "Masked", {100, 100, 100, 100}, Color::White());
    EXPECT_EQ(topName({120, 120}), "Masked");
    EXPECT_EQ(topName({170, 170}), "none") << "outside the mask the child cannot be hit";

    Canvas* top = MakeCanvas("Top", 3);
    MakeImage(top->GetGameObject(), "TopCanvas", {0, 0, 20, 20}, Color::White());
    EXPECT_EQ(topName({10, 10}), "TopCanvas");
    top->GetGameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(topName({10, 10}), "Below");
    (void)below;
}

TEST_F(PointerEvents, TriggerEntriesCanBeAddedAndRemovedWhileDispatching) {
    GameObject* target = MakeImage(Root(), "Target", {0, 0, 100, 100}, Color::White())->GetGameObject();
    auto* trigger = target->AddComponent<EventTrigger>();
    Events calls;
    int second = 0;
    int added = 0;
    // Runs on each press. second is captured by reference because its value is only assigned
    // further down, and on the next press the same removal meets an id that is already gone and
    // must change nothing.
    trigger->AddEntry(PointerEventKind::PointerDown, [&](PointerEventData&) {
        calls.push_back("first");
        trigger->RemoveEntry(second);
        if (added == 0) added = trigger->AddEntry(PointerEventKind::PointerDown, [&](PointerEventData&) { calls.push_back("added"); });
    });
    second = trigger->AddEntry(PointerEventKind::PointerDown, [&](PointerEventData&) { calls.push_back("second"); });
    trigger->AddEntry(PointerEventKind::PointerClick, [&](PointerEventData&) { calls.push_back("click"); });

    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Mouse(SDL_MOUSEBUTTONUP, 50, 50);
    Frame();
    EXPECT_EQ(calls, (Events{"first", "click"})) << "the removed entry never ran, the added one waits";
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Frame();
    EXPECT_EQ(calls, (Events{"first", "click", "first", "added"}));
    EXPECT_EQ(trigger->EntryCount(PointerEventKind::PointerDown), 2u);
    trigger->RemoveEntries(PointerEventKind::PointerDown);
    // The release completes the press from the last frame and the click entry runs, which makes 4
    // + 1 = 5 calls. The new press finds no entries.
    Mouse(SDL_MOUSEBUTTONUP, 50, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Frame();
    EXPECT_EQ(calls.size(), 5u) << "only the click ran";
}

TEST_F(PointerEvents, WindowAndKeyEventsReachTheApplication) {
    int debugPresses = 0;
    Input::DebugKeyPressed().Add([&] { ++debugPresses; });
    Key(SDLK_F1);
    Key(SDLK_BACKQUOTE);
    Key(SDLK_a); // every other key means nothing to a phone game
    Key(SDLK_SPACE);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_EQ(debugPresses, 2);
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsQuitRequested());

    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Key(SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_TRUE(Application::IsQuitRequested());

    // Escape has already set the request. Clearing it first makes the last check depend on
    // SDL_QUIT alone.
    Application::ClearQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace engine::test
