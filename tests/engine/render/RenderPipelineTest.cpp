/*
 * Runs whole frames and reads pixels back to check how the render pipeline sorts, culls, masks and
 * draws sprites, lines and instanced meshes, and how cameras, passes and screenshots fit into a
 * frame. A test sets up its scene, calls App.Step for one frame, then compares colours at world
 * points through PixelAtWorld. The fixture's view spans x -2.5..2.5 and y -5..5, so probes have to
 * stay inside that range until a test resizes the device. Scene objects persist from one Step to
 * the next, but instanced calls must be queued again for each frame.
 */
#include "RenderFixture.h"

#include "engine/core/PlayerLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteMask.h"

#include <vector>

namespace engine::test {
namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

using RenderScene = RenderFixture;

TEST_F(RenderScene, SpriteShowsItsColourAtItsCentreAndTheBackgroundElsewhere) {
    AddSquare({1.0f, 2.0f, 0.0f}, Color::Red());
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 2.0f}), kRed);
    // The square reaches half a unit from its centre, so 1.4 is inside its right edge at 1.5 and
    // 1.6 is outside.
    EXPECT_PRED2(Near, PixelAtWorld({1.4f, 2.4f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({1.6f, 2.0f}), kBlack);
    EXPECT_PRED2(Near, PixelAtWorld({-1.0f, -2.0f}), kBlack);
}

TEST_F(RenderScene, CameraPositionMovesTheView) {
    AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    MainCamera->GetTransform()->SetPosition({1.0f, 0.0f, -10.0f});
    App.Step();
    // The square is now one unit (40 px) left of the centre.
    EXPECT_PRED2(Near, Device.ReadPixel(60, 200), kRed);
    // The centre now shows world x = 1, past the square's right edge at 0.5.
    EXPECT_PRED2(Near, Device.ReadPixel(100, 200), kBlack);
}

// The sorting layer is compared first, then the order, then z. Larger layers and orders draw on
// top, and so does the smaller z, being closer to the camera at z = -10.
TEST_F(RenderScene, OverlapIsDecidedByLayerThenOrderThenDepth) {
    struct Case {
        const char* Name;
        int FirstLayer, FirstOrder;
        float FirstZ;
        int SecondLayer, SecondOrder;
        float SecondZ;
        bool FirstOnTop;
    };
    const Case cases[] = {
        {"higher order wins over nearer z", 0, 1, 5.0f, 0, 0, -5.0f, true},
        {"same order: smaller z is nearer", 0, 0, -1.0f, 0, 0, 1.0f, true},
        {"same order: larger z is behind", 0, 0, 2.0f, 0, 0, 1.0f, false},
        {"sorting layer wins over order", 1, -10, 0.0f, 0, 10, 0.0f, true},
        {"full tie: enabled later draws on top", 0, 0, 0.0f, 0, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpriteRenderer* first = AddSquare({0.0f, 0.0f, c.FirstZ}, Color::Red());
        first->SortingLayer = c.FirstLayer;
        first->SortingOrder = c.FirstOrder;
        SpriteRenderer* second = AddSquare({0.0f, 0.0f, c.SecondZ}, Color::Blue());
        second->SortingLayer = c.SecondLayer;
        second->SortingOrder = c.SecondOrder;
        App.Step();
        EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), c.FirstOnTop ? kRed : kBlue);
        // Removed at once, so that this pair cannot cover the pair of the next case.
        GameObject::DestroyImmediate(first->GetGameObject());
        GameObject::DestroyImmediate(second->GetGameObject());
    }
}

// Two separate switches hide a sprite: disabling the renderer itself, and deactivating the object
// that holds it.
TEST_F(RenderScene, DisabledRendererAndInactiveObjectAreNotDrawn) {
    SpriteRenderer* disabled = AddSquare({-1.0f, 0.0f, 0.0f}, Color::Red());
    disabled->SetEnabled(false);
    SpriteRenderer* hidden = AddSquare({1.0f, 0.0f, 0.0f}, Color::Red());
    hidden->GetGameObject()->SetActive(false);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-1.0f, 0.0f}), kBlack);
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 0.0f}), kBlack);
}

