// The world half of a phone frame (see PhoneFrameScene.h): 10,000 instanced quads, 2,000 line
// segments and 500 sprites at 1080x1920.
// Build: queuing and building the sorted draw lists on the CPU, no device.
// Submit: building plus handing every batch to SDL with everything clipped away, so the
// rasterizer has nothing to fill. Frame: the whole frame drawn by the software rasterizer;
// Frame minus Submit is what rasterizing adds.
#include "bench/PhoneFrameScene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

struct RenderBenchScene {
    bench::PhoneDevice Phone;
    bench::WorldContent World;
};

void BM_RenderBuildDrawLists(benchmark::State& state) {
    RenderBenchScene scene;
    for (auto _ : state) {
        scene.World.Queue();
        RenderPipeline::BuildWorldList(*scene.World.MainCamera, scene.World.List);
        Graphics::ClearQueue();
        benchmark::DoNotOptimize(scene.World.List.TriangleCount());
    }
    state.counters["triangles"] = scene.World.List.TriangleCount();
    state.counters["batches"] = static_cast<double>(scene.World.List.Commands().size());
}
BENCHMARK(BM_RenderBuildDrawLists)->Unit(benchmark::kMillisecond);

void BM_RenderBuildAndSubmitClipped(benchmark::State& state) {
    RenderBenchScene scene;
    RenderDevice& device = scene.Phone.Device;
    for (auto _ : state) {
        device.PushClipRect({0, 0, 0, 0});
        scene.World.BuildAndSubmit(device);
        device.PopClipRect();
    }
}
BENCHMARK(BM_RenderBuildAndSubmitClipped)->Unit(benchmark::kMillisecond);

void BM_RenderFrameSoftwareRasterizer(benchmark::State& state) {
    RenderBenchScene scene;
    for (auto _ : state) {
        scene.World.Queue();
        RenderPipeline::DrawFrame(scene.Phone.Device);
        scene.Phone.Device.Present();
    }
    state.counters["world_ms"] = RenderPipeline::LastStats().WorldSeconds * 1000.0;
}
BENCHMARK(BM_RenderFrameSoftwareRasterizer)->Unit(benchmark::kMillisecond);

} // namespace
