#include "framework/utilities/VATInfoTexGen.h"
#include "framework/utilities/VATModel.h"
#include "framework/utilities/VATTextureBaker.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tessmark;

// Baking one 1 s looping clip of a 3,000-vertex model: 30 poses sampled, then the CPU kernel fills
// three 256 x 512 half-float textures. A content-preparation step; the figure says how long a
// model's bake keeps the tool busy.
void BM_VATBake3000Vertices1sClip(benchmark::State& state) {
    engine::test::TestApp app;
    auto mesh = std::make_shared<SkinnedMesh>();
    for (int v = 0; v < 3000; ++v) {
        mesh->Vertices.push_back({float(v), 0.0f, 0.0f});
        mesh->Normals.push_back({0.0f, 0.0f, 1.0f});
        mesh->Tangents.push_back({1.0f, 0.0f, 0.0f, 1.0f});
    }
    engine::GameObject* root = engine::GameObject::Create("Model");
    engine::GameObject::Create("Body", root)->AddComponent<SkinnedMeshRenderer>()->SharedMesh = mesh;
    auto* baker = root->AddComponent<VATTextureBaker>();
    baker->InfoTexGen = VATInfoTexGen::Create();
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "Walk";
    clip->Length = 1.0f;
    clip->Deform = [](float t, SkinnedMesh& pose) {
        for (engine::Vector3& p : pose.Vertices) p.y += t;
    };
    baker->ClipsInfos = {{clip, true}};
    for (auto _ : state) {
        baker->Bake();
        benchmark::DoNotOptimize(baker->BakedClips().data());
    }
}
BENCHMARK(BM_VATBake3000Vertices1sClip)->Unit(benchmark::kMillisecond);

} // namespace
