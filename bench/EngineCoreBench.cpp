/*
 * Times 10,000 virtual Update calls made through the player loop against the same calls made from
 * a bare vector, so the gap between the two items-per-second figures shows what the loop itself
 * adds per component.
 */
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

struct Counter : engine::Component {
    int Ticks = 0;
    void Update() override { ++Ticks; }
};

// One frame of the loop with 10,000 components that update.
void BM_LoopFrame10kUpdates(benchmark::State& state) {
    engine::test::TestApp app;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("c")->AddComponent<Counter>();
    // One untimed step, so work done only on a component's first frame stays out of the result.
    app.Step();
    for (auto _ : state) {
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LoopFrame10kUpdates);

// Baseline: the same calls through a plain loop over a vector of pointers.
void BM_BaselineVirtualLoop10k(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> owned;
    std::vector<engine::Component*> list;
    for (int i = 0; i < 10000; ++i) {
        owned.push_back(std::make_unique<Counter>());
        list.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (engine::Component* component : list) component->Update();
        // Makes the compiler treat the Ticks as read, so it cannot merge increments across passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_BaselineVirtualLoop10k);

} // namespace
