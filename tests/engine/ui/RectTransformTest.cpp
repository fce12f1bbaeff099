/*
 * Checks how a rect gets from anchors, pivot, position and size to screen pixels, through parents,
 * scales and the canvas scaler, and how canvas groups combine. Most tests set the layout
 * properties and read the screen rect straight away, without running a frame, so they also show
 * that cached layout is renewed when it is read. The y axis points up, and the fixture's screen is
 * 200x400 until a test resizes it.
 */
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using RectLayout = UiFixture;

// A 200x100 parent whose bottom-left corner sits at screen (0, 0): one table, every placement rule.
TEST_F(RectLayout, AnchorsPivotPositionAndSizePlaceTheRect) {
    struct Case {
        const char* Name;
        Vector2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        // Take the top-right row: the anchor is the parent's corner (200, 100), the position moves
        // the pivot to (195, 95), and the 50x10 size extends left and down to (145, 85). For
        // stretched anchors the size delta is added to the span between them, so -20 on 200 gives
        // 180.
        Rect Expected; // screen pixels
    } cases[] = {
        {"point anchor bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"point anchor centre, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {80, 40, 40, 20}},
        {"top-right anchor, top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 10}, {145, 85, 50, 10}},
        {"stretch fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 100}},
        {"stretch with a negative size delta is an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
        {"horizontal stretch, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30}, {0, 4, 200, 30}},
        {"stretch with a pivot offset moves the inset", {0, 0}, {1, 1}, {0, 0}, {10, 0}, {-20, 0}, {10, 0, 180, 100}},
        {"anchors apart inside the parent", {0.25f, 0.5f}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 50, 100, 50}},
    };
    RectTransform* parent = MakeRect(Root(), "Parent", {0, 0}, {200, 100});
    for (const Case& c : cases) {
        // Made with empty position and size, since the row then sets every property that decides
        // the placement.
        RectTransform* rect = MakeRect(parent->GetGameObject(), c.Name, {}, {});
        rect->SetAnchors(c.AnchorMin, c.AnchorMax);
        rect->SetPivot(c.Pivot);
        rect->SetAnchoredPosition(c.Position);
        rect->SetSizeDelta(c.SizeDelta);
        EXPECT_EQ(rect->GetScreenRect(), c.Expected) << c.Name;
        Rect local = rect->GetRect();
        // The local rect has its origin at the pivot, so a centred pivot on a width of 40 gives x
        // = -20.
        EXPECT_FLOAT_EQ(local.x, -c.Pivot.x * c.Expected.width) << c.Name;
        EXPECT_FLOAT_EQ(local.width, c.Expected.width) << c.Name;
    }
}

TEST_F(RectLayout, OffsetsAreTheCornersFromTheAnchorsAndSettingThemKeepsTheOtherCorner) {
    RectTransform* parent = MakeRect(Root(), "Parent", {0, 0}, {200, 100});
    RectTransform* rect = MakeRect(parent->GetGameObject(), "Child", {}, {});
    rect->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot makes the test stricter: moving one corner changes the size and also the
    // pivot's position, and the two must balance for the other corner to stay.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -5});
    // The lower corner is 10 and 20 inside the parent and the upper one 30 and 5, so the size is
    // 200 - 40 = 160 by 100 - 25 = 75.
    EXPECT_EQ(rect->GetScreenRect(), Rect(10, 20, 160, 75));
    EXPECT_EQ(rect->GetOffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->GetOffsetMax(), Vector2(-30, -5));
    rect->SetOffsetMax({0, 0});
    EXPECT_EQ(rect->GetScreenRect(), Rect(10, 20, 190, 80)) << "moving one corner leaves the other";
    // The argument is the final width and not a size delta, so the anchors, still stretched over
    // 200, must not add to it.
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 50);
    EXPECT_FLOAT_EQ(rect->GetScreenRect().width, 50);
}

TEST_F(RectLayout, CachedLayoutFollowsParentsScalesAndTheCanvasSize) {
    RectTransform* parent = MakeRect(Root(), "Parent", {0, 0}, {100, 100});
    RectTransform* child = MakeRect(parent->GetGameObject(), "Child", {10, 10}, {20, 20});
    // The version stands for the computed layout: it holds while nothing changes and differs once
    // a parent has moved.
    uint64_t version = child->GetVersion();
    EXPECT_EQ(child->GetVersion(), version) << "reading twice recomputes nothing";

    parent->SetAnchoredPosition({50, 0});
    EXPECT_EQ(child->GetScreenRect(), Rect(60, 10, 20, 20)) << "a moved parent carries its child";
    EXPECT_NE(child->GetVersion(), version);

    // The Transform's scale scales about the pivot; children scale with their parent.
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    // The parent's pivot is at (50, 0). Doubling about it takes the child's offset from (10, 10)
    // to (20, 20) and its size from 20 to 40.
    EXPECT_EQ(child->GetScreenRect(), Rect(70, 20, 40, 40));
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the opposite, top-right one.
    EXPECT_EQ(corners[0], Vector3(70, 20, 0));
    EXPECT_EQ(corners[2], Vector3(110, 60, 0));
    // The point is (10, 10) from the child's corner on screen, and halving that gives (5, 5).
    EXPECT_EQ(child->ScreenToLocalPoint({80, 30}), Vector2(5, 5)) << "screen to local undoes the scale";

    RectTransform* stretched = MakeRect(Root(), "Stretched", {}, {});
    stretched->Stretch();
    EXPECT_EQ(stretched->GetScreenRect(), Rect(0, 0, 200, 400));
    // No frame or explicit layout call follows, so the next read alone has to notice the new
    // screen size.
    Device.Resize(300, 500);
    EXPECT_EQ(stretched->GetScreenRect(), Rect(0, 0, 300, 500)) << "the canvas follows the screen";
}

TEST_F(RectLayout, ScalerFactorFollowsTheScreenByWidthHeightOrALogBlend) {
    struct Case {
        Vector2 Screen;
        float Match;
        float Expected;
    } cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},   {{540, 960}, 0.0f, 0.5f},  {{540, 960}, 1.0f, 0.5f},
        {{1080, 960}, 0.0f, 1.0f},    {{1080, 960}, 1.0f, 0.5f}, {{2160, 960}, 0.5f, 1.0f},
        {{1440, 2560}, 0.5f, 4.0f / 3.0f},
    };
    CanvasScaler& scaler = *GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.Screen), c.Expected, 1e-4f) << c.Screen.x << "x" << c.Screen.y << " match " << c.Match;
    }
    scaler.UiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.ScaleFactorValue = 3.0f;
    // In constant pixel mode the screen size plays no part, so even a 1x1 screen returns the set
    // factor.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({1, 1}), 3.0f);
}

