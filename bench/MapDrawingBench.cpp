// The map's instanced drawing. CarBatches: the car view's per-frame batching of 10,000 cars in view
// (five colour sets), per car, beside a hand-written loop that makes the same translation-rotation-
// scale matrices into a plain array, and beside the batching's whole job written by hand over plain
// arrays. MapFrame: one frame of the largest map's light world, 10,000
// cars, 300 city circles and 600 roads (1,200 lanes): the car movement, the three drawing systems
// and the sorted world draw list at 1080x1920, on the CPU; MapFrameSubmit adds SDL's hand-off with
// everything clipped away.
#include "bench/PhoneFrameScene.h"
#include "game/config/BakedCurve.h"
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

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int kCars = 10000;
constexpr int kCities = 300;
constexpr int kRoads = 600;
constexpr float kFrame = 1.0f / 60.0f;

// The world shared by the benchmarks that need real views. The constructor makes the camera and
// the three views, then fills Light with cars, cities and lanes; Frame() runs one whole frame over
// them, while the batching benchmarks use Cars, Light, Lo and Hi directly.
struct MapScene {
    MapScene() {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -20});
        MainCamera = cameraObject->AddComponent<Camera>();
        MainCamera->OrthographicSize = 21.0f;
        GameObject* object = GameObject::Create("Views");
        Cars = object->AddComponent<game::LSCarView>();
        // Cars are 0.4 of full size at both ends of a leg and full size from 0.1 to 0.9 of it, so
        // about a fifth of the cars below fall on the sloping parts.
        Cars->CarSizeCurve = game::AnimationCurve({{0.0f, 0.4f, 0.0f, 6.0f}, {0.1f, 1.0f, 0.0f, 0.0f}, {0.9f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.4f, -6.0f, 0.0f}});
        // Keys 0 to 4 match the ColorIndex of i % 5 given to the cars, so each material gets 2,000
        // of them.
        for (int c = 0; c < 5; ++c) Cars->CarsMaterials.emplace_back(static_cast<game::SpriteSetColor>(c), std::make_shared<Material>());
        Cars->CreateBatches(MainCamera);
        Circles = object->AddComponent<game::LSCityView>();
        Circles->CircleMaterial = std::make_shared<Material>();
        Circles->CreateBatch(MainCamera);
        Lanes = object->AddComponent<game::LSRoadView>();
        for (auto& m : Lanes->RoadGradeMaterials) m = std::make_shared<Material>();
        Lanes->CreateBatches(MainCamera);

        // 100 rows of 100 cars, the column setting how far along its leg a car is. Car 1234 is in
        // row 12 at y -15.2 and column 34, so its progress is 0.34, its x is -11 + 22 * 0.34 =
        // -3.52 and its colour is 4.
        for (int i = 0; i < kCars; ++i) {
            const int car = Light.NewEntity();
            game::LCCarMovement& m = Light.Add<game::LCCarMovement>(car);
            const float y = static_cast<float>(i / 100) * 0.4f - 20.0f;
            m.StartPos = {-11.0f, y, -0.1f};
            m.FinishPos = {11.0f, y, -0.1f};
            // One frame of 1/60 is about 1.7e-11 of this leg, so the cars hardly move however many
            // iterations run, and late frames cost the same as early ones.
            m.TravelTime = 1.0e9f;
            m.CurrentTravelTime = static_cast<float>(i % 100) * 1.0e7f;
            // Set here because BM_CarBatches and the by-hand loop read Position without a call to
            // MoveCars first.
            m.Position = m.StartPos + (m.FinishPos - m.StartPos) * (m.CurrentTravelTime / m.TravelTime);
            game::LCCarView& v = Light.Add<game::LCCarView>(car);
            v.ColorIndex = i % 5;
            v.SetRotation({1.0f, 0.0f, 0.0f});
        }
        // 15 rows of 20 circles, all inside Lo and Hi: city 45 is in column 5 of row 2, at x -5.5
        // and y -13.8.
        for (int i = 0; i < kCities; ++i) {
            const int city = Light.NewEntity();
            const Vector3 p{static_cast<float>(i % 20) * 1.1f - 11.0f, static_cast<float>(i / 20) * 2.6f - 19.0f, -0.5f};
            Light.Add<game::LCCityView>(city) = {true, p, Matrix4x4::TRS(p, Quaternion::Identity(), {0.5f, 0.5f, 1.0f})};
        }
        // Two lanes a road, in 40 rows of 30; 1 + i % 3 gives grades 1 to 3, 400 lanes each.
        for (int i = 0; i < 2 * kRoads; ++i) {
            const int lane = Light.NewEntity();
            const Vector3 p{static_cast<float>(i % 30) * 0.75f - 11.0f, static_cast<float>(i / 30) * 0.95f - 19.0f, 0.15f};
            Light.Add<game::LCRoadView>(lane) = {true, 1 + i % 3, Matrix4x4::TRS(p, Quaternion::Euler(0.0f, 0.0f, 30.0f), {1.2f, 0.08f, 1.0f})};
        }
        // The camera's view is 21 high each way and 21 * 1080 / 1920 = 11.8 wide each way, so
        // these bounds just cover it. Cars stay within 11 and 20 of the centre: every one passes
        // the culling test, which makes this the full load.
        Lo = {-12.0f, -21.0f};
        Hi = {12.0f, 21.0f};
    }

    // Cars move before they are batched, so the batches hold this frame's positions. The queue is
    // cleared only after BuildWorldList has read it; without the clear, each iteration would add
    // another map's draws to the last.
    void Frame() {
        Movement.MoveCars(Light, kFrame);
        Circles->BatchAndDraw(Light, Lo, Hi);
        Lanes->BatchAndDraw(Light);
        Cars->BatchCars(Light, Lo, Hi);
        Cars->DrawBatches();
        RenderPipeline::BuildWorldList(*MainCamera, List);
        Graphics::ClearQueue();
    }

    // Declared first, so the test app and device exist before the other members and are destroyed
    // after them.
    bench::PhoneDevice Phone;
    // This and the three view pointers refer to components of the game objects made in the
    // constructor; MapScene never deletes them.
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
        // Only the batching is timed: drawing is left to BM_MapFrame, and the cars stay where the
        // constructor put them.
        scene.Cars->BatchCars(scene.Light, scene.Lo, scene.Hi);
        benchmark::ClobberMemory();
    }
    // An inverted rate is seconds per car: 100 iterations in 0.05 s handle 1,000,000 cars, giving
    // 5e-8, which the console prints as 50n.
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
        // A quaternion holds the half angle, so car i is turned by 0.02 * i radians.
        qz[k] = std::sin(0.01f * static_cast<float>(i));
        qw[k] = std::cos(0.01f * static_cast<float>(i));
        s[k] = 0.285f;
    }
    std::vector<Matrix4x4> out(kCars);
    for (auto _ : state) {
        for (size_t i = 0; i < kCars; ++i) {
            const float z = qz[i], w = qw[i];
            // Double-angle forms, which need a unit quaternion and avoid trigonometry in the loop:
            // for car 50, z is sin 0.5, and c = 1 - 2 * 0.2298 = 0.540, the cosine of 1 radian.
            const float c = 1.0f - 2.0f * z * z, sn = 2.0f * z * w;
            const float sx = s[i], sy = 0.55f * s[i];
            // Eight of the sixteen elements are written and the rest keep their constructed
            // values, so this stores half of what BM_CarBatchesSameWorkByHand does per car.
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

// The batching's whole job by hand over plain arrays of the same cars: the culling test, the leg's
// progress and the size curve, the removal scale, the colour set's batch and every element of the
// matrix. What the car view pays beyond this is the light world's (its filter and two component
// lookups per car, and the batches' blocks).
void BM_CarBatchesSameWorkByHand(benchmark::State& state) {
    MapScene scene;
    std::vector<float> px, py, pz, current, travel, cosine, sine, removal;
    std::vector<int> color;
    scene.Light.Filter(game::LightWorld::Mask<game::LCCarMovement, game::LCCarView>(), 0, kCars).ForEach([&](int car) {
        const game::LCCarMovement& m = scene.Light.Get<game::LCCarMovement>(car);
        const game::LCCarView& v = scene.Light.Get<game::LCCarView>(car);
        px.push_back(m.Position.x), py.push_back(m.Position.y), pz.push_back(m.Position.z);
        current.push_back(m.CurrentTravelTime), travel.push_back(m.TravelTime);
        cosine.push_back(v.Cos), sine.push_back(v.Sin), color.push_back(v.ColorIndex);
        // No car is being removed, but the factor is still loaded and multiplied per car in the
        // timed loop.
        removal.push_back(1.0f);
    });
    const game::BakedCurve baked(scene.Cars->CarSizeCurve);
    const game::BakedCurve::Polynomials curve = baked.Baked();
    const float multiplier = scene.Cars->CarScaleMultiplier;
    const Vector2 lo = scene.Lo, hi = scene.Hi;
    std::array<std::vector<Matrix4x4>, 5> batches;
    // Each batch has room for all the cars, so counts[key]++ stays in range even if they all share
    // one colour.
    for (auto& b : batches) b.resize(kCars);
    for (auto _ : state) {
        // Counts restart at zero, so each iteration overwrites the same matrices and allocates
        // nothing.
        std::array<size_t, 5> counts{};
        for (size_t i = 0; i < px.size(); ++i) {
            // Written as a negated "inside" test so that a NaN position is skipped too; a car
            // exactly on the edge is kept.
            if (!(px[i] >= lo.x && px[i] <= hi.x && py[i] >= lo.y && py[i] <= hi.y)) continue;
            const size_t key = static_cast<size_t>(color[i]);
            // The cast turns a negative colour into a huge key, so this one comparison rejects
            // both ends of the range.
            if (key >= batches.size()) continue;
            // A leg with no travel time counts as just begun, which avoids dividing by zero.
            const float progress = travel[i] > 0.0f ? current[i] / travel[i] : 0.0f;
            const float sx = multiplier * (curve.Evaluate(progress) * removal[i]), sy = 0.55f * sx;
            const float c = cosine[i], s = sine[i];
            Matrix4x4& out = batches[key][counts[key]++];
            out.m[0][0] = c * sx, out.m[0][1] = s * sx, out.m[0][2] = 0.0f, out.m[0][3] = 0.0f;
            out.m[1][0] = -s * sy, out.m[1][1] = c * sy, out.m[1][2] = 0.0f, out.m[1][3] = 0.0f;
            out.m[2][0] = 0.0f, out.m[2][1] = 0.0f, out.m[2][2] = sx, out.m[2][3] = 0.0f;
            // Cars are drawn 0.1 nearer the camera than their position: z -0.1 becomes -0.2, the
            // depth BM_CarHandWrittenTRS uses.
            out.m[3][0] = px[i], out.m[3][1] = py[i], out.m[3][2] = pz[i] - 0.1f, out.m[3][3] = 1.0f;
        }
        benchmark::DoNotOptimize(counts.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_car"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CarBatchesSameWorkByHand)->Unit(benchmark::kMicrosecond);

void BM_MapFrame(benchmark::State& state) {
    MapScene scene;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.List.TriangleCount());
    }
    // Taken from the last frame's list; times from two runs compare fairly only when this count
    // agrees.
    state.counters["triangles"] = scene.List.TriangleCount();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond);

// The difference from BM_MapFrame's time is the cost of handing the list to the device.
void BM_MapFrameSubmit(benchmark::State& state) {
    MapScene scene;
    RenderDevice& device = scene.Phone.Device;
    for (auto _ : state) {
        scene.Frame();
        // Pushed and popped within each iteration, so the clip stack does not grow.
        device.PushClipRect({0, 0, 0, 0});
        device.Submit(scene.List);
        device.PopClipRect();
    }
}
BENCHMARK(BM_MapFrameSubmit)->Unit(benchmark::kMillisecond);

} // namespace