TEST_F(RenderScene, CullingMaskSkipsOtherLayers) {
    SpriteRenderer* square = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    square->GetGameObject()->Layer = 5;
    // One bit for each layer: clearing bit 5 hides layer 5 and keeps the others. This is the
    // object's Layer, which is separate from the renderer's SortingLayer.
    MainCamera->CullingMask = ~(1u << 5);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kBlack);
}

// 20x10 pixels, the left half red and the right half blue, sampled without blending.
std::shared_ptr<Texture> HalvesTexture(const char* name) {
    // Stored row by row: texel (12, 3) is at 3 * 20 + 12 = 72 and is blue.
    std::vector<Color32> pixels(20 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) pixels[y * 20 + x] = x < 10 ? kRed : kBlue;
    auto texture = Texture::Create(name, 20, 10, pixels);
    texture->Filter = TextureFilter::Point;
    return texture;
}

TEST_F(RenderScene, SpriteSizeFollowsPixelsPerUnitAndFlipMirrorsTexture) {
    // 20 px at 10 px a unit is two units wide.
    auto texture = HalvesTexture("halves");
    // A white tint leaves the texture's own colours unchanged.
    SpriteRenderer* renderer = AddSquare({0.0f, 0.0f, 0.0f}, Color::White());
    renderer->SetSprite(Sprite::Create(texture, 10.0f));
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-0.5f, 0.0f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({0.5f, 0.0f}), kBlue);
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.7f}), kBlack); // one unit tall
    // Past the sprite's right edge at x = 1.
    EXPECT_PRED2(Near, PixelAtWorld({1.2f, 0.0f}), kBlack);
    // The flip swaps the halves within the same area; the object's transform is not touched.
    renderer->FlipX = true;
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-0.5f, 0.0f}), kBlue);
    EXPECT_PRED2(Near, PixelAtWorld({0.5f, 0.0f}), kRed);
}

TEST_F(RenderScene, LineCoversItsWidthAndBlendsItsColours) {
    GameObject* object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{-2.0f, -3.0f, 0.0f}, {2.0f, -3.0f, 0.0f}});
    line->StartWidth = line->EndWidth = 0.5f;
    line->StartColor = Color::Red();
    line->EndColor = Color::Blue();
    App.Step();
    // A tenth of a unit along a line of 4 units is 2.5% of the way to blue: red is about 249 and
    // blue about 6, which leaves room for the limits below.
    Color32 left = PixelAtWorld({-1.9f, -3.0f});
    Color32 right = PixelAtWorld({1.9f, -3.0f});
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    Color32 middle = PixelAtWorld({0.0f, -3.0f});
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
    EXPECT_GT(PixelAtWorld({0.0f, -2.8f}).r, 100); // inside the half width
    // The line covers y -3.25..-2.75, so -2.6 is outside it.
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, -2.6f}), kBlack);
    // Beyond the start point at x = -2: the line ends there without a cap.
    EXPECT_PRED2(Near, PixelAtWorld({-2.2f, -3.0f}), kBlack);
}

