// The ad roulette: one frame of the started main scene (headless 540 x 960, pixels not filled) with
// the roulette shown and its spin running (the highlight jumping along its curve), beside the same
// frame with the roulette shown and standing still. A spin that ends is started again, off the clock.
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/screens/UIPAdRewards.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/support/TestApp.h"

#include "bench/LaunchPlatform.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameWithAdRouletteSpin(benchmark::State& state) {
    engine::test::TestApp app;
    engine::RenderDevice device;
    if (!bench::OpenHeadlessDevice(device, state)) return;
    const bool launched = bench::LaunchGame(app);
    app.StepFrames(120);
    auto* roulette = tessmark::UIM::ResolveUIEntity<game::UIPAdRewards>();
    if (!launched || roulette == nullptr) {
        state.SkipWithError("start-up did not finish");
        return;
    }
    const bool spinning = state.range(0) != 0;
    tessmark::TaskExtension::RunParallel(roulette->Show(false));
    app.StepFrames(2);
    if (spinning) roulette->StartSpin();
    app.StepFrames(2);
    int spins = spinning ? 1 : 0;
    for (auto _ : state) {
        app.Step();
        if (spinning && !roulette->IsSpinning()) {
            state.PauseTiming();
            tessmark::TaskExtension::RunParallel(roulette->Hide(false));
            app.Step();
            tessmark::TaskExtension::RunParallel(roulette->Show(false));
            app.Step();
            roulette->StartSpin();
            ++spins;
            state.ResumeTiming();
        }
    }
    state.counters["spins"] = spins;
    engine::SceneManager::Reset();
    device.Close();
    bench::ResetPlatformForLaunch();
}
BENCHMARK(BM_FrameWithAdRouletteSpin)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
