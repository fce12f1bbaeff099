/*
 * Arranges child rects into a grid of equal cells and reports how much room that grid wants. Both
 * tasks count the children that take part and derive the columns from that count, the constraint
 * or the current width. Under Flexible the height depends on the width already set, so widths must
 * be settled before vertical sizes are asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ChildCount() const {
    int count = 0;
    for (const auto& object : GetGameObject()->GetChildren())
        if (IsLaidOut(object->GetComponent<RectTransform>())) ++count;
    return count;
}

int GridLayoutGroup::Columns(int childCount) const {
    int constraint = std::max(1, ConstraintCount);
    if (Constraint == GridConstraint::FixedColumnCount) return constraint;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    if (Constraint == GridConstraint::FixedRowCount) return std::max(1, (childCount + constraint - 1) / constraint);
    const RectTransform* self = GetComponent<RectTransform>();
    float width = (self != nullptr ? self->GetRect().width : 0.0f) - Padding.Horizontal();
    // The fit adds one Spacing to the width because the last column has no gap after it: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    float step = CellSize.x + Spacing.x;
    // The small allowance keeps an exact fit from losing a column to rounding.
    int fit = step > 0.0f ? static_cast<int>(std::floor((width + Spacing.x + 0.001f) / step)) : 1;
    return std::max(1, fit);
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis) {
    int count = ChildCount();
    if (axis == 0) {
        // Flexible does not read the width here, as that is what is being asked; it prefers a
        // near-square, so 7 children give ceil(2.65) = 3 columns.
        int columns = Constraint == GridConstraint::FixedColumnCount ? std::max(1, ConstraintCount)
                      : Constraint == GridConstraint::FixedRowCount
                          ? Columns(count)
                          : std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        float preferred = Padding.Horizontal() + columns * CellSize.x + (columns - 1) * Spacing.x;
        float min = Constraint == GridConstraint::Flexible ? Padding.Horizontal() + CellSize.x : preferred;
        return {min, preferred, 0.0f};
    }
    int columns = Columns(count);
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    float height = Padding.Vertical() + rows * CellSize.y + std::max(0, rows - 1) * Spacing.y;
    return {height, height, 0.0f};
}

void GridLayoutGroup::ApplyLayout() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr) return;
    int count = ChildCount();
    // With no children, columns would be 0 and the row division below would divide by it.
    if (count == 0) return;
    // A single short row is aligned by the cells it has: 2 children with room for 5 form a block 2
    // wide.
    int columns = std::min(Columns(count), count);
    int rows = (count + columns - 1) / columns;
    Rect rect = self->GetRect();
    float blockWidth = columns * CellSize.x + (columns - 1) * Spacing.x;
    float blockHeight = rows * CellSize.y + (rows - 1) * Spacing.y;
    float startX = Padding.Left + (rect.width - Padding.Horizontal() - blockWidth) * HorizontalFraction(ChildAlignment);
    float startY = Padding.Top + (rect.height - Padding.Vertical() - blockHeight) * VerticalFractionFromTop(ChildAlignment);
    int index = 0;
    for (const auto& object : GetGameObject()->GetChildren()) {
        RectTransform* child = object->GetComponent<RectTransform>();
        if (!IsLaidOut(child)) continue;
        int column = index % columns;
        int row = index / columns;
        SetChildAlongAxis(child, 0, startX + column * (CellSize.x + Spacing.x), CellSize.x);
        SetChildAlongAxis(child, 1, startY + row * (CellSize.y + Spacing.y), CellSize.y);
        // Skipped children do not advance the index, so they leave no hole.
        ++index;
    }
}

} // namespace engine
