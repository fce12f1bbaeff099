/*
 * Renders canvases into the fixture's device and reads single pixels back to check layout, draw
 * order, clipping and colour. Each test builds a small tree under the root canvas, draws a frame
 * and probes points just inside and outside the expected edges. The screen is 200 by 400 with its
 * origin at the bottom left, so a larger y is higher up. A change made to an element or canvas is
 * seen only after the next Frame call, which is why one comes before each group of probes.
 */
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using CanvasDrawing = UiFixture;

// The byte values that full-strength red, green and blue should have when read back from the
// screen.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

TEST_F(CanvasDrawing, NestedImagesShowTheirColoursInsideTheirRectsAndLaterSiblingsOnTop) {
    // Rects are given as x, y, width and height from the parent's lower left corner. The panel
    // therefore covers x 20..180 and y 20..220, and its children are offset by 20 on both axes.
    Image* panel = MakeImage(Root(), "Panel", {20, 20, 160, 200}, Color::Red());
    MakeImage(panel->GetGameObject(), "Inner", {10, 10, 50, 50}, Color::Green()); // at screen 30..80
    MakeImage(panel->GetGameObject(), "Over", {40, 40, 50, 50}, Color::Blue());   // overlaps Inner at 60..80
    Frame();
    EXPECT_TRUE(Near(At(25, 25), kRed));
    EXPECT_TRUE(Near(At(35, 35), kGreen));
    EXPECT_TRUE(Near(At(70, 70), kBlue)) << "the later sibling draws over the earlier one";
    EXPECT_TRUE(Near(At(15, 15), kBlack)) << "nothing outside the panel";
    EXPECT_TRUE(Near(At(185, 100), kBlack));
    EXPECT_EQ(RootCanvas->LastStats().Graphics, 3);
}

TEST_F(CanvasDrawing, AnchoredElementsFollowAResize) {
    RectTransform* corner = MakeImage(Root(), "TopRight", {}, Color::Green())->GetRectTransform();
    // Anchors and pivot all sit at the top right, so an anchored position of zero lays the
    // element's own corner on the parent's. With a size of 20 it covers 180..200 by 380..400.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({});
    corner->SetSizeDelta({20, 20});
    Frame();
    EXPECT_TRUE(Near(At(195, 395), kGreen));
    // Only the device changes. The element must follow to 280..300 by 480..500, which leaves its
    // old place black.
    Device.Resize(300, 500);
    Frame();
    EXPECT_TRUE(Near(At(295, 495), kGreen)) << "the top-right element moved with the corner";
    EXPECT_TRUE(Near(At(195, 395), kBlack));
}

TEST_F(CanvasDrawing, HigherSortOrderCanvasDrawsOnTopAndADisabledCanvasDrawsNothing) {
    // Created with a higher order but filled first, so the blue on top comes from the sort order
    // and not from the order of creation.
    Canvas* top = MakeCanvas("Top", 5);
    MakeImage(top->GetGameObject(), "TopImage", {0, 0, 100, 100}, Color::Blue());
    MakeImage(Root(), "BottomImage", {0, 0, 100, 100}, Color::Red());
    Frame();
    EXPECT_TRUE(Near(At(50, 50), kBlue));
    // Moves this canvas below the root canvas.
    top->SetSortingOrder(-1);
    Frame();
    EXPECT_TRUE(Near(At(50, 50), kRed)) << "a changed sort order takes effect on the next frame";
    // With the upper canvas off, the blue image beneath it shows again, which proves it was
    // covered and not dropped.
    RootCanvas->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(At(50, 50), kBlue));
    top->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(At(50, 50), kBlack));
}

