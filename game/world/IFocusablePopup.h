#pragma once
// A popup anchored to a point of the map that the camera brings into view when it opens. Its three
// rectangles: PivotParent (its parent's rectangle is the popup canvas's reference area), SizeRect
// (the popup's visible rectangle) and LimitZone (stretched over the reference area; its offsets are
// the margins the popup keeps from the screen edges).
namespace engine {
class RectTransform;
}

namespace game {

class IFocusablePopup {
public:
    virtual ~IFocusablePopup() = default;
    virtual engine::RectTransform* PivotParent() const = 0;
    virtual engine::RectTransform* SizeRect() const = 0;
    virtual engine::RectTransform* LimitZone() const = 0;
};

} // namespace game
