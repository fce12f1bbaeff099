#pragma once
// Touch gestures read from the pointer events of one UI image (_inputImage, through an
// EventTrigger on its object): taps (left and right half), holds, swipes (horizontal, vertical,
// free direction), a static and a floating virtual joystick, the pointer's movement and the raw
// pointer and drag events, as reactive commands and values. Positions are screen pixels.
// Distances are set in pixels of a 1920 x 1080 screen and scaled by screen AREA (not length)
// each time the manager binds, i.e. on every enable. Bindings run per event in this order:
// swipes, hold, tap, static joystick, pointer movement, floating joystick, raw events.
// While a pointer is down up to three per-frame swipe watchers run; with smooth anchor movement
// the floating joystick tests its anchor every frame. Set the settings before enabling.
// Main thread only; nothing in the game subscribes to it, a scene that wants gestures places it.
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventTrigger.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "framework/core/Manager.h"

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace tessmark {

class MInput : public Manager<MInput> {
public:
    enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    engine::ReactiveCommand<> OnTap;
    engine::ReactiveCommand<> OnLeftTap;
    engine::ReactiveCommand<> OnRightTap;
    engine::ReactiveCommand<engine::Vector2> OnTapWithPosition;
    // The unit direction of a free-direction swipe.
    engine::ReactiveCommand<engine::Vector2> OnSwipe;
    engine::ReactiveCommand<> OnSwipeUp;
    engine::ReactiveCommand<> OnSwipeDown;
    engine::ReactiveCommand<> OnSwipeLeft;
    engine::ReactiveCommand<> OnSwipeRight;
    engine::ReactiveCommand<> OnHoldStarted;
    // Seconds of scaled time the pointer was held.
    engine::ReactiveCommand<float> OnHoldReleased;
    engine::ReactiveProperty<bool> IsPressed{false};
    // Movement since the previous drag event; zero when the pointer rests or is up.
    engine::ReactiveProperty<engine::Vector2> CurrentPointerMovement;
    engine::ReactiveProperty<bool> StaticJoystickInputActive{false};
    engine::ReactiveProperty<engine::Vector2> StaticJoystickInputStartPoint;
    engine::ReactiveProperty<engine::Vector2> CurrentStaticJoystickInput;
    engine::ReactiveProperty<bool> DynamicJoystickInputActive{false};
    engine::ReactiveProperty<engine::Vector2> DynamicJoystickInputStartPoint;
    engine::ReactiveProperty<engine::Vector2> CurrentDynamicJoystickInput;
    engine::ReactiveCommand<engine::Vector2> OnPointerDown;
    engine::ReactiveCommand<engine::Vector2> OnPointerUp;
    engine::ReactiveCommand<engine::Vector2> OnDragBegin;
    engine::ReactiveCommand<engine::Vector2> OnDrag;
    engine::ReactiveCommand<engine::Vector2> OnDragEnd;
    engine::ReactiveCommand<engine::Vector2> DragMovement;

    bool StaticJoystickUsePresetAnchorPosition() const { return _usePresetAnchorPosition; }
    const engine::ReactiveProperty<engine::Vector2>& CurrentPointerPosition() const { return _currentPointerPosition; }

    // Settings, as a scene sets them (reference pixels of a 1920 x 1080 screen, seconds).
    // The object of the UI image whose pointer events are read.
    engine::Handle<engine::GameObject> _inputImage;
    float _tapMaxHoldTime = 1.0f; // unscaled seconds
    float _dJoystickMinInputDistanceFromAnchor = 10.0f;
    float _dJoystickMaxInputDistanceFromAnchor = 150.0f;
    float _anchorPointMaxDistance = 180.0f;
    bool _useSmoothAnchorMovement = true;
    float _anchorPointVelocity = 7.0f; // per frame, not per second
    float _sJoystickMinInputDistanceFromAnchor = 10.0f;
    float _sJoystickMaxInputDistanceFromAnchor = 150.0f;
    bool _usePresetAnchorPosition = false;
    engine::Handle<engine::RectTransform> _presetAnchor;
    float _horizontalSwipeSensitivity = 0.7f;
    float _verticalSwipeSensitivity = 0.7f;
    float _directionalSwipeSensitivity = 0.6f;
    float _secondHorizontalSwipeSensitivity = 0.55f;
    // 0: a second vertical swipe needs the whole screen height.
    float _secondVerticalSwipeSensitivity = 0.55f;
    float _secondDirectionalSwipeSensitivity = 0.5f;
    float _swipeResetDistanceYCoef = 1.0f;
    float _swipeResetDistanceXCoef = 0.6f;
    float _swipeResetDistance = 100.0f;
    float _pointerPositionTimeAgoTime = 0.5f; // scaled seconds

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    using Handler = std::function<void(engine::PointerEventData&)>;

    // Reference pixels to this screen's pixels.
    static float ScaleToScreen(float referenceDistance);
    static float ScaleMaxDistance(float referenceDistance);
    // (p - anchor) scaled to length 0..1 between the dead zone and the distance of full input.
    static engine::Vector2 JoystickInput(engine::Vector2 p, engine::Vector2 anchor, float minDistance, float maxDistance);

    void Listen(engine::EventTrigger* trigger, engine::PointerEventKind kind, Handler handler);

    void BindSwipes(engine::EventTrigger* trigger);
    void BindHold(engine::EventTrigger* trigger);
    void BindTap(engine::EventTrigger* trigger);
    void BindStaticJoystick(engine::EventTrigger* trigger);
    void BindPointerMovement(engine::EventTrigger* trigger);
    void BindDynamicJoystick(engine::EventTrigger* trigger);
    void BindRawEvents(engine::EventTrigger* trigger);

    void StartSwipeWatchers();
    void EndSwipeWatchers();
    void TrackSwipeDirections(engine::Vector2 position, engine::Vector2 movement);
    void DetectSwipes(engine::Vector2 position);
    void ResetHorizontalSwipe();
    void ResetVerticalSwipe();
    void ResetDirectionalSwipe();

    // Gesture state.
    int _horizontalSwipesCount = 0;
    int _verticalSwipesCount = 0;
    int _directionalSwipesCount = 0;
    float _swipeStartPositionX = 0.0f;
    float _swipeStartPositionY = 0.0f;
    engine::Vector2 _directionalSwipeStartPosition;
    SwipeDirection _swipeHorizontalDirection = SwipeDirection::None;
    SwipeDirection _swipeVerticalDirection = SwipeDirection::None;
    engine::Vector2 _directionalSwipeDir;
    engine::ReactiveProperty<engine::Vector2> _pointerPositionTimeAgo;
    engine::ReactiveProperty<engine::Vector2> _currentPointerPosition;
    engine::CompositeDisposable _horizontalSwipeResetDisposable;
    engine::CompositeDisposable _verticalSwipeResetDisposable;
    engine::CompositeDisposable _directionalSwipeResetDisposable;
    engine::CompositeDisposable _pointerMovementResetDisposable;

    // What the bindings keep between events.
    float _previousX = 0.0f;
    float _previousY = 0.0f;
    // Where the pressed pointer was at the free-direction watcher's previous frame.
    engine::Vector2 _lastFramePointerPosition;
    engine::Subject<engine::Vector2> _dragPositions;
    float _swipeResetDistanceScaled = 0.0f;
    double _tapStartTime = 0.0;
    double _holdStartTime = 0.0;
    engine::Vector2 _staticAnchor;
    engine::Vector2 _staticCurrent;
    engine::Vector2 _dynamicAnchor;
    engine::Vector2 _dynamicCurrent;
    engine::Vector2 _movementPreviousPosition;
    engine::Vector2 _dragNotedPosition;
};

} // namespace tessmark