TEST_F(CanvasDrawing, CameraCanvasCoversOnlyItsCamerasViewport) {
    GameObject* cameraObject = GameObject::Create("RightCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->BackgroundColor = Color::Black();
    // The viewport is given in fractions of the screen: 0.5 of 200 puts its left edge at x 100.
    camera->ViewportRect = {0.5f, 0.0f, 0.5f, 1.0f}; // the right half: screen x 100..200
    Canvas* canvas = MakeCanvas("CameraCanvas", 1);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->WorldCamera = camera;
    MakeImage(canvas->GetGameObject(), "Fill", {}, Color::Green())->GetRectTransform()->Stretch();
    RectTransform* corner = MakeImage(canvas->GetGameObject(), "TopLeft", {}, Color::Red())->GetRectTransform();
    // Anchored to the top left of the canvas, which is the viewport and not the screen. The red
    // square covers 100..120 by 380..400, so x 105 is red and x 125 is already the green fill.
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({20, 20});
    Frame();
    EXPECT_EQ(canvas->PixelRect(), Rect(100, 0, 100, 400));
    EXPECT_TRUE(Near(At(150, 200), kGreen));
    EXPECT_TRUE(Near(At(50, 200), kBlack)) << "nothing left of the camera's viewport";
    EXPECT_TRUE(Near(At(105, 395), kRed)) << "the top-left anchor is the viewport's corner";
    EXPECT_TRUE(Near(At(125, 395), kGreen));
}

TEST_F(CanvasDrawing, ImageDrawsItsSpriteTintedAndAScaleButtonShrinksWhilePressed) {
    // Covers 50..150 by 150..250, with its middle at (100, 200). The probe at (55, 155) is about
    // 64 pixels from there, outside a circle of radius 50.
    Image* dot = MakeImage(Root(), "Dot", {50, 150, 100, 100}, Color::Blue());
    dot->SetSprite(ShapeSprites::Circle(64));
    Frame();
    EXPECT_TRUE(Near(At(100, 200), kBlue)) << "the circle's middle, in the image's colour";
    EXPECT_TRUE(Near(At(55, 155), kBlack)) << "the sprite's clear corner stays clear";

    // A button whose pivot sits at its middle: pressing scales it about its centre.
    RectTransform* rect = MakeRect(Root(), "Press", {100, 50}, {100, 60}, {0, 0}, {0.5f, 0.5f});
    // The pivot in the middle makes the rect reach from 50 to 150 across. At half scale it shrinks
    // to 75..125, so the probe at x 55 turns black while x 100 stays red.
    rect->GetGameObject()->AddComponent<Image>()->SetColor(Color::Red());
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->Transition = ButtonTransition::Scale;
    button->PressedScale = 0.5f;
    Frame();
    EXPECT_TRUE(Near(At(55, 50), kRed));
    PointerEventData press;
    press.Position = {100, 50};
    // The handlers are called directly, so no pointer input or hit test takes part in this check.
    button->OnPointerDown(press);
    Frame();
    EXPECT_FLOAT_EQ(rect->GetTransform()->GetLocalScale().x, 0.5f);
    EXPECT_TRUE(Near(At(55, 50), kBlack)) << "the pressed button is half as wide";
    EXPECT_TRUE(Near(At(100, 50), kRed));
    button->OnPointerUp(press);
    Frame();
    EXPECT_FLOAT_EQ(rect->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_TRUE(Near(At(55, 50), kRed));
}

TEST_F(CanvasDrawing, RectMaskClipsChildrenAndNestedMasksIntersect) {
    // The mask covers 50..150 on both axes, while its content would reach from 10 to 190.
    RectTransform* mask = MakeRect(Root(), "Mask", {50, 50}, {100, 100});
    mask->GetGameObject()->AddComponent<RectMask>();
    // Wider than the mask on every side.
    Image* content = MakeImage(mask->GetGameObject(), "Content", {-40, -40, 180, 180}, Color::Red());
    Frame();
    EXPECT_TRUE(Near(At(55, 55), kRed));
    EXPECT_TRUE(Near(At(145, 145), kRed));
    EXPECT_TRUE(Near(At(45, 100), kBlack)) << "clipped left of the mask";
    EXPECT_TRUE(Near(At(100, 155), kBlack)) << "clipped above the mask";

    RectTransform* innerMask = MakeRect(content->GetGameObject(), "InnerMask", {80, 80}, {100, 100}); // screen 90..190
    innerMask->GetGameObject()->AddComponent<RectMask>();
    // Fills the inner mask, 90..190, but only the part shared with the outer mask, 90..150, may
    // show. The point (120, 120) lies in both; (160, 160) lies in the inner one alone.
    MakeImage(innerMask->GetGameObject(), "Deep", {0, 0, 100, 100}, Color::Green());
    Frame();
    EXPECT_TRUE(Near(At(120, 120), kGreen));
    EXPECT_TRUE(Near(At(160, 160), kBlack)) << "outside the outer mask though inside the inner one";
}

TEST_F(CanvasDrawing, CanvasGroupAlphaBlendsTheSubtree) {
    RectTransform* group = MakeRect(Root(), "Group", {0, 0}, {100, 100});
    group->GetGameObject()->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    MakeImage(group->GetGameObject(), "Half", {0, 0, 100, 100}, Color::White());
    Frame();
    Color32 c = At(50, 50);
    // White at half alpha over black gives about 128 of 255; the margin leaves room for rounding.
    EXPECT_NEAR(c.r, 128, 4) << c;
    group->GetGameObject()->GetComponent<CanvasGroup>()->Alpha = 0.0f;
    Frame();
    EXPECT_TRUE(Near(At(50, 50), kBlack));
}

TEST_F(CanvasDrawing, FilledImagesShowTheirFillFromTheirOrigin) {
    struct Case {
        const char* Name;
        FillMethod Method;
        // What the number means depends on the method: 0 is left for horizontal and bottom for
        // radial, while 1 is right for horizontal and top for vertical.
        int Origin;
        // The filled share, from 0 to 1. At 0.3 from the left, offsets 0..30 of the 100 are drawn,
        // so 25 is lit and 40 is not; from the right it is 70..100.
        float Amount;
        Vector2 Lit[2];   // offsets inside the 100x100 image that must be drawn
        Vector2 Unlit[2]; // and that must not
    } cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.3f, {{10, 50}, {25, 90}}, {{40, 50}, {90, 10}}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.3f, {{90, 50}, {75, 10}}, {{60, 50}, {10, 50}}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.5f, {{50, 90}, {10, 60}}, {{50, 40}, {90, 10}}},
        // Clockwise from the bottom: a quarter covers the lower-left quadrant.
        {"radial quarter", FillMethod::Radial360, 0, 0.25f, {{20, 20}, {45, 10}}, {{80, 20}, {20, 80}}},
        {"radial three quarters", FillMethod::Radial360, 0, 0.75f, {{20, 80}, {80, 80}}, {{80, 20}, {60, 10}}},
    };
    // One image serves all cases. Its corner is at (50, 50), hence the 50 added to each offset
    // below.
    Image* image = MakeImage(Root(), "Fill", {50, 50, 100, 100}, Color::Green());
    image->Type = ImageType::Filled;
    // Every case sets all three fill fields, so nothing carries over from the case before. At
    // three quarters the clockwise sweep leaves out only the lower right quadrant, where both
    // unlit points lie.
    for (const Case& c : cases) {
        image->Method = c.Method;
        image->FillOrigin = c.Origin;
        image->FillAmount = c.Amount;
        Frame();
        for (Vector2 p : c.Lit) EXPECT_TRUE(Near(At(50 + p.x, 50 + p.y), kGreen)) << c.Name << " at " << p.x << "," << p.y;
        for (Vector2 p : c.Unlit) EXPECT_TRUE(Near(At(50 + p.x, 50 + p.y), kBlack)) << c.Name << " at " << p.x << "," << p.y;
    }
    image->FillAmount = 0.0f;
    Frame();
    EXPECT_TRUE(Near(At(100, 100), kBlack)) << "an empty fill draws nothing";
}

