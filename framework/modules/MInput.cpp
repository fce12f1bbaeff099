/*
 * Turns the pointer events of one UI image into swipes, holds, taps, two joysticks, pointer
 * movement and raw drag events, published through commands and observable values.
 * ManagerInitialization finds or adds the image's EventTrigger, and the Bind methods attach their
 * handlers through Listen, which ties their removal to LifetimeDisposables. Swipes carry the most
 * state: drag events move the pointer position and fire the commands, while per-frame watchers
 * that run from press to release restart a swipe whose pointer has slowed down. The joysticks
 * share JoystickInput and differ in how their anchor is placed and moved.
 */
#include "framework/modules/MInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tessmark {

using engine::PointerEventData;
using engine::PointerEventKind;
using engine::Vector2;

namespace {
// 1920 x 1080: the screen the distances are set for.
constexpr float kReferenceArea = 2'073'600.0f;
// Below this length a direction has no sense.
constexpr float kTinyLength = 0.00001f;
// 10 ms of scaled time without a drag event counts as a resting pointer.
constexpr double kMovementRestDelay = 0.01;

// Zero counts as positive, so a drag with no movement on an axis differs in sign from one that
// went left or down.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Steps towards target without overshooting: from (0, 0) to (10, 0) with a step of 4 gives (4, 0),
// and from (8, 0) it lands on (10, 0). The second test keeps the division below away from a
// near-zero distance.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistance || distance < 1e-6f) return target;
    return current + delta / distance * maxDistance;
}
} // namespace

// Scales by the ratio of pixel areas, not of widths: 3840 x 2160 has four times the reference
// area, so a distance of 10 becomes 40.
float MInput::ScaleToScreen(float referenceDistance) {
    const float area = static_cast<float>(engine::Screen::Width()) * static_cast<float>(engine::Screen::Height());
    return referenceDistance * area / kReferenceArea;
}

float MInput::ScaleMaxDistance(float referenceDistance) {
    // A full-input distance of 0 would divide by zero in the joystick formula.
    const float scaled = ScaleToScreen(referenceDistance);
    return scaled == 0.0f ? 1.0f : scaled;
}

// The result points from anchor to p, and its length grows from 0 at minDistance to 1 at
// maxDistance. With distances 20 and 120, a pointer 70 to the right of the anchor gives (70 - 20)
// / 100, so (0.5, 0).
Vector2 MInput::JoystickInput(Vector2 p, Vector2 anchor, float minDistance, float maxDistance) {
    const float d = Vector2::Distance(p, anchor);
    // The second test matters when minDistance is 0: a pointer resting on the anchor would
    // otherwise divide zero by zero.
    if (d < minDistance || d <= kTinyLength) return Vector2::Zero();
    // A dead zone as wide as the full-input distance leaves no range to grow over: full input.
    const float range = maxDistance - minDistance;
    const float k = range > 0.0f ? std::clamp((d - minDistance) / range, 0.0f, 1.0f) : 1.0f;
    return (p - anchor) / d * k;
}

// The handlers capture this, so they must not outlive the manager. The removal is therefore
// registered together with the entry, and it goes through a Handle that is tested first, because
// the trigger can be destroyed before the manager.
void MInput::Listen(engine::EventTrigger* trigger, PointerEventKind kind, Handler handler) {
    const int id = trigger->AddEntry(kind, std::move(handler));
    engine::Disposable::Create([trigger = engine::Handle<engine::EventTrigger>(trigger), id] {
        if (trigger) trigger->RemoveEntry(id);
    }).AddTo(LifetimeDisposables);
}

engine::Task<void> MInput::ManagerInitialization() {
    engine::GameObject* image = _inputImage.Get();
    if (image == nullptr) {
        LogError("no input image is set; no gesture will be recognised");
    } else {
        engine::EventTrigger* trigger = image->GetComponent<engine::EventTrigger>();
        // A trigger already on the image is reused, and the entries made here are later removed
        // one by one by id, so entries added by others stay.
        if (trigger == nullptr) trigger = image->AddComponent<engine::EventTrigger>();
        BindSwipes(trigger);
        BindHold(trigger);
        BindTap(trigger);
        BindStaticJoystick(trigger);
        BindPointerMovement(trigger);
        BindDynamicJoystick(trigger);
        BindRawEvents(trigger);
    }
    return engine::Tasks::CompletedTask();
}

// Stops only the per-frame watchers and the movement timer. The trigger entries stay until
// LifetimeDisposables goes, and the next PointerDown starts the watchers again.
void MInput::OnManagerDisable() {
    EndSwipeWatchers();
    _pointerMovementResetDisposable.Clear();
}