TEST_F(RenderScene, LineTextureStretchesOnceOrTilesEveryWidth) {
    // SDL draws nothing for u past 1, so repeats must be cut up.
    auto texture = HalvesTexture("line halves");
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    line->StartWidth = line->EndWidth = 1.0f;
    line->TextureRef = texture;
    // The line is 4 units long and 1 wide. Stretch fits Scale copies into the whole length, so a
    // scale of 2 gives red at -2..-1, blue at -1..0 and then the same again. Tile fits a copy into
    // every width, so red and blue alternate every half unit from x = -2.
    struct Case {
        const char* Name;
        LineTextureMode Mode;
        float Scale;
        float RedAt[2];
        float BlueAt[2];
    } cases[] = {
        {"stretched once", LineTextureMode::Stretch, 1.0f, {-1.5f, -0.5f}, {0.5f, 1.5f}},
        {"stretched twice", LineTextureMode::Stretch, 2.0f, {-1.5f, 0.5f}, {-0.5f, 1.5f}},
        {"tiled every width", LineTextureMode::Tile, 1.0f, {-1.75f, 0.25f}, {-1.25f, 1.75f}},
        {"mirrored", LineTextureMode::Stretch, -1.0f, {0.5f, 1.5f}, {-1.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        line->TextureMode = c.Mode;
        // A negative scale runs the texture backwards: at x = 0.5 u is -0.625, which wraps to
        // 0.375 and lands in the red half.
        line->TextureScale = {c.Scale, 1.0f};
        App.Step();
        for (float x : c.RedAt) EXPECT_PRED2(Near, PixelAtWorld({x, 0.0f}), kRed) << c.Name << " at " << x;
        for (float x : c.BlueAt) EXPECT_PRED2(Near, PixelAtWorld({x, 0.0f}), kBlue) << c.Name << " at " << x;
    }
}

TEST_F(RenderScene, LineInLocalSpaceMovesWithItsObjectAndLoopCloses) {
    GameObject* object = GameObject::Create("Square outline");
    object->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    auto* line = object->AddComponent<LineRenderer>();
    // The points now pass through the object's transform, so the corner at (-1, -1) is drawn at
    // (0, 0) and the outline spans 0..2 on both axes.
    line->UseWorldSpace = false;
    // Adds the segment from the last point back to the first, which is the outline's left side;
    // without it the check at (0, 1) would find background.
    line->Loop = true;
    line->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    line->StartWidth = line->EndWidth = 0.2f;
    line->StartColor = line->EndColor = Color::Green();
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 0.0f}), kGreen);  // bottom edge, moved up by one
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 1.0f}), kGreen);  // the closing edge, left side
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 1.0f}), kBlack);  // hollow middle
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, -1.0f}), kBlack); // where it would be without the object
}

// The mesh and material are members so that they are still alive when Step draws the calls that a
// test has queued.
class InstancedQuads : public RenderFixture {
protected:
    Mesh QuadMesh = Mesh::Quad();
    Material Flat;
};

TEST_F(InstancedQuads, EachQuadLandsAtItsMatrixWithItsOwnColour) {
    // The first and last quads are upright, half a unit and one unit wide. The middle one is 2
    // units wide and turned by 45 degrees.
    const Matrix4x4 matrices[3] = {Matrix4x4::TRS({-1.5f, 3.0f, 0}, Quaternion::Identity(), {0.5f, 0.5f, 1}),
                                   Matrix4x4::TRS({0.0f, 0.0f, 0}, Quaternion::Euler(0, 0, 45), {2.0f, 2.0f, 1}),
                                   Matrix4x4::TRS({1.5f, -3.0f, 0}, Quaternion::Identity(), {1.0f, 1.0f, 1})};
    MaterialPropertyBlock block;
    block.SetColorArray("_Color", {Color::Red(), Color::Green(), Color::Blue()});
    Graphics::DrawMeshInstanced(QuadMesh, Flat, matrices, 3, &block);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-1.5f, 3.0f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({-1.5f, 3.4f}), kBlack); // half a unit wide
    // Half the diagonal of a 2-unit square is about 1.41, so 1.3 is inside the corner.
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 1.3f}), kGreen);  // a turned square reaches its corner upwards
    // The turned square ends where |x| + |y| reaches 1.41, and here the sum is 1.8.
    EXPECT_PRED2(Near, PixelAtWorld({0.9f, 0.9f}), kBlack);  // and not its old corner
    EXPECT_PRED2(Near, PixelAtWorld({1.5f, -3.0f}), kBlue);
    EXPECT_EQ(Graphics::QueuedCallCount(), 0) << "the queue is for one frame";
    // Nothing was queued for this second frame, so the quads must be gone.
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({1.5f, -3.0f}), kBlack);
}

