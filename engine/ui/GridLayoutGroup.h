#pragma once
// Children in cells of CellSize, left to right then top to bottom, with Spacing between cells.
// The column count is ConstraintCount with FixedColumnCount, follows from ConstraintCount rows with
// FixedRowCount, or is as many as fit the width (at least one) with Flexible. The block of cells
// is placed in the padded rect by ChildAlignment.
#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize{100.0f, 100.0f};
    Vector2 Spacing;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void ApplyLayout() override;
    LayoutSizes GetLayoutSizes(int axis) override;

private:
    int ChildCount() const;
    int Columns(int childCount) const;
};

} // namespace engine
