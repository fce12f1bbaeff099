#include "framework/core/EcsWorld.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityComponent.h"
#include "framework/core/Managers.h"
#include "framework/core/OnEntitySystem.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using namespace tessmark;

class MBenchService : public Manager<MBenchService> {};

// The lookup every system and panel makes to reach a service.
void BM_ManagersResolve(benchmark::State& state) {
    engine::test::TestApp app;
    engine::GameObject::Create("Service")->AddComponent<MBenchService>();
    for (auto _ : state) benchmark::DoNotOptimize(Managers::Resolve<MBenchService>());
}
BENCHMARK(BM_ManagersResolve);

class CBench0 : public EntityComponent<CBench0> {};
class CBench1 : public EntityComponent<CBench1> {};
class CBench2 : public EntityComponent<CBench2> {};
class CBench3 : public EntityComponent<CBench3> {};
class CBench4 : public EntityComponent<CBench4> {};
// Toggled to make entities enter and leave sets.
class CBenchToggle : public EntityComponent<CBenchToggle> {};

template <int N>
struct BenchComponent;
template <>
struct BenchComponent<0> {
    using Type = CBench0;
};
template <>
struct BenchComponent<1> {
    using Type = CBench1;
};
template <>
struct BenchComponent<2> {
    using Type = CBench2;
};
template <>
struct BenchComponent<3> {
    using Type = CBench3;
};
template <>
struct BenchComponent<4> {
    using Type = CBench4;
};

// Every tenth system also requires the toggled component, so the toggles change its set.
template <int N>
class ESBench : public OnEntitySystem, OnEntitiesWithComponents<typename BenchComponent<N % 5>::Type> {
public:
    long long Touched = 0;

protected:
    ComponentTypeSet AdditionalRequiredComponents() override {
        if (N % 10 == 0) return {TypeKey::Of<CBenchToggle>()};
        return {};
    }
    // A per-entity read of the world's data: the members' ids and a table indexed by them.
    void OnSystemUpdate() override {
        const std::vector<uint8_t>& flags = Entity::NeedToUpdateRegistrationById();
        long long touched = 0;
        for (int id : AffectedEntityIds()) touched += flags[static_cast<size_t>(id)] != 0 ? 0 : 1;
        Touched += touched;
    }
    void OnEntityRegistered(Entity* entity) override { benchmark::DoNotOptimize(entity); }
    void OnEntityUnregistered(Entity* entity) override { benchmark::DoNotOptimize(entity); }
};

template <int... Ns>
void AddSystems(engine::GameObject* object, std::integer_sequence<int, Ns...>) {
    (object->AddComponent<ESBench<Ns>>(), ...);
}

struct BenchWorld {
    engine::test::TestApp app;
    std::vector<Entity*> entities;

    BenchWorld() {
        AddSystems(engine::GameObject::Create("Systems"), std::make_integer_sequence<int, 50>());
        entities.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            engine::GameObject* object = engine::GameObject::Create("E");
            Entity* entity = object->AddComponent<Entity>();
            object->AddComponent<CBench0>();
            if (i % 2 == 0) object->AddComponent<CBench1>();
            if (i % 3 == 0) object->AddComponent<CBench2>();
            if (i % 4 == 0) object->AddComponent<CBench3>();
            if (i % 5 == 0) object->AddComponent<CBench4>();
            object->AddComponent<CBenchToggle>();
            entities.push_back(entity);
        }
        app.Step(); // the first late step matches everything
    }
};

// One frame of the world's passes: pre/update/post, fixed, late and the delivery loop.
void BM_EcsWorldFrame50Systems10kEntities(benchmark::State& state) {
    BenchWorld bench;
    EcsWorld* world = EcsWorld::Instance();
    for (auto _ : state) {
        world->Update();
        world->FixedUpdate();
        world->LateUpdate();
    }
}
BENCHMARK(BM_EcsWorldFrame50Systems10kEntities)->Unit(benchmark::kMicrosecond);

// Baseline: the same 50 walks written by hand over plain arrays: each system's member ids, copied
// from its set, and the same table of flags.
void BM_BaselineEntityWalks50Systems10kEntities(benchmark::State& state) {
    BenchWorld bench;
    std::vector<std::vector<int>> sets;
    for (tessmark::BaseSystem* system : EcsWorld::Instance()->ActiveSystems())
        if (auto* entitySystem = dynamic_cast<OnEntitySystem*>(system)) sets.push_back(entitySystem->AffectedEntityIds());
    std::vector<uint8_t> flags = Entity::NeedToUpdateRegistrationById();
    long long touched = 0;
    for (auto _ : state) {
        for (const std::vector<int>& ids : sets)
            for (int id : ids) touched += flags[static_cast<size_t>(id)] != 0 ? 0 : 1;
        benchmark::DoNotOptimize(touched);
    }
    state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(BM_BaselineEntityWalks50Systems10kEntities)->Unit(benchmark::kMicrosecond);

// The late step after 1,000 entities changed a component: re-match against 50 archetypes and
// deliver the calls. The toggles themselves are outside the timing.
void BM_EcsLateStepRematch1000Changed(benchmark::State& state) {
    BenchWorld bench;
    EcsWorld* world = EcsWorld::Instance();
    bool enabled = true;
    for (auto _ : state) {
        state.PauseTiming();
        enabled = !enabled;
        for (int i = 0; i < 1000; ++i) {
            CBenchToggle* toggle = bench.entities[static_cast<size_t>(i * 10)]->EComponent<CBenchToggle>();
            if (enabled) toggle->Enable();
            else toggle->Disable();
        }
        state.ResumeTiming();
        world->LateUpdate();
    }
}
BENCHMARK(BM_EcsLateStepRematch1000Changed)->Unit(benchmark::kMicrosecond);

} // namespace
