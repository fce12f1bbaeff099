// Counts heap allocations in this test program, to prove that a steady frame of world drawing
// allocates nothing once its lists have grown.
#include "RenderFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteMask.h"
#include "tests/support/CountAllocations.h"

namespace engine::test {
namespace {

// Queues 50 tinted quads in every Update, since queued instanced calls last for one frame.
struct TileQueuer : Component {
    Mesh QuadMesh = Mesh::Quad();
    Material Tiles;
    MaterialPropertyBlock Block;
    std::vector<Matrix4x4> Matrices;
    // Matrices and colours are built once here, so Update hands over existing memory and adds no
    // allocations of its own to the count.
    void Awake() override {
        for (int i = 0; i < 50; ++i) Matrices.push_back(Matrix4x4::Translate({i * 0.1f - 2.0f, -4.0f, 0.0f}));
        Block.SetColorArray("_Color", std::vector<Color>(50, Color::Green()));
    }
    void Update() override {
        Graphics::DrawMeshInstanced(QuadMesh, Tiles, Matrices.data(), static_cast<int>(Matrices.size()), &Block);
    }
};

using RenderAllocations = RenderFixture;

TEST_F(RenderAllocations, SteadyFrameWithSpritesLinesMasksTilesAndPassesAllocatesNothing) {
    auto circle = ShapeSprites::Circle(16);
    GameObject* maskObject = GameObject::Create("Mask");
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->Shape = SpriteMaskShape::Circle;
    for (int i = 0; i < 20; ++i) {
        SpriteRenderer* sprite = AddSquare({i * 0.2f - 2.0f, 1.0f, 0.0f}, Color::Red());
        sprite->SetSprite(circle);
        // Half the sprites are masked, so both the cut and the uncut drawing paths run in the
        // measured frames.
        if (i % 2 == 0) {
            sprite->MaskInteraction = SpriteMaskInteraction::VisibleInsideMask;
            sprite->SetMask(mask);
        }
    }
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}});
    line->Loop = true;
    GameObject::Create("Tiles")->AddComponent<TileQueuer>();
    int passRuns = 0;
    // The pass holds a reference to the local passRuns; the fixture resets the pipeline in
    // TearDown, before another frame can run it.
    RenderPipeline::AddPass(0, [&passRuns](RenderDevice& device) {
        ++passRuns;
        device.PushClipRect({0, 0, 50, 50});
        device.FillRect({0, 0, 10, 10}, Color::Blue());
        device.PopClipRect();
    });
    // Warm-up: the lists grow during these frames, so the count must be taken after them.
    App.StepFrames(3);
    long before = engine::test::AllocationCount();
    App.StepFrames(30);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    // 3 warm-up frames and 30 measured ones, which shows that the measured frames really ran the
    // pass.
    EXPECT_EQ(passRuns, 33);
    // The first tile sits here, so a green pixel shows that the zero was not reached by skipping
    // the tiles.
    EXPECT_PRED2(Near, PixelAtWorld({-2.0f, -4.0f}), (Color32{0, 255, 0, 255}));
}

} // namespace
} // namespace engine::test