TEST_F(CanvasDrawing, RoundedCornersLeaveTheCornersEmptyAndEffectsGreyTheColour) {
    Image* image = MakeImage(Root(), "Rounded", {50, 50, 100, 60}, Color::Red());
    // The lower left corner is rounded about (70, 70). The point (52, 52) is about 25 away from
    // that centre and so cut off, while (52, 80) lies beside the straight stretch from y 70 to 90.
    image->CornerRadius = 20.0f;
    Frame();
    EXPECT_TRUE(Near(At(100, 80), kRed)) << "the middle is filled";
    EXPECT_TRUE(Near(At(52, 52), kBlack)) << "the very corner is cut away";
    EXPECT_TRUE(Near(At(52, 80), kRed)) << "the straight edge between the corners is filled";

    image->Effect = ImageEffect::Greyscale;
    image->EffectAmount = 1.0f;
    Frame();
    Color32 grey = At(100, 80);
    // 0.299 times 255 is about 76.
    EXPECT_NEAR(grey.r, 76, 3) << grey; // 0.299 of full red
    // Grey needs three equal channels, so these are compared exactly, without a margin.
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
}

TEST_F(CanvasDrawing, SafeAreaKeepsItsRectInsideASimulatedNotch) {
    // Starts out empty; its final rect must come from the SafeArea component alone.
    RectTransform* safe = MakeRect(Root(), "Safe", {}, {});
    safe->GetGameObject()->AddComponent<SafeArea>();
    // Stretched over its parent, so the green area makes the resulting rect visible.
    MakeImage(safe->GetGameObject(), "Content", {}, Color::Green())->GetRectTransform()->Stretch();
    // The area reaches from y 20 to 360, which leaves 40 free at the top of 400. The probes at 10
    // and 370 fall into the two bars, the one at 30 just inside.
    Screen::SetSafeArea({0, 20, 200, 340}); // a home bar of 20 and a notch of 40
    Frame();
    EXPECT_EQ(safe->GetScreenRect(), Rect(0, 20, 200, 340));
    EXPECT_TRUE(Near(At(100, 10), kBlack));
    EXPECT_TRUE(Near(At(100, 30), kGreen));
    EXPECT_TRUE(Near(At(100, 370), kBlack));
}

} // namespace
} // namespace engine::test
