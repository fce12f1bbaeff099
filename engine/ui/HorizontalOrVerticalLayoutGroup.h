#pragma once
// Children in a row (horizontal) or a column (vertical) with Spacing between them. With
// ChildControlWidth/Height the group sets children's sizes from their min, preferred and flexible
// sizes; without, children keep their own sizes. ChildForceExpand hands spare room to every child
// (their sizes when controlled, else their slots).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    void ApplyLayout() override;
    LayoutSizes GetLayoutSizes(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void LayoutAlongAxis(int axis);
    bool _vertical;
};

} // namespace engine