TEST_F(RectLayout, ScaledCanvasKeepsReferenceLayoutsInProportion) {
    auto* scaler = Root()->AddComponent<CanvasScaler>();
    scaler->ReferenceResolution = {100, 200};
    // 200x400 against 100x200: everything doubles.
    RectTransform* rect = MakeRect(Root(), "Box", {10, 10}, {30, 20});
    // The canvas size is the screen divided by the factor, 200x400 over 2, while a rect's screen
    // pixels are its canvas units times the factor.
    EXPECT_FLOAT_EQ(RootCanvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(RootCanvas->Size(), Vector2(100, 200));
    EXPECT_EQ(rect->GetScreenRect(), Rect(20, 20, 60, 40));
}

TEST_F(RectLayout, CanvasGroupsMultiplyAlphaAndAndTheirFlagsUpToAnIgnoringGroup) {
    GameObject* outer = MakeRect(Root(), "Outer", {}, {})->GetGameObject();
    GameObject* middle = MakeRect(outer, "Middle", {}, {})->GetGameObject();
    GameObject* inner = MakeRect(middle, "Inner", {}, {})->GetGameObject();
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup->Alpha = 0.5f;
    outerGroup->Interactable = false;
    auto* middleGroup = middle->AddComponent<CanvasGroup>();
    middleGroup->Alpha = 0.5f;
    middleGroup->BlocksRaycasts = false;

    // The inner object has no group of its own, so the state comes from the two above it: 0.5 *
    // 0.5 = 0.25 for alpha, with one flag switched off by each.
    CanvasGroupState state = CanvasGroup::Resolve(inner);
    EXPECT_FLOAT_EQ(state.Alpha, 0.25f);
    EXPECT_FALSE(state.Interactable);
    EXPECT_FALSE(state.BlocksRaycasts);

    middleGroup->IgnoreParentGroups = true;
    state = CanvasGroup::Resolve(inner);
    // The middle group's own values still count; ignoring parents cuts off what is above it.
    EXPECT_FLOAT_EQ(state.Alpha, 0.5f);
    EXPECT_TRUE(state.Interactable) << "the outer group no longer reaches below the ignoring one";
    EXPECT_FALSE(state.BlocksRaycasts);

    // Disabling also switches off its request to ignore parents. The alpha of 0.5 now comes from
    // the outer group, and the interactable flag, false again, tells this state apart from the
    // previous one.
    middleGroup->SetEnabled(false);
    state = CanvasGroup::Resolve(inner);
    EXPECT_FLOAT_EQ(state.Alpha, 0.5f) << "a disabled group counts as absent";
    EXPECT_FALSE(state.Interactable);
}

} // namespace
} // namespace engine::test
