// One frame of the developer panel at the phone's 540 x 960 with the game's debug options and the
// stand-in switches listed: ImGui's frame (input, layout of every row, its draw lists) and the hand-off of
// its triangles to SDL with SDL_RenderGeometry (DrawFrame: rasterized by the software renderer),
// and the same without the panel open (its "DEV" switch only).
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "game/app/StandInSwitches.h"
#include "game/services/DebugOptions.h"
#include "platform/debugpanel/DebugPanel.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

void RunPanelFrames(benchmark::State& state, bool open) {
    engine::test::TestApp app;
    engine::RenderDevice device;
    if (!engine::test::OpenHeadlessScreen(device, 540, 960)) {
        state.SkipWithError("no headless screen");
        return;
    }
    platform::DebugPanel::Reset();
    platform::DebugPanel::AddContainer("DebugOptions", game::DebugOptions::Options());
    platform::DebugPanel::AddContainer("StandInSwitches", game::StandInSwitches::Options());
    platform::DebugPanel::Start();
    platform::DebugPanel::SetOpen(open);
    for (int i = 0; i < 3; ++i) engine::RenderPipeline::DrawFrame(device); // fonts and buffers warm
    for (auto _ : state) {
        engine::RenderPipeline::DrawFrame(device);
        device.Present();
    }
    state.counters["triangles"] = static_cast<double>(device.LastFrameStats().Triangles);
    platform::DebugPanel::Reset();
    engine::test::CloseHeadlessScreen(device);
}

void BM_DebugPanelFrameOpen(benchmark::State& state) { RunPanelFrames(state, true); }
void BM_DebugPanelFrameClosed(benchmark::State& state) { RunPanelFrames(state, false); }

} // namespace

BENCHMARK(BM_DebugPanelFrameOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DebugPanelFrameClosed)->Unit(benchmark::kMicrosecond);