// --- swipes ---

void MInput::BindSwipes(engine::EventTrigger* trigger) {
    _swipeResetDistanceScaled = ScaleToScreen(_swipeResetDistance);
    _previousX = 0.0f;
    _previousY = 0.0f;
    EndSwipeWatchers();

    // Replays the drag positions late, so _pointerPositionTimeAgo trails the pointer by
    // _pointerPositionTimeAgoTime. The horizontal and vertical watchers compare the two to see how
    // far the pointer came in that time.
    _dragPositions.Delay(_pointerPositionTimeAgoTime, engine::DelayType::Scaled)
        .Subscribe([this](const Vector2& position) { _pointerPositionTimeAgo.SetValue(position); })
        .AddTo(LifetimeDisposables);

    Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData& data) {
        _currentPointerPosition.SetValue(data.Position);
        // The trailing position also starts at the press point, otherwise the first comparisons
        // would measure from where the previous gesture ended.
        _pointerPositionTimeAgo.SetValue(data.Position);
        _horizontalSwipesCount = 0;
        _verticalSwipesCount = 0;
        _directionalSwipesCount = 0;
        _swipeStartPositionX = data.Position.x;
        _swipeStartPositionY = data.Position.y;
        _directionalSwipeStartPosition = data.Position;
        // Comes after _currentPointerPosition is set, because the watchers take it as their first
        // last-frame position.
        StartSwipeWatchers();
    });
    Listen(trigger, PointerEventKind::Drag, [this](PointerEventData& data) {
        _dragPositions.OnNext(data.Position);
        // Must run before DetectSwipes, which overwrites _currentPointerPosition. A reset on a
        // turn then starts the new swipe at the turning point: after a drag right to x = 500, an
        // event at 480 sets the start to 500, and 20 pixels of the left swipe are already counted.
        TrackSwipeDirections(data.Position, data.Delta);
        DetectSwipes(data.Position);
    });
    Listen(trigger, PointerEventKind::PointerUp, [this](PointerEventData& data) {
        _currentPointerPosition.SetValue(data.Position);
        EndSwipeWatchers();
    });
}

void MInput::StartSwipeWatchers() {
    // A second press without a release in between would otherwise leave two sets of watchers
    // running.
    EndSwipeWatchers();
    _lastFramePointerPosition = _currentPointerPosition.Value();
    engine::Observable<>::EveryUpdate()
        .Subscribe([this] {
            // A pointer that covered less than the reset distance within the trailing time is too
            // slow for a swipe. The reset moves the start to the present position, so slow
            // dragging does not add up to a swipe.
            if (std::abs(_currentPointerPosition.Value().x - _pointerPositionTimeAgo.Value().x) < _swipeResetDistanceScaled)
                ResetHorizontalSwipe();
        })
        .AddTo(_horizontalSwipeResetDisposable);
    engine::Observable<>::EveryUpdate()
        .Subscribe([this] {
            if (std::abs(_currentPointerPosition.Value().y - _pointerPositionTimeAgo.Value().y) < _swipeResetDistanceScaled)
                ResetVerticalSwipe();
        })
        .AddTo(_verticalSwipeResetDisposable);
    // Unlike the two axis watchers, this one measures a single frame's movement, with each axis
    // weighted by its own coefficient: with coefficients 1 and 0.5, a movement of (6, 16) counts
    // as (6, 8), a length of 10.
    engine::Observable<>::EveryUpdate()
        .Subscribe([this] {
            // The pressed pointer's movement over the last frame.
            const Vector2 movement = _currentPointerPosition.Value() - _lastFramePointerPosition;
            _lastFramePointerPosition = _currentPointerPosition.Value();
            const Vector2 weighted{movement.x * _swipeResetDistanceXCoef, movement.y * _swipeResetDistanceYCoef};
            if (weighted.Magnitude() < _swipeResetDistanceScaled) ResetDirectionalSwipe();
        })
        .AddTo(_directionalSwipeResetDisposable);
}

void MInput::EndSwipeWatchers() {
    _horizontalSwipeResetDisposable.Clear();
    _verticalSwipeResetDisposable.Clear();
    _directionalSwipeResetDisposable.Clear();
}