TEST_F(InstancedQuads, MaterialColourTintsAndBlockColourReplacesIt) {
    Flat.SetColor(Color::Green());
    const Matrix4x4 left = Matrix4x4::Translate({-1.0f, 0.0f, 0.0f});
    const Matrix4x4 right = Matrix4x4::Translate({1.0f, 0.0f, 0.0f});
    Graphics::DrawMeshInstanced(QuadMesh, Flat, &left, 1);
    // No block goes with the left quad, so it takes the material's green. For the right one,
    // multiplying green by the block's red would give black; a red result shows that the block's
    // colour takes the material's place.
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    Graphics::DrawMeshInstanced(QuadMesh, Flat, &right, 1, &block);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-1.0f, 0.0f}), kGreen);
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 0.0f}), kRed);
    EXPECT_EQ(RenderPipeline::LastStats().InstancedCalls, 2);
}

TEST_F(InstancedQuads, MoreThanTheLimitLogsAndDrawsTheFirstOnes) {
    // The instances within the limit are placed at x = 50, far outside the view. The origin can
    // therefore change colour only if the extra one is drawn.
    std::vector<Matrix4x4> matrices(Graphics::kMaxInstances + 1, Matrix4x4::Translate({50.0f, 0.0f, 0.0f}));
    matrices.back() = Matrix4x4::Translate({0.0f, 0.0f, 0.0f}); // the one over the limit
    Graphics::DrawMeshInstanced(QuadMesh, Flat, matrices.data(), static_cast<int>(matrices.size()));
    App.Step();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "1024 instances"));
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kBlack);
}

TEST_F(InstancedQuads, BrokenMeshIsRefusedWithAnError) {
    Mesh broken = Mesh::Quad();
    broken.Name = "Torn";
    // Three indices are added so that the list still divides into whole triangles, and the one
    // fault is index 9, which is past the quad's vertices.
    broken.Indices.push_back(9);
    broken.Indices.push_back(0);
    broken.Indices.push_back(1);
    const Matrix4x4 at = Matrix4x4::Identity();
    Graphics::DrawMeshInstanced(broken, Flat, &at, 1);
    App.Step();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Torn"));
    // The quad's own triangles are intact and would cover the origin, so black shows that the
    // whole mesh is refused and not just its bad triangle.
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kBlack);
}

TEST_F(RenderScene, InstancedCallsSortAmongSprites) {
    Mesh quad = Mesh::Quad();
    Material flat;
    flat.SetColor(Color::Blue());
    SpriteRenderer* square = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    square->SortingOrder = 1;
    const Matrix4x4 at = Matrix4x4::Identity();
    // The last argument is the sorting order: 0 puts the blue quad under the square's order of 1,
    // and 2 in the later call puts it on top.
    Graphics::DrawMeshInstanced(quad, flat, &at, 1, nullptr, 0, 0, 0);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kRed);
    // Queued again because the first call was used up by the frame before.
    Graphics::DrawMeshInstanced(quad, flat, &at, 1, nullptr, 0, 0, 2);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kBlue);
}

TEST_F(RenderScene, ResizeKeepsTheVerticalExtentAndWidensTheView) {
    AddSquare({0.0f, 4.0f, 0.0f}, Color::Red());
    // At x = 4 this square is outside the first view, which ends at 2.5, and comes into sight once
    // the view widens.
    AddSquare({4.0f, 0.0f, 0.0f}, Color::Green());
    App.Step();
    EXPECT_PRED2(Near, Device.ReadPixel(100, 40), kRed); // y = 4 is 40 px below the top
    EXPECT_EQ(Screen::Width(), 200);

    Device.Resize(400, 800);
    EXPECT_EQ(Screen::Width(), 400);
    EXPECT_EQ(Screen::Height(), 800);
    App.Step();
    // 800 px for 10 units is 80 px a unit, and y = 4 is one unit below the top.
    EXPECT_PRED2(Near, Device.ReadPixel(200, 80), kRed); // still a tenth of the height down

    // Height 400 brings back 40 px a unit, and 400 px of width now show x -5..5. The square at x =
    // 4 is centred at 200 + 4 * 40 = 360.
    Device.Resize(400, 400);
    App.Step();
    EXPECT_PRED2(Near, Device.ReadPixel(200, 40), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({4.0f, 0.0f}), kGreen); // the wider view now shows x = 4
    EXPECT_PRED2(Near, Device.ReadPixel(360, 200), kGreen);
}

