// Flying rewards: one frame of the started main scene (headless 540 x 960, pixels not filled) with
// ten flights of nine icons in the air beside the same frame with none. That the flights' frames
// allocate nothing is a test (tests/game/screens/FlyingRewardsTest.cpp).
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeSprites.h"
#include "framework/ui/UIM.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/screens/UIPFlyingItems.h"
#include "game/config/ConfigAssets.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/consent/ConsentModule.h"
#include "tests/support/TestApp.h"

#include "bench/LaunchPlatform.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameWithFlyingRewards(benchmark::State& state) {
    engine::test::TestApp app;
    engine::RenderDevice device;
    if (!bench::OpenHeadlessDevice(device, state)) return;
    const bool launched = bench::LaunchGame(app);
    app.StepFrames(120);
    auto* overlay = tessmark::UIM::ResolveUIEntity<game::UIPFlyingItems>();
    if (!launched || overlay == nullptr) {
        state.SkipWithError("start-up did not finish");
        return;
    }
    const int flights = static_cast<int>(state.range(0));
    auto sprite = engine::Sprite::Create(engine::ShapeSprites::White());
    // Long flights, so the same ten stay in the air for the whole measurement.
    for (int i = 0; i < flights; ++i)
        overlay->AnimateItemsFly(engine::Vector2{0.1f * static_cast<float>(i), 0.2f}, engine::Vector2{0.5f, 0.95f}, sprite, 10, 1e6f, 0.5f);
    app.StepFrames(2);
    for (auto _ : state) app.Step();
    state.counters["flights"] = overlay->RunningFlights();
    engine::SceneManager::Reset();
    device.Close();
    bench::ResetPlatformForLaunch();
}
BENCHMARK(BM_FrameWithFlyingRewards)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