// Restarts a swipe when the pointer turns round. The turn is found by comparing position with the
// previous event's, while the stored direction comes from the event's own delta. After a reset the
// direction is None, so the next move on that axis resets once more before a direction is stored
// again.
void MInput::TrackSwipeDirections(Vector2 position, Vector2 movement) {
    if ((position.x > _previousX && _swipeHorizontalDirection != SwipeDirection::Right) ||
        (position.x < _previousX && _swipeHorizontalDirection != SwipeDirection::Left))
        ResetHorizontalSwipe();
    _swipeHorizontalDirection = movement.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    _previousX = position.x;

    if ((position.y > _previousY && _swipeVerticalDirection != SwipeDirection::Up) ||
        (position.y < _previousY && _swipeVerticalDirection != SwipeDirection::Down))
        ResetVerticalSwipe();
    _swipeVerticalDirection = movement.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
    _previousY = position.y;

    // Zero means that no direction has been noted since the last reset, so the first drag event
    // after one only records its movement. Later a sign change on either axis is enough to restart
    // the swipe.
    if (_directionalSwipeDir != Vector2::Zero()) {
        if (Sign(movement.x) != Sign(_directionalSwipeDir.x)) ResetDirectionalSwipe();
        if (Sign(movement.y) != Sign(_directionalSwipeDir.y)) ResetDirectionalSwipe();
    }
    _directionalSwipeDir = movement;
}

// Measures the distance from each of the three swipe starts and fires when it reaches a share of
// the screen width: sensitivity 0.75 on a 1000 pixel wide screen needs 250 pixels. After firing,
// the start moves to the present position and the count goes up, so one long drag can fire
// repeatedly, with the second sensitivity for the later swipes until a reset.
void MInput::DetectSwipes(Vector2 position) {
    _currentPointerPosition.SetValue(position);
    // The screen size is read at each drag event, so these thresholds follow a resize, unlike the
    // distances scaled once while binding.
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());

    const float horizontalSensitivity =
        _horizontalSwipesCount == 0 ? _horizontalSwipeSensitivity : _secondHorizontalSwipeSensitivity;
    if (std::abs(position.x - _swipeStartPositionX) >= (1.0f - horizontalSensitivity) * width) {
        if (position.x > _swipeStartPositionX) OnSwipeRight.Execute();
        else OnSwipeLeft.Execute();
        _swipeStartPositionX = position.x;
        ++_horizontalSwipesCount;
    }

    float verticalThreshold = (1.0f - _verticalSwipeSensitivity) * width;
    // Vertical thresholds are also shares of the width. The exception is a second sensitivity of
    // exactly 0, which asks for the full screen height.
    if (_verticalSwipesCount != 0)
        verticalThreshold = _secondVerticalSwipeSensitivity == 0.0f ? height : (1.0f - _secondVerticalSwipeSensitivity) * width;
    if (std::abs(position.y - _swipeStartPositionY) >= verticalThreshold) {
        if (position.y > _swipeStartPositionY) OnSwipeUp.Execute();
        else OnSwipeDown.Execute();
        _swipeStartPositionY = position.y;
        ++_verticalSwipesCount;
    }

    const Vector2 v = position - _directionalSwipeStartPosition;
    const float directionalSensitivity =
        _directionalSwipesCount == 0 ? _directionalSwipeSensitivity : _secondDirectionalSwipeSensitivity;
    const float length = v.Magnitude();
    if (length >= (1.0f - directionalSensitivity) * width) {
        // With a sensitivity of 1 the threshold is 0 and even a pointer that has not moved gets
        // here, so the division needs the guard.
        OnSwipe.Execute(length <= kTinyLength ? Vector2::Zero() : v / length);
        _directionalSwipeStartPosition = position;
        ++_directionalSwipesCount;
    }
}

// Clearing the count brings back the first-swipe sensitivity, and the new start is the last
// position stored in _currentPointerPosition.
void MInput::ResetHorizontalSwipe() {
    _horizontalSwipesCount = 0;
    _swipeHorizontalDirection = SwipeDirection::None;
    _swipeStartPositionX = _currentPointerPosition.Value().x;
}

void MInput::ResetVerticalSwipe() {
    _verticalSwipesCount = 0;
    _swipeVerticalDirection = SwipeDirection::None;
    _swipeStartPositionY = _currentPointerPosition.Value().y;
}

// The zero direction makes TrackSwipeDirections skip its sign test at the next drag event.
void MInput::ResetDirectionalSwipe() {
    _directionalSwipesCount = 0;
    _directionalSwipeStartPosition = _currentPointerPosition.Value();
    _directionalSwipeDir = Vector2::Zero();
}

// --- hold and tap ---