TEST_F(RenderScene, CircleMaskCutsOnlySpritesThatOptIn) {
    GameObject* maskObject = GameObject::Create("Mask");
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->Shape = SpriteMaskShape::Circle;
    // A circle of radius 1 over a square of the same width: (0, 0.9) is within it, while (0.85,
    // 0.85) is 1.2 from the centre and is cut away.
    mask->Size = {2.0f, 2.0f};
    SpriteRenderer* inside = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red(), 2.0f);
    inside->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    inside->SetMask(mask);
    SpriteRenderer* free = AddSquare({0.0f, -3.0f, 0.0f}, Color::Blue(), 2.0f);
    free->SetMask(mask); // set but not opted in
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.9f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({0.85f, 0.85f}), kBlack); // sprite corner, outside the circle
    // The matching corner of the other square survives, because having a mask set does nothing
    // while MaskInteraction is left as it was.
    EXPECT_PRED2(Near, PixelAtWorld({0.85f, -2.15f}), kBlue);

    mask->SetEnabled(false);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({0.85f, 0.85f}), kRed) << "a disabled mask cuts nothing";
}

TEST_F(RenderScene, RectangleMaskFollowsItsTransform) {
    GameObject* maskObject = GameObject::Create("Mask");
    maskObject->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    auto* mask = maskObject->AddComponent<SpriteMask>();
    // Around the mask's position this covers x 0.5..1.5 and y -2..2. The square spans -1.5..1.5,
    // so its right-hand third is what remains visible.
    mask->Size = {1.0f, 4.0f};
    SpriteRenderer* square = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red(), 3.0f);
    square->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    square->SetMask(mask);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 1.2f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({0.0f, 0.0f}), kBlack);
    EXPECT_PRED2(Near, PixelAtWorld({1.7f, 0.0f}), kBlack);
}

// An L of two triangles in a 2 x 2 box: the lower-left triangle only, so the box's upper-right corner is
// background; the second triangle's far corner fades to clear.
std::shared_ptr<Sprite> LowerLeftTriangleSprite() {
    SpriteMesh mesh;
    // One triangle with its right angle at the lower left. Its long edge runs along x + y = 0, so
    // points with a positive sum are outside it.
    mesh.Vertices = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}};
    mesh.Uv.assign(3, {0.5f, 0.5f});
    mesh.Colors = {Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}};
    mesh.Indices = {0, 1, 2};
    // There is no texture, so the colour comes from the vertices and the renderer's tint; the
    // equal Uv values have no effect on the picture.
    return Sprite::CreateMesh(nullptr, std::move(mesh));
}

TEST_F(RenderScene, AMeshSpriteDrawsItsTrianglesTintedAndNotItsBox) {
    SpriteRenderer* shape = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    shape->SetSprite(LowerLeftTriangleSprite());
    EXPECT_EQ(shape->LocalSize(), (Vector2{2.0f, 2.0f})) << "its size is the mesh's bounds";
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-0.6f, -0.6f}), kRed);
    EXPECT_PRED2(Near, PixelAtWorld({0.6f, 0.6f}), kBlack) << "outside the triangle, inside its box";
    shape->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    App.Step();
    // At scale 2 this is the local point (-0.8, -0.8), which is inside the triangle; at scale 1
    // the mesh would end at -1.
    EXPECT_PRED2(Near, PixelAtWorld({-1.6f, -1.6f}), kRed) << "the mesh scales with its object";

    // Vertex colours multiply the tint: a corner at alpha 0 fades the triangle towards it.
    SpriteMesh faded;
    faded.Vertices = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}};
    faded.Uv.assign(3, {0.5f, 0.5f});
    faded.Colors = {Color32{255, 255, 255, 255}, Color32{255, 255, 255, 0}, Color32{255, 255, 255, 255}};
    faded.Indices = {0, 1, 2};
    shape->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    shape->SetSprite(Sprite::CreateMesh(nullptr, std::move(faded)));
    App.Step();
    // The clear corner has weight (0.7 + 1) / 2 = 0.85 here, leaving alpha 0.15 and a red of about
    // 38 over black.
    const Color32 nearFaded = PixelAtWorld({0.7f, -0.9f});
    EXPECT_LT(nearFaded.r, 128) << nearFaded;
    // Close to the opaque corners the clear one weighs 0.05, so red is 255 * 0.95 = 242.
    EXPECT_PRED2(Near, PixelAtWorld({-0.9f, -0.8f}), Color32({242, 0, 0, 255}));
}

