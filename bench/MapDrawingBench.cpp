// The map's instanced drawing. CarBatches: the car view's per-frame batching of 10,000 cars in view
// (five colour sets), per car, beside a hand-written loop that makes the same translation-rotation-
// scale matrices into a plain array. MapFrame: one frame of the largest map's light world, 10,000
// cars, 300 city circles and 600 roads (1,200 lanes): the car movement, the three drawing systems
// and the sorted world draw list at 1080x1920, on the CPU; MapFrameSubmit adds SDL's hand-off with
// everything clipped away.
#include "bench/PhoneFrameScene.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"
#include "game/world/LCCityView.h"
#include "game/world/LCRoadView.h"
#include "game/world/LSCarMovement.h"
#include "game/world/LSCarView.h"
#include "game/world/LSCityView.h"
#include "game/world/LSRoadView.h"
#include "game/world/LightWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int kCars = 10000;
constexpr int kCities = 300;
constexpr int kRoads = 600;
constexpr float kFrame = 1.0f / 60.0f;

struct MapScene {
    MapScene() {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -20});
        MainCamera = cameraObject->AddComponent<Camera>();
        MainCamera->OrthographicSize = 21.0f;
        GameObject* object = GameObject::Create("Views");
        Cars = object->AddComponent<game::LSCarView>();
        Cars->CarSizeCurve = game::AnimationCurve({{0.0f, 0.4f, 0.0f, 6.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.9f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.4f, -6.0f, 0.0f}});
        for (int c = 0; c < 5; ++c) Cars->CarsMaterials.emplace_back(static_cast<game::SpriteSetColor>(c), std::make_shared<Material>());
        Cars->CreateBatches(MainCamera);
        Circles = object->AddComponent<game::LSCityView>();
        Circles->CircleMaterial = std::make_shared<Material>();
        Circles->CreateBatch(MainCamera);
        Lanes = object->AddComponent<game::LSRoadView>();
        for (auto& m : Lanes->RoadGradeMaterials) m = std::make_shared<Material>();
        Lanes->CreateBatches(MainCamera);

        for (int i = 0; i < kCars; ++i) {
            const int car = Light.NewEntity();
            game::LCCarMovement& m = Light.Add<game::LCCarMovement>(car);
            const float y = static_cast<float>(i / 100) * 0.4f - 20.0f;
            m.StartPos = {-11.0f, y, -0.1f};
            m.FinishPos = {11.0f, y, -0.1f};
            m.TravelTime = 1.0e9f;
            m.CurrentTravelTime = static_cast<float>(i % 100) * 1.0e7f;
            m.Position = m.StartPos + (m.FinishPos - m.StartPos) * (m.CurrentTravelTime / m.TravelTime);
            game::LCCarView& v = Light.Add<game::LCCarView>(car);
            v.ColorIndex = i % 5;
            v.SetRotation({1.0f, 0.0f, 0.0f});
        }
        for (int i = 0; i < kCities; ++i) {
            const int city = Light.NewEntity();
            const Vector3 p{static_cast<float>(i % 20) * 1.1f - 11.0f, static_cast<float>(i / 20) * 2.6f - 19.0f, -0.5f};
            Light.Add<game::LCCityView>(city) = {true, p, Matrix4x4::TRS(p, Quaternion::Identity(), {0.5f, 0.5f, 1.0f})};
        }
        for (int i = 0; i < 2 * kRoads; ++i) {
            const int lane = Light.NewEntity();
            const Vector3 p{static_cast<float>(i % 30) * 0.75f - 11.0f, static_cast<float>(i / 30) * 0.95f - 19.0f, 0.15f};
            Light.Add<game::LCRoadView>(lane) = {true, 1 + i % 3, Matrix4x4::TRS(p, Quaternion::Euler(0.0f, 0.0f, 30.0f), {1.2f, 0.08f, 1.0f})};
        }
        Lo = {-12.0f, -21.0f};
        Hi = {12.0f, 21.0f};
    }

    void Frame() {
        Movement.MoveCars(Light, kFrame);
        Circles->BatchAndDraw(Light, Lo, Hi);
        Lanes->BatchAndDraw(Light);
        Cars->BatchCars(Light, Lo, Hi);
        Cars->DrawBatches();
        RenderPipeline::BuildWorldList(*MainCamera, List);
        Graphics::ClearQueue();
    }

    bench::PhoneDevice Phone;
    Camera* MainCamera = nullptr;
    DrawList List;
    game::LightWorld Light;
    game::LSCarMovement Movement;
    game::LSCarView* Cars = nullptr;
    game::LSCityView* Circles = nullptr;
    game::LSRoadView* Lanes = nullptr;
    Vector2 Lo, Hi;
};

void BM_CarBatches(benchmark::State& state) {
    MapScene scene;
    for (auto _ : state) {
        scene.Cars->BatchCars(scene.Light, scene.Lo, scene.Hi);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarBatches)->Unit(benchmark::kMicrosecond);

// The same matrices by hand: a rotation about z from its quaternion, scaled per axis, then moved.
void BM_CarHandWrittenTRS(benchmark::State& state) {
    std::vector<float> px(kCars), py(kCars), pz(kCars), qz(kCars), qw(kCars), s(kCars);
    for (int i = 0; i < kCars; ++i) {
        const size_t k = static_cast<size_t>(i);
        px[k] = static_cast<float>(i % 100) * 0.22f - 11.0f;
        py[k] = static_cast<float>(i / 100) * 0.4f - 20.0f;
        pz[k] = -0.2f;
        qz[k] = std::sin(0.01f * static_cast<float>(i));
        qw[k] = std::cos(0.01f * static_cast<float>(i));
        s[k] = 0.285f;
    }
    std::vector<Matrix4x4> out(kCars);
    for (auto _ : state) {
        for (size_t i = 0; i < kCars; ++i) {
            const float z = qz[i], w = qw[i];
            const float c = 1.0f - 2.0f * z * z, sn = 2.0f * z * w;
            const float sx = s[i], sy = 0.55f * s[i];
            Matrix4x4& m = out[i];
            m.m[0][0] = c * sx;
            m.m[0][1] = sn * sx;
            m.m[1][0] = -sn * sy;
            m.m[1][1] = c * sy;
            m.m[2][2] = s[i];
            m.m[3][0] = px[i];
            m.m[3][1] = py[i];
            m.m[3][2] = pz[i];
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarHandWrittenTRS)->Unit(benchmark::kMicrosecond);

void BM_MapFrame(benchmark::State& state) {
    MapScene scene;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.List.TriangleCount());
    }
    state.counters["triangles"] = scene.List.TriangleCount();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

void BM_MapFrameSubmit(benchmark::State& state) {
    MapScene scene;
    RenderDevice& device = scene.Phone.Device;
    for (auto _ : state) {
        scene.Frame();
        device.PushClipRect({0, 0, 0, 0});
        device.Submit(scene.List);
        device.PopClipRect();
    }
}
BENCHMARK(BM_MapFrameSubmit)->Unit(benchmark::kMillisecond);

} // namespace
