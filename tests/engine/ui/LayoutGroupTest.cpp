/*
 * Places three or more children in a 200x100 container with a horizontal, vertical or grid group
 * and compares their screen rects with sums worked out by hand. The fixture builds the container
 * and its children, a test adds a group and sets its fields, and Of lays out the canvas before it
 * reads a child. Fields can therefore be changed between two calls of Of without further steps.
 * Positions count from the bottom-left corner, so the first row of a group has the highest y.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A 200x100 container at screen (0, 0) with three children of 30x20.
class LayoutGroups : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Container = MakeRect(Root(), "Container", {0, 0}, {200, 100});
        for (const char* name : {"A", "B", "C"}) Children.push_back(MakeRect(Container->GetGameObject(), name, {}, {30, 20}));
    }
    // Runs the canvas layout first, so the rect reflects the group's current fields. Reading a
    // child directly after a change would leave that step out. The index must be within Children.
    Rect Of(int index) {
        RootCanvas->UpdateLayout();
        return Children[static_cast<size_t>(index)]->GetScreenRect();
    }
    RectTransform* Container = nullptr;
    std::vector<RectTransform*> Children;
};

TEST_F(LayoutGroups, HorizontalRowKeepsSizesWithPaddingSpacingAndAlignment) {
    auto* row = Container->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->Padding = {5, 5, 10, 10};
    row->Spacing = 4;
    row->ChildForceExpandWidth = false;
    row->ChildForceExpandHeight = false;
    // The row starts after 5 of left padding, and its top is 10 below 100, so y = 100 - 10 - 20 =
    // 70. Each later child is 30 + 4 further right: 39, then 73.
    EXPECT_EQ(Of(0), Rect(5, 70, 30, 20)) << "top-left, below the top padding";
    EXPECT_EQ(Of(1), Rect(39, 70, 30, 20));
    EXPECT_EQ(Of(2), Rect(73, 70, 30, 20));
    row->ChildAlignment = TextAnchor::MiddleCenter;
    // 98 wide in 190: 46 spare on each side.
    EXPECT_EQ(Of(0), Rect(51, 40, 30, 20));
    // Padding leaves 80 of the height, so a child 20 high has 30 spare on each side and sits at 10
    // + 30 = 40. The third child is two steps of 34 to the right of 51, at 119.
    EXPECT_EQ(Of(2), Rect(119, 40, 30, 20));
}

TEST_F(LayoutGroups, ControlledSizesShareSpareRoomByFlexibilityAndIgnoredChildrenStayPut) {
    auto* row = Container->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->ChildControlWidth = true;
    row->ChildControlHeight = true;
    // With forced expansion on, the first child would share the spare width too and not stay at
    // its preferred 50.
    row->ChildForceExpandWidth = false;
    row->ChildForceExpandHeight = true;
    auto* fixed = Children[0]->GetGameObject()->AddComponent<LayoutElement>();
    fixed->PreferredWidth = 50;
    auto* flexible = Children[1]->GetGameObject()->AddComponent<LayoutElement>();
    flexible->FlexibleWidth = 1;
    auto* ignored = Children[2]->GetGameObject()->AddComponent<LayoutElement>();
    ignored->IgnoreLayout = true;
    // Set before the layout runs, so a group that moved the ignored child would overwrite it.
    Children[2]->SetAnchoredPosition({7, 7});
    EXPECT_EQ(Of(0), Rect(0, 0, 50, 100)) << "preferred width, full height";
    EXPECT_EQ(Of(1), Rect(50, 0, 150, 100)) << "the flexible child takes the rest";
    EXPECT_EQ(Of(2), Rect(7, 7, 30, 20)) << "an ignored child keeps its own place";
}

TEST_F(LayoutGroups, VerticalColumnForceExpandsSlotsAndNestedGroupsReportTheirSize) {
    auto* column = Container->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->ChildControlHeight = true;
    column->ChildControlWidth = true;
    column->ChildForceExpandHeight = true;
    column->ChildForceExpandWidth = false;
    // Every child prefers 10 high; 70 spare shared by three.
    for (RectTransform* child : Children) child->GetGameObject()->AddComponent<LayoutElement>()->PreferredHeight = 10;
    auto* nested = Children[1]->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    nested->ChildForceExpandWidth = false; // otherwise it is flexible and takes the whole width
    MakeRect(Children[1]->GetGameObject(), "Nested", {}, {64, 5});
    // A slot is the preferred 10 plus a third of the spare 70, about 33.33. The last child's
    // position is a sum of such thirds, so it is compared with a small tolerance.
    EXPECT_FLOAT_EQ(Of(0).height, 100.0f / 3.0f);
    EXPECT_NEAR(Of(2).y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Of(1).width, 64.0f) << "a nested group's preferred width is its child's";
    EXPECT_FLOAT_EQ(Of(0).width, 0.0f) << "no preferred width, not expanded: nothing";
}

TEST_F(LayoutGroups, GridFillsRowsByConstraint) {
    // These make six children. Their own size of 1x1 must not matter, as the grid sizes them by
    // cell.
    for (int i = 0; i < 3; ++i) Children.push_back(MakeRect(Container->GetGameObject(), "More", {}, {1, 1}));
    auto* grid = Container->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->CellSize = {40, 30};
    grid->Spacing = {10, 5};
    EXPECT_EQ(Of(0), Rect(0, 70, 40, 30));
    // Four cells and three gaps take 4 * 40 + 3 * 10 = 190 of the 200, and a fifth would need 240.
    // The fourth therefore starts at 3 * 50 = 150.
    EXPECT_EQ(Of(3), Rect(150, 70, 40, 30)) << "four columns fit 200 pixels";
    EXPECT_EQ(Of(4), Rect(0, 35, 40, 30)) << "the fifth starts the second row";
    grid->Constraint = GridConstraint::FixedColumnCount;
    grid->ConstraintCount = 2;
    grid->ChildAlignment = TextAnchor::UpperCenter;
    // Two columns are 90 wide, which leaves 55 on each side, so the columns start at 55 and 105.
    // Six children now make three rows, and child 5 is the right one of the bottom row.
    EXPECT_EQ(Of(0), Rect(55, 70, 40, 30));
    EXPECT_EQ(Of(5), Rect(105, 0, 40, 30));
    // Axis 1 is the vertical one: three rows of 30 and two gaps of 5 make 100.
    EXPECT_FLOAT_EQ(grid->GetLayoutSizes(1).Preferred, 100.0f);
}

} // namespace
} // namespace engine::test
