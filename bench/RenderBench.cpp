// One phone frame at 1080x1920 with 10,000 instanced quads, 2,000 line segments and 500 sprites.
// Build: queuing and building the sorted draw lists on the CPU, no device.
// Submit: building plus handing every batch to SDL with everything clipped away, so the
// rasterizer has nothing to fill. Frame: the whole frame drawn by the software rasterizer;
// Frame minus Submit is what rasterizing adds.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

class RenderBenchScene {
public:
    static constexpr int kQuads = 10000;
    static constexpr int kCalls = 10; // 1,000 tiles a call, under the instancing limit
    static constexpr int kLines = 200;
    static constexpr int kPointsPerLine = 11; // 10 segments each
    static constexpr int kSprites = 500;

    RenderBenchScene() {
        RenderDeviceOptions options;
        options.Width = 1080;
        options.Height = 1920;
        options.Headless = true;
        Device.Open(options);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        MainCamera = cameraObject->AddComponent<Camera>();
        MainCamera->OrthographicSize = 20.0f;

        for (int i = 0; i < kQuads; ++i) {
            float x = static_cast<float>(i % 100) * 0.22f - 11.0f;
            float y = static_cast<float>(i / 100) * 0.4f - 20.0f;
            Matrices.push_back(Matrix4x4::TRS({x, y, 1.0f}, Quaternion::Identity(), {0.2f, 0.38f, 1.0f}));
            Colors.push_back(Color(0.2f + 0.006f * static_cast<float>(i % 100), 0.6f, 0.3f));
        }
        for (int c = 0; c < kCalls; ++c) {
            Blocks.emplace_back();
            Blocks.back().SetColorArray("_Color", std::vector<Color>(Colors.begin() + c * 1000, Colors.begin() + (c + 1) * 1000));
        }
        for (int l = 0; l < kLines; ++l) {
            auto* line = GameObject::Create("Road")->AddComponent<LineRenderer>();
            std::vector<Vector3> points;
            for (int p = 0; p < kPointsPerLine; ++p)
                points.push_back({static_cast<float>(p) * 2.0f - 10.0f, static_cast<float>(l) * 0.2f - 20.0f + (p % 2) * 0.3f, 0.0f});
            line->SetPositions(points);
            line->StartWidth = 0.15f;
            line->EndWidth = 0.1f;
            line->SortingOrder = 1;
        }
        auto circle = ShapeSprites::Circle(48);
        for (int s = 0; s < kSprites; ++s) {
            GameObject* object = GameObject::Create("City");
            object->GetTransform()->SetPosition({static_cast<float>(s % 25) * 0.9f - 11.0f, static_cast<float>(s / 25) * 2.0f - 19.0f, 0.0f});
            auto* sprite = object->AddComponent<SpriteRenderer>();
            sprite->SetSprite(circle);
            sprite->SortingOrder = 2;
        }
    }

    void Queue() {
        for (int c = 0; c < kCalls; ++c)
            Graphics::DrawMeshInstanced(QuadMesh, Tiles, Matrices.data() + c * 1000, 1000, &Blocks[static_cast<size_t>(c)]);
    }

    test::TestApp App;
    RenderDevice Device;
    Camera* MainCamera = nullptr;
    Mesh QuadMesh = Mesh::Quad();
    Material Tiles;
    std::vector<Matrix4x4> Matrices;
    std::vector<Color> Colors;
    std::vector<MaterialPropertyBlock> Blocks;
    DrawList List;
};

void BM_RenderBuildDrawLists(benchmark::State& state) {
    RenderBenchScene scene;
    for (auto _ : state) {
        scene.Queue();
        RenderPipeline::BuildWorldList(*scene.MainCamera, scene.List);
        Graphics::ClearQueue();
        benchmark::DoNotOptimize(scene.List.TriangleCount());
    }
    state.counters["triangles"] = scene.List.TriangleCount();
    state.counters["batches"] = static_cast<double>(scene.List.Commands().size());
}
BENCHMARK(BM_RenderBuildDrawLists)->Unit(benchmark::kMillisecond);

void BM_RenderBuildAndSubmitClipped(benchmark::State& state) {
    RenderBenchScene scene;
    for (auto _ : state) {
        scene.Queue();
        RenderPipeline::BuildWorldList(*scene.MainCamera, scene.List);
        Graphics::ClearQueue();
        scene.Device.PushClipRect({0, 0, 0, 0});
        scene.Device.Submit(scene.List);
        scene.Device.PopClipRect();
    }
}
BENCHMARK(BM_RenderBuildAndSubmitClipped)->Unit(benchmark::kMillisecond);

void BM_RenderFrameSoftwareRasterizer(benchmark::State& state) {
    RenderBenchScene scene;
    for (auto _ : state) {
        scene.Queue();
        RenderPipeline::DrawFrame(scene.Device);
        scene.Device.Present();
    }
    state.counters["world_ms"] = RenderPipeline::LastStats().WorldSeconds * 1000.0;
}
BENCHMARK(BM_RenderFrameSoftwareRasterizer)->Unit(benchmark::kMillisecond);

} // namespace