TEST_F(RenderScene, AMaskCutsAMeshSpriteAndABrokenMeshDrawsNothing) {
    GameObject* maskObject = GameObject::Create("Mask");
    auto* mask = maskObject->AddComponent<SpriteMask>();
    // With the position below, the mask covers y -1..0, the lower half of the triangle's box.
    mask->Size = {4.0f, 1.0f};
    maskObject->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    SpriteRenderer* shape = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    shape->SetSprite(LowerLeftTriangleSprite());
    shape->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    shape->SetMask(mask);
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-0.6f, -0.6f}), kRed) << "inside the mask";
    EXPECT_PRED2(Near, PixelAtWorld({-0.6f, 0.4f}), kBlack) << "in the triangle above the mask";

    SpriteMesh broken;
    broken.Vertices = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}};
    broken.Uv.assign(3, {0.5f, 0.5f});
    broken.Colors.assign(3, Color32{255, 255, 255, 255});
    // Index 7 refers to none of the three vertices.
    broken.Indices = {0, 1, 7};
    // Masking is turned off first, so that a black pixel can come only from the broken mesh and
    // not from the mask.
    shape->MaskInteraction = SpriteMaskInteraction::None;
    shape->SetSprite(Sprite::CreateMesh(nullptr, std::move(broken)));
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({-0.6f, -0.6f}), kBlack) << "an index past the corners draws nothing";
}

TEST_F(RenderScene, DestroyedMaskLeavesTheSpriteWhole) {
    GameObject* maskObject = GameObject::Create("Mask");
    auto* mask = maskObject->AddComponent<SpriteMask>();
    // Much smaller than the sprite: while it lives, this mask would hide the corner that is probed
    // at the end.
    mask->Size = {0.5f, 0.5f};
    SpriteRenderer* square = AddSquare({0.0f, 0.0f, 0.0f}, Color::Red(), 2.0f);
    square->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    square->SetMask(mask);
    Object::Destroy(maskObject);
    App.Step();
    App.Step();
    // The renderer must report null for a destroyed mask rather than a pointer to an object that
    // is gone, and it then draws as if unmasked.
    EXPECT_EQ(square->GetMask(), nullptr);
    EXPECT_PRED2(Near, PixelAtWorld({0.8f, 0.8f}), kRed);
}

TEST_F(RenderScene, SecondCameraDrawsIntoItsViewportOverTheFirst) {
    AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    GameObject* object = GameObject::Create("Minimap");
    object->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* minimap = object->AddComponent<Camera>();
    // Makes this camera draw after the main one, whose depth is left at its default.
    minimap->Depth = 1.0f;
    minimap->ViewportRect = {0.5f, 0.5f, 0.5f, 0.5f}; // top-right quarter
    minimap->BackgroundColor = Color::Green();
    // The viewport's 200 px show 100 units, so the red square shrinks to about 2 px in its middle
    // and the probed corner is plain background.
    minimap->OrthographicSize = 50.0f;
    App.Step();
    // The minimap camera has no MainCamera tag, so drawing on top does not make it the main
    // camera.
    EXPECT_EQ(Camera::Main(), MainCamera);
    // Viewport y counts up, so the minimap fills device rows 0..199 and row 200 still belongs to
    // the first camera.
    EXPECT_PRED2(Near, Device.ReadPixel(100, 200), kRed);
    EXPECT_PRED2(Near, Device.ReadPixel(190, 10), kGreen);
    EXPECT_PRED2(Near, Device.ReadPixel(10, 10), kBlack);
}

