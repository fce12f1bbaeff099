#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// 1,000 colliders on a 40 x 25 grid, a third each of circles, turned boxes and triangles:
// about the cities, road pieces and regions a continent shows at once.
void BuildGrid() {
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("c");
        go->GetTransform()->SetPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0.0f});
        switch (i % 3) {
        case 0: go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f); break;
        case 1:
            go->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
            go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.4f});
            break;
        default:
            go->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.0f, 0.3f}});
        }
    }
}

// A diagonal line across the whole grid: every collider is bounds-tested, dozens are hit.
void BM_Linecast1000Colliders(benchmark::State& state) {
    engine::test::TestApp app;
    BuildGrid();
    std::vector<engine::RaycastHit2D> hits;
    for (auto _ : state) {
        engine::Physics2D::LinecastNonAlloc({-1.0f, -1.0f}, {40.0f, 25.0f}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Linecast1000Colliders);

// Baseline: a brute-force loop over plain arrays holding the same colliders' world bounds, testing
// the same line against every one of them (bounds only, no exact shape test).
void BM_BaselineBruteForceBounds1000(benchmark::State& state) {
    engine::test::TestApp app;
    BuildGrid();
    std::vector<float> xMin, yMin, xMax, yMax;
    for (engine::Collider2D* collider : engine::Physics2D::Colliders()) {
        engine::Rect bounds = collider->GetBounds();
        xMin.push_back(bounds.XMin());
        yMin.push_back(bounds.YMin());
        xMax.push_back(bounds.XMax());
        yMax.push_back(bounds.YMax());
    }
    const float ox = -1.0f, oy = -1.0f, dx = 41.0f, dy = 26.0f; // the line above, t in [0, 1]
    const float ix = 1.0f / dx, iy = 1.0f / dy;
    int met = 0;
    for (auto _ : state) {
        met = 0;
        for (size_t i = 0; i < xMin.size(); ++i) {
            float tx0 = (xMin[i] - ox) * ix, tx1 = (xMax[i] - ox) * ix;
            float ty0 = (yMin[i] - oy) * iy, ty1 = (yMax[i] - oy) * iy;
            float enter = std::max({0.0f, std::min(tx0, tx1), std::min(ty0, ty1)});
            float leave = std::min({1.0f, std::max(tx0, tx1), std::max(ty0, ty1)});
            met += enter <= leave ? 1 : 0;
        }
        benchmark::DoNotOptimize(met);
    }
    state.counters["bounds_met"] = met;
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BaselineBruteForceBounds1000);

// A pointer ray from a camera at z -20 down onto the grid, as the event system sends each touch.
void BM_Ray3D1000Colliders(benchmark::State& state) {
    engine::test::TestApp app;
    BuildGrid();
    std::vector<engine::RaycastHit> hits;
    engine::Ray ray{{12.0f, 7.0f, -20.0f}, {0.0f, 0.0f, 1.0f}};
    for (auto _ : state) {
        engine::Physics::RaycastNonAlloc(ray, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Ray3D1000Colliders);

} // namespace
