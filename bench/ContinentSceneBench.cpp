// Loading the largest shipped continent from its file and building it into the scene: what opening
// the game or switching to that continent costs, in time and in memory. Showing its map (enabling
// every map component, as the continent's Active look does) is measured apart.
#include "bench/LargestContinent.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/physics/Collider2D.h"
#include "game/map/CContinent.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/map/model/ContinentMapLoader.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <set>

namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void Count(const engine::GameObject& object, std::size_t& objects) {
    ++objects;
    for (const auto& child : object.GetChildren()) Count(*child, objects);
}

// Pixels held on the CPU by the continent's own textures (shared shapes counted once).
std::size_t TextureBytes(const engine::GameObject& root) {
    std::set<const engine::Texture*> seen;
    std::size_t bytes = 0;
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (renderer->GetSprite() != nullptr)
            if (const engine::Texture* texture = renderer->GetSprite()->GetTexture().get(); texture != nullptr && seen.insert(texture).second)
                bytes += texture->Pixels().size() * sizeof(engine::Color32);
    return bytes;
}

void BM_ContinentSceneLoadAndBuildLargest(benchmark::State& state) {
    engine::test::TestApp app;
    const std::filesystem::path file = bench::LargestContinentFile();
    game::ContinentSceneBuilder builder;
    std::size_t heap = 0, objects = 0, textures = 0, renderers = 0, colliders = 0, cities = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        std::optional<game::ValidContinentMap> map = game::ContinentMapLoader::LoadFile(file);
        game::CContinent* continent = map ? builder.Build(*map) : nullptr;
        if (continent == nullptr) {
            state.SkipWithError("the largest continent does not build");
            return;
        }
        state.PauseTiming();
        map.reset();
        heap = HeapInUse() - before; // the scene objects with their textures, the map file's model freed
        engine::GameObject* root = continent->GetGameObject();
        objects = 0;
        Count(*root, objects);
        textures = TextureBytes(*root);
        renderers = root->GetComponentsInChildren<engine::Renderer>(true).size();
        colliders = root->GetComponentsInChildren<engine::Collider2D>(true).size();
        cities = static_cast<std::size_t>(continent->CitiesCount);
        engine::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.counters["cities"] = static_cast<double>(cities);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["renderers"] = static_cast<double>(renderers);
    state.counters["colliders"] = static_cast<double>(colliders);
    state.counters["heapMiB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
    state.counters["textureMiB"] = static_cast<double>(textures) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ContinentSceneLoadAndBuildLargest)->Unit(benchmark::kMillisecond);

// The map shown and hidden again: every region, country, area and city enabled, then disabled.
void BM_ContinentSceneShowAndHideMapLargest(benchmark::State& state) {
    engine::test::TestApp app;
    const std::filesystem::path file = bench::LargestContinentFile();
    game::ContinentSceneBuilder builder;
    std::optional<game::ValidContinentMap> map = game::ContinentMapLoader::LoadFile(file);
    game::CContinent* continent = map ? builder.Build(*map) : nullptr;
    if (continent == nullptr) {
        state.SkipWithError("the largest continent does not build");
        return;
    }
    engine::GameObject* active = continent->ActiveGO.Get();
    for (auto _ : state) {
        active->SetActive(true);
        active->SetActive(false);
    }
    engine::Object::DestroyImmediate(continent->GetGameObject());
}
BENCHMARK(BM_ContinentSceneShowAndHideMapLargest)->Unit(benchmark::kMillisecond);

} // namespace
