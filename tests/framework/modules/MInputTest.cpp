/*
 * Drives an MInput component with hand-made pointer events and checks the taps, holds, swipes and
 * joystick values it reports. Create has to come first: it builds the manager and finds the
 * trigger that Down, Drag and Up call. These three share one event record and the last finger
 * position, so a gesture has to begin with Down. The calls themselves take no frame time; a test
 * steps App when a hold, a rest or a gradual anchor movement needs time to pass. Expected
 * distances follow from the 1080 x 1920 screen set before each test, unless a case resizes it.
 */
#include "framework/modules/MInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tessmark {
namespace {

using engine::PointerEventData;
using engine::Vector2;

// An MInput over an image object; the tests play the event system by calling the image's trigger.
class MInputTest : public ::testing::Test {
public:
    void SetUp() override { engine::Screen::SetSize(1080, 1920); }
    void TearDown() override {
        // Runs while App still exists, since gtest destroys the fixture's members only after
        // TearDown. The scheduler and the screen are reached through static calls, so both are put
        // back here instead of being left to the next test.
        engine::TaskScheduler::CancelAll();
        engine::Screen::Reset();
    }

    // configure runs before the manager is enabled, as scene settings do.
    MInput* Create(const std::function<void(MInput&)>& configure = {}) {
        Image = engine::GameObject::Create("InputImage");
        engine::GameObject* object = engine::GameObject::Create("Input");
        // Kept inactive while the component is added, so that the image and the test's settings
        // are in place before the manager is first enabled.
        object->SetActive(false);
        Input = object->AddComponent<MInput>();
        Input->_inputImage = Image;
        if (configure) configure(*Input);
        object->SetActive(true);
        // Looked up last because this fixture puts no trigger on the image itself; one can be
        // there only once the manager has been set up.
        Trigger = Image->GetComponent<engine::EventTrigger>();
        return Input;
    }

    void Down(Vector2 p) {
        // A fresh record clears Dragging and Delta left by the previous gesture, so the next Drag
        // counts as the beginning of a new one.
        Data = PointerEventData();
        Data.Position = p;
        Data.PressPosition = p;
        Last = p;
        Trigger->OnPointerDown(Data);
    }
    // Delta is taken before Last moves on. Last is then updated before the trigger is called,
    // which lets a swipe callback read Last to learn where the finger was when the swipe fired.
    // There is no minimum distance: the first call after Down sends the begin event and then the
    // drag event, both with the same position.
    void Drag(Vector2 p) {
        Data.Delta = p - Last;
        Data.Position = p;
        Last = p;
        if (!Data.Dragging) {
            Data.Dragging = true;
            Trigger->OnBeginDrag(Data);
        }
        Trigger->OnDrag(Data);
    }
    // Drags in steps of step pixels towards to, all inside one frame.
    void DragTo(Vector2 to, float step, const std::function<void()>& afterEach = {}) {
        while (Vector2::Distance(Last, to) > 1e-3f) {
            const Vector2 delta = to - Last;
            const float length = delta.Magnitude();
            // The final step lands exactly on the target instead of overshooting it, which also
            // ends the loop. From 0 to 20 in steps of 6 the finger visits 6, 12, 18 and 20.
            Drag(length <= step ? to : Last + delta / length * step);
            if (afterEach) afterEach();
        }
    }
    // Pointer up goes out before the end of the drag, and Dragging is already false when the end
    // event arrives. Without a Drag since Down no end event is sent.
    void Up() {
        Data.Position = Last;
        Trigger->OnPointerUp(Data);
        if (Data.Dragging) {
            Data.Dragging = false;
            Trigger->OnEndDrag(Data);
        }
    }

