#pragma once
// The busy phone frame the benchmarks draw, at 1080x1920: a map's worth of world drawing (10,000
// instanced quads in calls of 1,000, 200 lines of 10 segments, 500 circle sprites) and a canvas of
// 200 text labels on rounded image rows, of which a few change every frame.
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

#include <string>
#include <vector>

namespace engine::bench {

// A headless 1080x1920 device on a test app's clean engine.
class PhoneDevice {
public:
    PhoneDevice() {
        RenderDeviceOptions options;
        options.Width = 1080;
        options.Height = 1920;
        options.Headless = true;
        Device.Open(options);
        RenderPipeline::Reset();
    }
    ~PhoneDevice() { RenderPipeline::Reset(); }

    test::TestApp App;
    RenderDevice Device;
};

// The world half of the frame. Queue() issues the instanced calls, as the game does every frame.
class WorldContent {
public:
    static constexpr int kQuads = 10000;
    static constexpr int kCalls = 10; // 1,000 tiles a call, under the instancing limit
    static constexpr int kLines = 200;
    static constexpr int kPointsPerLine = 11; // 10 segments each
    static constexpr int kSprites = 500;

    WorldContent() {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        MainCamera = cameraObject->AddComponent<Camera>();
        MainCamera->OrthographicSize = 20.0f;

        std::vector<Color> colors;
        for (int i = 0; i < kQuads; ++i) {
            float x = static_cast<float>(i % 100) * 0.22f - 11.0f;
            float y = static_cast<float>(i / 100) * 0.4f - 20.0f;
            Matrices.push_back(Matrix4x4::TRS({x, y, 1.0f}, Quaternion::Identity(), {0.2f, 0.38f, 1.0f}));
            colors.push_back(Color(0.2f + 0.006f * static_cast<float>(i % 100), 0.6f, 0.3f));
        }
        for (int c = 0; c < kCalls; ++c) {
            Blocks.emplace_back();
            Blocks.back().SetColorArray("_Color", std::vector<Color>(colors.begin() + c * 1000, colors.begin() + (c + 1) * 1000));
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

    // Queues, builds the sorted world list and hands it to the device, as the frame does.
    void BuildAndSubmit(RenderDevice& device) {
        Queue();
        RenderPipeline::BuildWorldList(*MainCamera, List);
        Graphics::ClearQueue();
        device.Submit(List);
    }

    Camera* MainCamera = nullptr;
    Mesh QuadMesh = Mesh::Quad();
    Material Tiles;
    std::vector<Matrix4x4> Matrices;
    std::vector<MaterialPropertyBlock> Blocks;
    DrawList List;
};

} // namespace engine::bench
