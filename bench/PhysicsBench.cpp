#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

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