TEST_F(RenderScene, PassesRunAfterTheWorldInOrder) {
    AddSquare({0.0f, 0.0f, 0.0f}, Color::Red(), 4.0f);
    std::vector<int> ran;
    // Added first but numbered higher, so it must run after the pass numbered 0 and paint blue
    // over its green.
    RenderPipeline::AddPass(10, [&](RenderDevice& device) {
        ran.push_back(10);
        device.FillRect({90, 190, 20, 20}, Color::Blue());
    });
    RenderPipeline::AddPass(0, [&](RenderDevice& device) {
        ran.push_back(0);
        device.FillRect({90, 190, 20, 20}, Color::Green());
    });
    int removed = RenderPipeline::AddPass(5, [&](RenderDevice&) { ran.push_back(5); });
    // The id returned by AddPass is what identifies a pass for removal; this one is gone before
    // the frame starts, so 5 must not show up in ran.
    RenderPipeline::RemovePass(removed);
    App.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 10}));
    EXPECT_PRED2(Near, Device.ReadPixel(100, 200), kBlue);
    // The square is 160 px wide and reaches x = 20, while the passes fill x 90..110. Red here
    // shows that they draw over the world without clearing it.
    EXPECT_PRED2(Near, Device.ReadPixel(80, 200), kRed);
}

TEST_F(RenderScene, PassRemovingItselfWhileDrawingIsSafe) {
    int runs = 0;
    int id = 0;
    // The pass reads id through a reference, because the id is known only when AddPass returns;
    // that is before the first frame runs the pass.
    id = RenderPipeline::AddPass(0, [&](RenderDevice&) {
        ++runs;
        RenderPipeline::RemovePass(id);
        // A pass added while passes are running waits for the next frame. Run at once it would
        // make runs 11 after the first Step.
        RenderPipeline::AddPass(1, [&](RenderDevice&) { runs += 10; });
    });
    App.Step();
    EXPECT_EQ(runs, 1);
    App.Step();
    // The second frame runs the new pass alone: 1 + 10 = 11. Had the first pass stayed, it would
    // have added another 1.
    EXPECT_EQ(runs, 11);
}

TEST_F(RenderScene, LoopResetIsFollowedByHookingAgain) {
    AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    App.Step();
    ASSERT_TRUE(RenderPipeline::IsHooked());
    // Resetting the loop drops the pipeline's hook, and without the hook a Step would draw
    // nothing.
    PlayerLoop::Reset();
    EXPECT_FALSE(RenderPipeline::IsHooked());
    // Wipes the picture of the first frame, so that what is read below comes from the new one.
    Device.Clear(Color::Black());
    // Adding a renderer is enough to hook the pipeline into the loop again; the test makes no
    // explicit call for it.
    AddSquare({1.0f, 0.0f, 0.0f}, Color::Green());
    EXPECT_TRUE(RenderPipeline::IsHooked());
    App.Step();
    EXPECT_PRED2(Near, PixelAtWorld({1.0f, 0.0f}), kGreen);
}

TEST_F(RenderScene, ScreenshotIsWrittenAtPresentAndReadsBack) {
    AddSquare({0.0f, 0.0f, 0.0f}, Color::Red());
    // The test does not create the shots folder itself.
    auto file = App.DataFolder() / "shots" / "frame.png";
    // This only records the request. The file appears when the frame is presented within Step, and
    // the request is then no longer pending.
    Device.RequestScreenshot(file);
    App.Step();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Device.HasPendingScreenshot());
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    EXPECT_EQ(shot->Width(), 200);
    EXPECT_EQ(shot->Height(), 400);
    // The image has the device's layout, so the world origin is again at (100, 200).
    EXPECT_PRED2(Near, shot->GetPixel(100, 200), kRed);
    EXPECT_PRED2(Near, shot->GetPixel(5, 5), kBlack);
}

} // namespace
} // namespace engine::test
