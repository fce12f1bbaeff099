#pragma once
// Base of the layout groups: places the active children of its object (those without
// LayoutElement::IgnoreLayout) inside its rect less Padding, by ChildAlignment. Groups set their
// children's anchors to the top-left corner and write position and size, so a child's own anchors
// do not matter while a group drives it. The canvas runs groups parents first, every pass; setting
// an unchanged value costs nothing. Sizes a group reports (min, preferred, flexible) let groups nest.
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

struct LayoutSizes {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
};

class LayoutGroup : public Component {
public:
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    virtual void ApplyLayout() = 0;
    // What the group needs along an axis (0 horizontal, 1 vertical) for its children.
    virtual LayoutSizes GetLayoutSizes(int axis) = 0;

    // Sizes of one element along an axis: its LayoutElement, else its own group, else its graphic.
    static LayoutSizes GetElementSizes(RectTransform* element, int axis);
    static bool IsLaidOut(const RectTransform* element);

protected:
    // Places child along axis: pos from the parent's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos);
};

} // namespace engine
