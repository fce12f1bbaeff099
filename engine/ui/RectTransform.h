#pragma once
// Where a UI element sits: a rectangle placed inside its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta, as UI designers expect. It lives beside the object's
// Transform: the Transform's local scale scales the element about its pivot (button presses,
// pop-in animations); its position and rotation are not used under a canvas.
// Units are canvas units (screen pixels divided by the canvas scale factor), y up. The root of a
// canvas gets its rectangle from the Canvas. Layout is computed from the parent on read, cached,
// and recomputed only when this element, an ancestor or the canvas size changed.
// Sibling order is the GameObject's child order: later siblings draw on top.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    Vector2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    // The pivot's offset from the point between the anchors that the pivot refers to.
    Vector2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    // Size minus the distance between the anchors (with anchors together: the size).
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to the parent's corners with no offsets: fills the parent.
    void Stretch();

    // This element's rectangle relative to its pivot, in its own units (before scale).
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels (origin bottom-left, y up).
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The same corners as a rectangle (scale included).
    Rect GetScreenRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // A screen point in this rectangle's units relative to its pivot.
    Vector2 ScreenToLocalPoint(Vector2 screen) const;
    // Screen pixels per local unit: canvas scale factor times the scales of this element and above.
    Vector2 GetScreenScale() const;

    RectTransform* GetParentRect() const;
    // The nearest Canvas at or above this element, or nullptr.
    Canvas* GetCanvas() const;

    // Changes whenever the computed rectangle or its screen placement changes.
    uint64_t GetVersion() const;
    // Recomputes on next read (the canvas calls it when its size or scale changes).
    void MarkDirty() { _dirty = true; }


private:
    void Refresh() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};

    // The cache: what the last Refresh read and computed.
    mutable bool _dirty = true;
    mutable const RectTransform* _cachedParent = nullptr;
    mutable uint64_t _cachedParentVersion = 0;
    mutable Vector2 _cachedLocalScale{1.0f, 1.0f};
    mutable Rect _cachedRootRect;    // root only: the canvas's pixel rect
    mutable float _cachedRootScale = 0.0f;
    mutable Rect _rect;              // relative to the pivot, local units
    mutable Vector2 _screenPivot;    // pivot in screen pixels
    mutable Vector2 _screenScale{1.0f, 1.0f};
    mutable uint64_t _version = 0;
};

} // namespace engine