    engine::test::TestApp App;
    engine::GameObject* Image = nullptr;
    MInput* Input = nullptr;
    engine::EventTrigger* Trigger = nullptr;
    PointerEventData Data;
    Vector2 Last;
};

// Both the dead zone and the full distance shrink with the area, not with the width. 540 x 960 has
// a quarter of the pixels, so 10 becomes 2.5 and 150 becomes 37.5; a drag of 20 then gives 17.5 /
// 35 = 0.5.
TEST_F(MInputTest, DistancesScaleByScreenAreaAgainstTheReferenceScreen) {
    struct Case {
        int Width, Height;
        float Distance;
        float ExpectedLength;
    };
    // Static joystick: dead zone 10, full input at 150 on the reference area; a quarter on 540 x 960.
    const Case cases[] = {
        {1080, 1920, 80.0f, (80.0f - 10.0f) / 140.0f},
        {1080, 1920, 150.0f, 1.0f},
        {540, 960, 20.0f, (20.0f - 2.5f) / 35.0f},
        {540, 960, 37.5f, 1.0f},
        {540, 960, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + " at " + std::to_string(c.Distance));
        // The size is set before Create so that each case gets a manager that starts on its own
        // screen.
        engine::Screen::SetSize(c.Width, c.Height);
        Create();
        Down({100.0f, 100.0f});
        Drag({100.0f + c.Distance, 100.0f});
        EXPECT_NEAR(Input->CurrentStaticJoystickInput.Value().Magnitude(), c.ExpectedLength, 1e-4f);
        Up();
        engine::Object::Destroy(Input->GetGameObject());
        App.Step();
    }
}

TEST_F(MInputTest, ShortPressesTapOnTheirHalfOfTheScreenWhateverTheDrag) {
    Create();
    std::vector<std::string> fired;
    Input->OnTap.Subscribe([&] { fired.push_back("tap"); });
    Input->OnTapWithPosition.Subscribe([&](const Vector2& p) { fired.push_back("at " + std::to_string(int(p.x))); });
    Input->OnLeftTap.Subscribe([&] { fired.push_back("left"); });
    Input->OnRightTap.Subscribe([&] { fired.push_back("right"); });

    Down({100.0f, 500.0f});
    // Sets the upper bound for a tap: 1.2 seconds is too long, while the 0.4 seconds of the next
    // press still count.
    App.StepFor(1.2);
    Up();
    EXPECT_TRUE(fired.empty()) << "held too long";

    Down({100.0f, 500.0f});
    App.StepFor(0.4);
    // The finger starts on the left half and ends one pixel past the middle at 540. The expected
    // right tap shows that the release position decides the side, and that 441 px of dragging does
    // not cancel a tap.
    DragTo({541.0f, 500.0f}, 20.0f);
    Up();
    EXPECT_EQ(fired, (std::vector<std::string>{"tap", "at 541", "right"}));

    fired.clear();
    Down({540.0f, 500.0f});
    Up();
    EXPECT_EQ(fired, (std::vector<std::string>{"tap", "at 540", "left"})) << "the middle pixel is the left half";
}

TEST_F(MInputTest, HoldReportsPressAndScaledSecondsHeld) {
    Create();
    float held = -1.0f;
    Input->OnHoldReleased.Subscribe([&](float seconds) { held = seconds; });
    int started = 0;
    Input->OnHoldStarted.Subscribe([&] { ++started; });
    // At half speed one second of stepping counts as 0.5 seconds held, which tells scaled time
    // from real time.
    engine::Time::SetTimeScale(0.5f);
    Down({10.0f, 10.0f});
    EXPECT_TRUE(Input->IsPressed.Value());
    App.StepFor(1.0);
    Up();
    EXPECT_FALSE(Input->IsPressed.Value());
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(held, 0.5f, 0.02f);
    // TearDown does not touch the time scale, so it is restored here. EXPECT failures do not leave
    // the test early, so this line is reached after them too.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MInputTest, HorizontalSwipesNeedThirtyThenFortyFivePercentOfTheWidth) {
    Create();
    std::vector<float> swipedAt;
    Input->OnSwipeRight.Subscribe([&] { swipedAt.push_back(Last.x); });
    Down({0.0f, 500.0f});
    // The first swipe is due at 0.3 * 1080 = 324 and the second 0.45 * 1080 = 486 further on, at
    // about 810. A third would need about 1296, so a drag to 1000 gives exactly two. The tolerance
    // of 6 is one drag step.
    DragTo({1000.0f, 500.0f}, 6.0f);
    ASSERT_EQ(swipedAt.size(), 2u);
    EXPECT_NEAR(swipedAt[0], 324.0f, 6.0f);
    EXPECT_NEAR(swipedAt[1] - swipedAt[0], 486.0f, 6.0f);
}

TEST_F(MInputTest, ReversingStartsTheHorizontalSwipeOverFromThePointOfReversal) {
    Create();
    float swipedAt = -1.0f;
    Input->OnSwipeLeft.Subscribe([&] {
        if (swipedAt < 0.0f) swipedAt = Last.x;
    });
    Down({500.0f, 500.0f});
    // These 200 px to the right stay below the 324 px threshold, so the way back starts with no
    // swipe made. Counted from 700 the left swipe is due at 376; counted from the press it would
    // come only at 176.
    DragTo({700.0f, 500.0f}, 10.0f);
    DragTo({0.0f, 500.0f}, 10.0f);
    EXPECT_NEAR(swipedAt, 700.0f - 324.0f, 10.0f) << "measured from 700, not from the press at 500";
}

TEST_F(MInputTest, RestingAboutHalfASecondStartsTheSwipeOverWithTheFirstSensitivity) {
    Create();
    std::vector<float> swipedAt;
    Input->OnSwipeRight.Subscribe([&] { swipedAt.push_back(Last.x); });
    Down({0.0f, 500.0f});
    // Ends just past the first threshold at 324, so exactly one swipe has fired before the finger
    // rests.
    DragTo({330.0f, 500.0f}, 6.0f);
    ASSERT_EQ(swipedAt.size(), 1u);
    App.StepFor(0.6);
    // After the rest the count begins at 330 with the first sensitivity again, so the next swipe
    // is due near 654. Without the restart it would come near 324 + 486 = 810.
    DragTo({1080.0f, 500.0f}, 6.0f);
    ASSERT_GE(swipedAt.size(), 2u);
    EXPECT_NEAR(swipedAt[1] - 330.0f, 324.0f, 6.0f) << "a second swipe without the rest would need 486 px";
}

TEST_F(MInputTest, SecondVerticalSwipeWithSensitivityZeroNeedsTheWholeScreenHeight) {
    Create([](MInput& input) { input._secondVerticalSwipeSensitivity = 0.0f; });
    std::vector<float> swipedAt;
    Input->OnSwipeUp.Subscribe([&] { swipedAt.push_back(Last.y); });
    Down({500.0f, 0.0f});
    // The drag runs far beyond the top of the screen because the second swipe is due only at 324 +
    // 1920 = 2244. A third would need 4164, so two are expected.
    DragTo({500.0f, 3000.0f}, 6.0f);
    ASSERT_EQ(swipedAt.size(), 2u);
    EXPECT_NEAR(swipedAt[0], 324.0f, 6.0f) << "the first threshold is 0.3 of the width";
    EXPECT_NEAR(swipedAt[1] - swipedAt[0], 1920.0f, 6.0f);
}

TEST_F(MInputTest, AFastDiagonalFlickSwipesWithAUnitDirection) {
    Create();
    std::vector<Vector2> directions;
    Input->OnSwipe.Subscribe([&](const Vector2& d) { directions.push_back(d); });
    Down({100.0f, 100.0f});
    // The path covers 400 px on each axis, about 566 in all. After the swipe at 432 only some 134
    // px remain, too few for another one. The reported direction has length 1, not the length of
    // the path.
    DragTo({500.0f, 500.0f}, 8.0f);
    ASSERT_EQ(directions.size(), 1u) << "0.4 of 1080 is 432 px; the flick covers 566";
    EXPECT_NEAR(directions[0].x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(directions[0].y, std::sqrt(0.5f), 1e-4f);
}

TEST_F(MInputTest, StaticJoystickIsZeroInTheDeadZoneGrowsLinearlyAndStaysFull) {
    Create();
    Down({300.0f, 300.0f});
    EXPECT_EQ(Input->StaticJoystickInputStartPoint.Value(), (Vector2{300.0f, 300.0f}));
    // Pairs of distance from the press and expected length, from (distance - 10) / 140 limited to
    // 0 and 1: 45 gives 35 / 140 = 0.25, and 400 stays at 1. All are drags of one press, so the
    // start point must not follow the finger.
    const float expected[][2] = {{5.0f, 0.0f}, {10.0f, 0.0f}, {45.0f, 0.25f}, {80.0f, 0.5f}, {150.0f, 1.0f}, {400.0f, 1.0f}};
    for (const auto& [distance, length] : expected) {
        Drag({300.0f, 300.0f - distance});
        EXPECT_NEAR(Input->CurrentStaticJoystickInput.Value().Magnitude(), length, 1e-4f) << distance;
        // In the dead zone the length is zero and there is no direction to divide out. Elsewhere y
        // / length must be -1, as the finger moves straight down.
        if (length > 0.0f) {
            EXPECT_NEAR(Input->CurrentStaticJoystickInput.Value().y / length, -1.0f, 1e-4f);
        }
    }
    EXPECT_TRUE(Input->StaticJoystickInputActive.Value());
    Up();
    EXPECT_FALSE(Input->StaticJoystickInputActive.Value());
    EXPECT_NEAR(Input->CurrentStaticJoystickInput.Value().Magnitude(), 1.0f, 1e-4f) << "keeps its last value";
}

TEST_F(MInputTest, PresetAnchorJoystickIsActiveWhilePressedAroundTheFixedAnchor) {
    engine::RectTransform* anchor = engine::GameObject::Create("Anchor")->AddComponent<engine::RectTransform>();
    anchor->SetAnchoredPosition({200.0f, 200.0f});
    Create([anchor](MInput& input) {
        input._usePresetAnchorPosition = true;
        input._presetAnchor = anchor;
    });
    EXPECT_TRUE(Input->StaticJoystickUsePresetAnchorPosition());
    // With a preset anchor the start point is known before any press.
    EXPECT_EQ(Input->StaticJoystickInputStartPoint.Value(), (Vector2{200.0f, 200.0f}));
    // The press is 150 px from the anchor, the full distance, so the input is already 1 without a
    // drag.
    Down({350.0f, 200.0f});
    EXPECT_TRUE(Input->StaticJoystickInputActive.Value());
    EXPECT_NEAR(Input->CurrentStaticJoystickInput.Value().x, 1.0f, 1e-4f) << "the press itself is an input";
    Up();
    EXPECT_FALSE(Input->StaticJoystickInputActive.Value());
}

TEST_F(MInputTest, FloatingJoystickAnchorJumpsToHalfTheMaximumOrFollowsStepByStep) {
    Create([](MInput& input) { input._useSmoothAnchorMovement = false; });
    Down({0.0f, 0.0f});
    // The finger is more than 180 px from the anchor, so the anchor jumps to 90 px behind it, at
    // 160, within the same drag call. The input is then measured from the new anchor: 80 / 140,
    // about 0.57.
    Drag({250.0f, 0.0f});
    EXPECT_NEAR(Input->DynamicJoystickInputStartPoint.Value().x, 250.0f - 90.0f, 1e-3f);
    EXPECT_NEAR(Input->CurrentDynamicJoystickInput.Value().x, (90.0f - 10.0f) / 140.0f, 1e-4f);
    Up();
    // Unlike the static joystick, which keeps its last value, the floating one returns to zero on
    // release.
    EXPECT_EQ(Input->CurrentDynamicJoystickInput.Value(), Vector2::Zero());
    EXPECT_FALSE(Input->DynamicJoystickInputActive.Value());
    engine::Object::Destroy(Input->GetGameObject());
    App.Step();

    Create();
    Down({0.0f, 0.0f});
    // With smooth movement the drag call leaves the anchor at zero; frames move it. It has 250 -
    // 180 = 70 px to go, ten frames at 7 px, so the 20 further frames also check that it stops
    // there.
    Drag({250.0f, 0.0f});
    EXPECT_TRUE(Input->DynamicJoystickInputActive.Value());
    EXPECT_EQ(Input->DynamicJoystickInputStartPoint.Value(), Vector2::Zero());
    App.Step();
    EXPECT_NEAR(Input->DynamicJoystickInputStartPoint.Value().x, 7.0f, 1e-4f) << "7 px a frame";
    App.StepFrames(20);
    EXPECT_NEAR(Input->DynamicJoystickInputStartPoint.Value().x, 70.0f, 1e-3f) << "stops once 180 px from the finger";
}

TEST_F(MInputTest, RawEventsMovementAndRestingPointer) {
    Create();
    std::vector<std::string> events;
    Input->OnPointerDown.Subscribe([&](const Vector2& p) { events.push_back("down " + std::to_string(int(p.x))); });
    Input->OnDragBegin.Subscribe([&](const Vector2& p) { events.push_back("begin " + std::to_string(int(p.x))); });
    Input->OnDrag.Subscribe([&](const Vector2& p) { events.push_back("drag " + std::to_string(int(p.x))); });
    Input->DragMovement.Subscribe([&](const Vector2& m) { events.push_back("moved " + std::to_string(int(m.x))); });
    Input->OnPointerUp.Subscribe([&](const Vector2& p) { events.push_back("up " + std::to_string(int(p.x))); });
    Input->OnDragEnd.Subscribe([&](const Vector2& p) { events.push_back("end " + std::to_string(int(p.x))); });

    Down({10.0f, 0.0f});
    Drag({15.0f, 0.0f});
    // The current movement counts from the press, 15 - 10 = 5, while DragMovement reports 0 for
    // the same first drag, as the event list below shows. From the second drag on both give 10.
    EXPECT_EQ(Input->CurrentPointerMovement.Value(), (Vector2{5.0f, 0.0f}));
    Drag({25.0f, 0.0f});
    EXPECT_EQ(Input->CurrentPointerMovement.Value(), (Vector2{10.0f, 0.0f}));
    // 5 ms after the last drag the movement still stands; the next step brings the pause to 15 ms,
    // past the limit of 10.
    App.Step(0.005);
    EXPECT_EQ(Input->CurrentPointerMovement.Value(), (Vector2{10.0f, 0.0f}));
    App.Step(0.01);
    EXPECT_EQ(Input->CurrentPointerMovement.Value(), Vector2::Zero()) << "10 ms without a drag event";
    Up();
    EXPECT_EQ(events, (std::vector<std::string>{"down 10", "begin 15", "drag 15", "moved 0", "drag 25", "moved 10", "up 25",
                                                "end 25"}));
    EXPECT_EQ(Input->CurrentPointerPosition().Value(), (Vector2{25.0f, 0.0f}));
}

TEST_F(MInputTest, ADisabledManagerHearsNothingAndEnablingAgainBindsOnce) {
    Create();
    int downs = 0;
    Input->OnPointerDown.Subscribe([&] { ++downs; });
    // The trigger is still called directly while the manager is disabled, so silence here means
    // that the manager itself does not react.
    Input->SetEnabled(false);
    Down({1.0f, 1.0f});
    Up();
    EXPECT_EQ(downs, 0);
    Input->SetEnabled(true);
    Down({1.0f, 1.0f});
    Up();
    EXPECT_EQ(downs, 1);
    // The count shows what the single callback might not: bindings left over from the first
    // enabling would make it 14.
    EXPECT_EQ(Trigger->EntryCount(engine::PointerEventKind::PointerDown), 7u) << "one per binding, not twice";
}

} // namespace
} // namespace tessmark
