#pragma once
// What one pointer (the mouse or a finger) is doing, as the event system hands it to handlers.
// One instance per pointer lives in the EventSystem for as long as the pointer is tracked; handlers
// get it by reference and must not keep it past the call. Positions are screen pixels, origin at
// the bottom-left with y up. Objects are handles: a pressed object may be destroyed mid-gesture.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class BaseRaycaster;

enum class PointerButton { Left, Right, Middle };

// One thing under the pointer. The event system sorts hits so that the first is the topmost.
struct RaycastResult {
    Handle<GameObject> Object;
    Handle<BaseRaycaster> Module;
    float Distance = 0.0f;     // world hits: along the camera ray; UI hits: 0
    int SortOrder = 0;         // canvas sort order; world hits sit below every canvas
    int Depth = 0;             // drawing order inside a canvas: higher is drawn later, on top
    Vector3 WorldPosition;     // world hits only
    Vector2 ScreenPosition;

    bool IsValid() const { return Object.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class PointerEventData {
public:
    // -1 is the mouse's left button; fingers count from 0 in the order they touched down.
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    // Movement since the previous event of this pointer.
    Vector2 Delta;
    Vector2 PressPosition;
    // Fingers (or the pressed mouse) on the screen when this event was sent.
    int TouchCount = 0;

    // The object the pointer is over (the deepest hit), the one that took the press, the object
    // hit at the press, and the one that takes the drag.
    Handle<GameObject> PointerEnter;
    Handle<GameObject> PointerPress;
    Handle<GameObject> RawPointerPress;
    Handle<GameObject> PointerDrag;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;

    bool EligibleForClick = false;
    bool Dragging = false;
    bool IsPressed = false;
    // Unscaled time of the last click and how many clicks came in quick succession.
    double ClickTime = 0.0;
    int ClickCount = 0;

    // A handler marks the event used so others down the line can ignore it; each new event clears it.
    void Use() { _used = true; }
    bool IsUsed() const { return _used; }
    void Reset() { _used = false; }

    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }

private:
    bool _used = false;
};

} // namespace engine
