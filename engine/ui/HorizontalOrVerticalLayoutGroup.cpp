/*
 * Measures and places children in a line, handling one axis at a time. Along the line, child sizes
 * add up and spare or missing room is shared out; across it, each child is fitted to the group on
 * its own. GetLayoutSizes supplies the totals that LayoutAlongAxis divides by, so both read child
 * sizes through SizesOf and must treat padding, spacing and skipped children alike.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {
struct ChildSizes {
    float Min, Preferred, Flexible;
};
} // namespace

static ChildSizes SizesOf(RectTransform* child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes sizes{};
    if (controlSize) {
        LayoutSizes element = LayoutGroup::GetElementSizes(child, axis);
        sizes = {element.Min, element.Preferred, element.Flexible};
    } else {
        // Uncontrolled children keep their size and only take part in placement.
        float current = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
        sizes = {current, current, 0.0f};
    }
    // A floor, not an addition: flexible 0 becomes 1, while 3 stays 3.
    if (forceExpand) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(int axis) {
    float padding = axis == 0 ? Padding.Horizontal() : Padding.Vertical();
    bool controlSize = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool forceExpand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    // True when this axis is not the one children follow: height in a row, width in a column.
    bool acrossAxis = _vertical != (axis == 1);
    LayoutSizes total{padding, padding, 0.0f};
    int count = 0;
    for (const auto& object : GetGameObject()->GetChildren()) {
        RectTransform* child = object->GetComponent<RectTransform>();
        if (!IsLaidOut(child)) continue;
        ChildSizes sizes = SizesOf(child, axis, controlSize, forceExpand);
        if (acrossAxis) {
            // Across the line the largest child decides, and padding is added per candidate
            // because the running maximum already contains it.
            total.Min = std::max(total.Min, sizes.Min + padding);
            total.Preferred = std::max(total.Preferred, sizes.Preferred + padding);
            total.Flexible = std::max(total.Flexible, sizes.Flexible);
        } else {
            total.Min += sizes.Min + Spacing;
            total.Preferred += sizes.Preferred + Spacing;
            total.Flexible += sizes.Flexible;
        }
        ++count;
    }
    // Each child added a gap, one more than lies between them: three children of 50 with Spacing
    // 10 and padding 20 give 20 + 180 - 10 = 190. An empty group has no gap to take back.
    if (!acrossAxis && count > 0) {
        total.Min -= Spacing;
        total.Preferred -= Spacing;
    }
    total.Preferred = std::max(total.Preferred, total.Min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    // Widths go first because a child's height can follow its width, as a Flexible grid's does;
    // the second pass then measures at the new widths.
    LayoutAlongAxis(0);
    LayoutAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::LayoutAlongAxis(int axis) {
    RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr) return;
    Rect rect = self->GetRect();
    float size = axis == 0 ? rect.width : rect.height;
    float padding = axis == 0 ? Padding.Horizontal() : Padding.Vertical();
    float paddingStart = axis == 0 ? Padding.Left : Padding.Top;
    bool controlSize = axis == 0 ? ChildControlWidth : ChildControlHeight;
    bool forceExpand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    float alignment = axis == 0 ? HorizontalFraction(ChildAlignment) : VerticalFractionFromTop(ChildAlignment);
    bool acrossAxis = _vertical != (axis == 1);
    float innerSize = size - padding;
    // Takes the content size without padding. With size 100, padding 10 on both sides, content 50
    // and alignment 0.5 it gives 10 + (100 - 70) * 0.5 = 25.
    auto startOffset = [&](float requiredWithoutPadding) {
        return paddingStart + (size - (requiredWithoutPadding + padding)) * alignment;
    };

    if (acrossAxis) {
        for (const auto& object : GetGameObject()->GetChildren()) {
            RectTransform* child = object->GetComponent<RectTransform>();
            if (!IsLaidOut(child)) continue;
            ChildSizes sizes = SizesOf(child, axis, controlSize, forceExpand);
            // With 80 inside the padding, a child preferring 50 gets 50, or 80 if it is flexible;
            // a minimum of 90 wins over both and overflows.
            float required = std::clamp(innerSize, sizes.Min, sizes.Flexible > 0.0f ? std::max(size, sizes.Min) : sizes.Preferred);
            float start = startOffset(required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float current = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
                // Here required is a slot rather than a size, and the child keeps its own size
                // inside it: 50 in a slot of 80, centred, moves 15 further in.
                SetChildPositionAlongAxis(child, axis, start + (required - current) * alignment);
            }
        }
        return;
    }

    LayoutSizes total = GetLayoutSizes(axis);
    float position = paddingStart;
    float flexibleMultiplier = 0.0f;
    // Both sides include padding and gaps, so this is room left for children. A surplus of 100
    // over a flexible total of 2 gives 50 per unit; with no flexible child the whole block is
    // shifted by the alignment instead.
    float surplus = size - total.Preferred;
    if (surplus > 0.0f) {
        if (total.Flexible == 0.0f)
            position = startOffset(total.Preferred - padding);
        else
            flexibleMultiplier = surplus / total.Flexible;
    }
    float minMaxLerp = 0.0f;
    // Short of the preferred total, all children shrink by the same fraction: minimum 100,
    // preferred 200 and size 150 give 0.5. Below the minimum it stays 0 and the children overflow.
    // The test for equal totals avoids dividing by zero.
    if (total.Min != total.Preferred) minMaxLerp = Mathf::Clamp01((size - total.Min) / (total.Preferred - total.Min));

    for (const auto& object : GetGameObject()->GetChildren()) {
        RectTransform* child = object->GetComponent<RectTransform>();
        if (!IsLaidOut(child)) continue;
        ChildSizes sizes = SizesOf(child, axis, controlSize, forceExpand);
        float childSize = Mathf::LerpUnclamped(sizes.Min, sizes.Preferred, minMaxLerp) + sizes.Flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float current = axis == 0 ? child->GetSizeDelta().x : child->GetSizeDelta().y;
            SetChildPositionAlongAxis(child, axis, position + (childSize - current) * alignment);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay spread
        // over the shared-out room.
        position += childSize + Spacing;
    }
}

} // namespace engine