void MInput::BindHold(engine::EventTrigger* trigger) {
    Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData&) {
        OnHoldStarted.Execute();
        IsPressed.SetValue(true);
        _holdStartTime = engine::Time::TimeSinceStart();
    });
    Listen(trigger, PointerEventKind::PointerUp, [this](PointerEventData&) {
        // The cast follows the subtraction, so the rounding to float touches the short hold time
        // and not the two clock readings.
        OnHoldReleased.Execute(static_cast<float>(engine::Time::TimeSinceStart() - _holdStartTime));
        IsPressed.SetValue(false);
    });
}

void MInput::BindTap(engine::EventTrigger* trigger) {
    // Gives a release that arrives without a press a defined starting time.
    _tapStartTime = engine::Time::UnscaledTime();
    Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData&) { _tapStartTime = engine::Time::UnscaledTime(); });
    Listen(trigger, PointerEventKind::PointerUp, [this](PointerEventData& data) {
        // Only the time between press and release decides, in unscaled time so that the game's
        // time scale has no say. Distance is not tested: a quick swipe is a tap as well. A release
        // at exactly _tapMaxHoldTime still counts.
        if (engine::Time::UnscaledTime() - _tapStartTime > _tapMaxHoldTime) return;
        OnTap.Execute();
        OnTapWithPosition.Execute(data.Position);
        // Half the width in whole pixels, the half pixel of an odd width dropped.
        if (data.Position.x > static_cast<float>(engine::Screen::Width() / 2)) OnRightTap.Execute();
        else OnLeftTap.Execute();
    });
}

// --- joysticks ---

void MInput::BindStaticJoystick(engine::EventTrigger* trigger) {
    // Worked out once and copied into the handlers, so later changes to the screen size or to
    // these settings do not reach the joystick until it is bound again.
    const float minDistance = ScaleToScreen(_sJoystickMinInputDistanceFromAnchor);
    const float maxDistance = ScaleMaxDistance(_sJoystickMaxInputDistanceFromAnchor);
    _staticAnchor = Vector2::Zero();
    _staticCurrent = Vector2::Zero();
    StaticJoystickInputActive.SetValue(false);

    // Captures the distances by value but reads _staticAnchor through this at each call, so it
    // picks up an anchor placed by a later press.
    auto update = [this, minDistance, maxDistance](Vector2 p) {
        _staticCurrent = p;
        CurrentStaticJoystickInput.SetValue(JoystickInput(p, _staticAnchor, minDistance, maxDistance));
    };
    // With a preset anchor the press itself already gives an input, since the pointer may land
    // away from the anchor. Without one the press point becomes the anchor, so the joystick turns
    // active only when a drag begins.
    if (_usePresetAnchorPosition) {
        if (engine::RectTransform* anchor = _presetAnchor.Get()) {
            _staticAnchor = anchor->GetAnchoredPosition();
        } else {
            LogError("the static joystick uses a preset anchor, but none is set; its anchor is (0, 0)");
        }
        StaticJoystickInputStartPoint.SetValue(_staticAnchor);
        Listen(trigger, PointerEventKind::PointerDown, [this, update](PointerEventData& data) {
            update(data.Position);
            StaticJoystickInputActive.SetValue(true);
        });
        Listen(trigger, PointerEventKind::PointerUp, [this](PointerEventData&) { StaticJoystickInputActive.SetValue(false); });
    } else {
        Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData& data) {
            _staticAnchor = data.Position;
            StaticJoystickInputStartPoint.SetValue(_staticAnchor);
        });
        Listen(trigger, PointerEventKind::BeginDrag, [this](PointerEventData&) { StaticJoystickInputActive.SetValue(true); });
        Listen(trigger, PointerEventKind::EndDrag, [this](PointerEventData&) { StaticJoystickInputActive.SetValue(false); });
    }
    Listen(trigger, PointerEventKind::Drag, [update](PointerEventData& data) { update(data.Position); });
}

