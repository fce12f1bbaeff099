/*
 * Turns anchors, pivot, position and size delta into a local rectangle and its place on screen.
 * Setters only store values and mark the element dirty; the geometry getters call Refresh, which
 * brings the parent up to date first and recomputes when an input differs from the cached one.
 * Each recomputation takes a new version number, and that is how children notice a change above
 * them without being told.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {
namespace {
// One counter for all rect transforms, so a version never repeats even when an object dies and
// another takes its address.
uint64_t g_versionCounter = 0;

// An axis scaled to zero yields 0 instead of an infinity or NaN.
Vector2 SafeDivide(Vector2 a, Vector2 b) {
    return {std::fabs(b.x) > 1e-12f ? a.x / b.x : 0.0f, std::fabs(b.y) > 1e-12f ? a.y / b.y : 0.0f};
}
} // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    // Writing an equal value leaves the cache and the version alone, so layout code can set the
    // same values every pass without forcing children to recompute.
    if (value == _anchorMin) return;
    _anchorMin = value;
    _dirty = true;
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == _anchorMax) return;
    _anchorMax = value;
    _dirty = true;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == _pivot) return;
    _pivot = value;
    _dirty = true;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (value == _anchoredPosition) return;
    _anchoredPosition = value;
    _dirty = true;
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == _sizeDelta) return;
    _sizeDelta = value;
    _dirty = true;
}

Vector2 RectTransform::GetOffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::GetOffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and leaves the upper-right one where it was. With pivot 0.5,
// position 0 and size 100 the corners are at -50 and 50; a value of -30 gives offset 20, size 80
// and position 10, so the corners become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - GetOffsetMin();
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(_anchoredPosition + Vector2::Scale(offset, Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - GetOffsetMax();
    SetSizeDelta(_sizeDelta + offset);
    // The pivot follows the moved corner by its own fraction, which holds the lower-left corner
    // still.
    SetAnchoredPosition(_anchoredPosition + Vector2::Scale(offset, _pivot));
}

// Solves the size delta for the parent's size at this moment. In a parent 200 wide with anchors at
// 0.25 and 0.75, a size of 150 needs a delta of 150 - 100 = 50. If the anchors are apart, a later
// parent resize changes the size again.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Vector2 parentSize;
    if (const RectTransform* parent = GetParentRect()) parentSize = parent->GetRect().Size();
    Vector2 delta = _sizeDelta;
    if (axis == RectAxis::Horizontal)
        delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

// Looks at the direct parent only, so an object without a RectTransform in between makes the
// element below it a root.
RectTransform* RectTransform::GetParentRect() const {
    GameObject* parent = GetGameObject()->GetParent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

void RectTransform::Refresh() const {
    const RectTransform* parent = GetParentRect();
    Vector3 scale3 = GetTransform()->GetLocalScale();
    Vector2 localScale{scale3.x, scale3.y};
    Rect rootRect;
    float rootScale = 1.0f;
    if (parent != nullptr) {
        // The parent must be current before its version is compared below, or a change further up
        // would be missed. Every read therefore walks up to the root, even when nothing is
        // recomputed.
        parent->Refresh();
    } else if (const Canvas* canvas = GetGameObject()->GetComponent<Canvas>()) {
        rootRect = canvas->PixelRect();
        rootScale = canvas->ScaleFactor();
    }
    // Reparenting, the Transform's scale and the canvas values do not set the dirty flag here, so
    // they are compared with what the last run saw.
    bool stale = _dirty || parent != _cachedParent || localScale != _cachedLocalScale ||
                 (parent != nullptr && parent->_version != _cachedParentVersion) ||
                 (parent == nullptr && (rootRect != _cachedRootRect || rootScale != _cachedRootScale));
    if (!stale) return;

    _dirty = false;
    _cachedParent = parent;
    _cachedParentVersion = parent != nullptr ? parent->_version : 0;
    _cachedLocalScale = localScale;
    _cachedRootRect = rootRect;
    _cachedRootScale = rootScale;

    if (parent == nullptr) {
        if (GetGameObject()->GetComponent<Canvas>() != nullptr) {
            // The root of a canvas covers the canvas whatever its own values say.
            float inverse = rootScale > 0.0f ? 1.0f / rootScale : 1.0f;
            // Pixels become canvas units: 1920 x 1080 at scale factor 2 gives 960 x 540. The
            // root's own local scale is left out.
            Vector2 size = rootRect.Size() * inverse;
            _rect = Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
            _screenPivot = rootRect.Min() + Vector2::Scale(rootRect.Size(), _pivot);
            _screenScale = {rootScale, rootScale};
        } else {
            // Without a parent rect or a canvas, the size delta serves as the size and the
            // anchored position as the screen position; anchors play no part.
            _rect = Rect(-_pivot.x * _sizeDelta.x, -_pivot.y * _sizeDelta.y, _sizeDelta.x, _sizeDelta.y);
            _screenPivot = _anchoredPosition;
            _screenScale = localScale;
        }
    } else {
        Rect parentRect = parent->_rect;
        // For a parent spanning -100 to 100, anchors 0.25 and 0.75 fall at -50 and 50; a size
        // delta of -20 then leaves a size of 80.
        Vector2 anchorMinPos = parentRect.Min() + Vector2::Scale(parentRect.Size(), _anchorMin);
        Vector2 anchorMaxPos = parentRect.Min() + Vector2::Scale(parentRect.Size(), _anchorMax);
        Vector2 size = anchorMaxPos - anchorMinPos + _sizeDelta;
        Vector2 pivotPos = anchorMinPos + Vector2::Scale(anchorMaxPos - anchorMinPos, _pivot) + _anchoredPosition;
        _rect = Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
        // The pivot offset is in the parent's units, so it takes the parent's scale only. The
        // element's own scale enters below, which is why it grows about its pivot without moving
        // it.
        _screenPivot = parent->_screenPivot + Vector2::Scale(pivotPos, parent->_screenScale);
        _screenScale = Vector2::Scale(parent->_screenScale, localScale);
    }
    // Counting up before storing makes the first version 1, so 0 marks a rect that was never
    // computed.
    _version = ++g_versionCounter;
}

Rect RectTransform::GetRect() const {
    Refresh();
    return _rect;
}

uint64_t RectTransform::GetVersion() const {
    Refresh();
    return _version;
}

Vector2 RectTransform::GetScreenScale() const {
    Refresh();
    return _screenScale;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Rect screen = GetScreenRect();
    corners[0] = Vector3(screen.XMin(), screen.YMin(), 0.0f);
    corners[1] = Vector3(screen.XMin(), screen.YMax(), 0.0f);
    corners[2] = Vector3(screen.XMax(), screen.YMax(), 0.0f);
    corners[3] = Vector3(screen.XMax(), screen.YMin(), 0.0f);
}

Rect RectTransform::GetScreenRect() const {
    Refresh();
    // The local rect is measured from the pivot, so scaling it and adding the screen pivot is
    // enough.
    Vector2 a = _screenPivot + Vector2::Scale(_rect.Min(), _screenScale);
    Vector2 b = _screenPivot + Vector2::Scale(_rect.Max(), _screenScale);
    // A negative scale mirrors the rect; the bounds stay ordered.
    return Rect::MinMax({std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)});
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const { return GetScreenRect().Contains(screen); }

// Inverse of the mapping in GetScreenRect; an axis with zero scale returns 0.
Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    Refresh();
    return SafeDivide(screen - _screenPivot, _screenScale);
}

} // namespace engine