void MInput::BindDynamicJoystick(engine::EventTrigger* trigger) {
    const float minDistance = ScaleToScreen(_dJoystickMinInputDistanceFromAnchor);
    const float maxDistance = ScaleMaxDistance(_dJoystickMaxInputDistanceFromAnchor);
    const float anchorMaxDistance = ScaleToScreen(_anchorPointMaxDistance);
    const float anchorVelocity = ScaleToScreen(_anchorPointVelocity);
    _dynamicAnchor = Vector2::Zero();
    _dynamicCurrent = Vector2::Zero();
    DynamicJoystickInputActive.SetValue(false);

    Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData& data) {
        _dynamicAnchor = data.Position;
        DynamicJoystickInputStartPoint.SetValue(_dynamicAnchor);
    });
    Listen(trigger, PointerEventKind::Drag, [this, minDistance, maxDistance, anchorMaxDistance](PointerEventData& data) {
        _dynamicCurrent = data.Position;
        if (!_useSmoothAnchorMovement) {
            const Vector2 fromFinger = _dynamicAnchor - _dynamicCurrent;
            const float distance = fromFinger.Magnitude();
            // The anchor is pulled along the line to the pointer until it is half the maximum
            // distance away. With a maximum of 100, an anchor at (0, 0) and a pointer at (120, 0),
            // it moves to (70, 0). The input below is then computed from the moved anchor.
            if (distance > anchorMaxDistance) _dynamicAnchor = _dynamicCurrent + fromFinger / distance * anchorMaxDistance * 0.5f;
        }
        DynamicJoystickInputStartPoint.SetValue(_dynamicAnchor);
        CurrentDynamicJoystickInput.SetValue(JoystickInput(_dynamicCurrent, _dynamicAnchor, minDistance, maxDistance));
    });
    // Smooth mode moves the anchor here instead of in the drag handler, so it also catches up
    // while the pointer rests. anchorVelocity is a distance per update, and the input is computed
    // anew with the next drag event.
    if (_useSmoothAnchorMovement) {
        engine::Observable<>::EveryUpdate()
            .Subscribe([this, anchorMaxDistance, anchorVelocity] {
                // After a press _dynamicCurrent still holds the previous gesture's position until
                // the first drag event; without this test the anchor would drift towards it.
                if (!DynamicJoystickInputActive.Value()) return;
                if (Vector2::Distance(_dynamicAnchor, _dynamicCurrent) <= anchorMaxDistance) return;
                _dynamicAnchor = MoveTowards(_dynamicAnchor, _dynamicCurrent, anchorVelocity);
                DynamicJoystickInputStartPoint.SetValue(_dynamicAnchor);
            })
            .AddTo(LifetimeDisposables);
    }
    Listen(trigger, PointerEventKind::EndDrag, [this](PointerEventData&) {
        // The input is zeroed before the flag drops, so whoever reacts to the flag already reads a
        // resting joystick.
        CurrentDynamicJoystickInput.SetValue(Vector2::Zero());
        DynamicJoystickInputActive.SetValue(false);
    });
    Listen(trigger, PointerEventKind::BeginDrag, [this](PointerEventData&) { DynamicJoystickInputActive.SetValue(true); });
}

// --- movement and raw events ---

void MInput::BindPointerMovement(engine::EventTrigger* trigger) {
    _movementPreviousPosition = Vector2::Zero();
    _pointerMovementResetDisposable.Clear();
    // Makes the first drag measure from the press point and not from the end of the previous
    // gesture.
    Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData& data) { _movementPreviousPosition = data.Position; });
    Listen(trigger, PointerEventKind::Drag, [this](PointerEventData& data) {
        CurrentPointerMovement.SetValue(data.Position - _movementPreviousPosition);
        _movementPreviousPosition = data.Position;
        // Each drag event cancels the pending timer and starts a new one, so the movement returns
        // to zero only once the drag events pause. Without the cancel, an older timer would zero a
        // newer movement.
        _pointerMovementResetDisposable.Clear();
        engine::Observable<>::Timer(kMovementRestDelay, engine::DelayType::Scaled)
            .Subscribe([this] { CurrentPointerMovement.SetValue(Vector2::Zero()); })
            .AddTo(_pointerMovementResetDisposable);
    });
    Listen(trigger, PointerEventKind::PointerUp, [this](PointerEventData&) { CurrentPointerMovement.SetValue(Vector2::Zero()); });
}

void MInput::BindRawEvents(engine::EventTrigger* trigger) {
    Listen(trigger, PointerEventKind::PointerDown, [this](PointerEventData& data) { OnPointerDown.Execute(data.Position); });
    Listen(trigger, PointerEventKind::PointerUp, [this](PointerEventData& data) { OnPointerUp.Execute(data.Position); });
    Listen(trigger, PointerEventKind::BeginDrag, [this](PointerEventData& data) {
        OnDragBegin.Execute(data.Position);
        // DragMovement counts from where the drag began, so the distance between the press and the
        // start of the drag is left out; CurrentPointerMovement, which starts at the press,
        // includes it.
        _dragNotedPosition = data.Position;
    });
    Listen(trigger, PointerEventKind::Drag, [this](PointerEventData& data) {
        OnDrag.Execute(data.Position);
        DragMovement.Execute(data.Position - _dragNotedPosition);
        _dragNotedPosition = data.Position;
    });
    Listen(trigger, PointerEventKind::EndDrag, [this](PointerEventData& data) { OnDragEnd.Execute(data.Position); });
}

} // namespace tessmark
