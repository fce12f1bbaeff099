// The cash shop in the real main scene (no continents): one opening on the money tab with the frame
// that draws it, one tab switch, and one product-analytics event reported (JSON built, written to
// the analytics file and flushed).
#include "engine/core/SceneManager.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/screens/UIPCashShop.h"
#include "game/services/AppMetricaHelper.h"
#include "platform/analytics/ProductAnalytics.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

// Times showing the cash shop and switching its tabs inside a running main scene, and reporting an
// analytics event with no scene loaded. Each shop benchmark builds its own ShopScene and has to
// call Open first, which starts the app, steps frames and looks up the shop; on false the
// benchmark is skipped with an error.
struct ShopScene {
    engine::test::TestApp App;
    game::UIPCashShop* Shop = nullptr;

    bool Open() {
        game::AppCore::ResetForNewRun();
        game::AppLoader::IsLoadingFromLoadingScene = false;
        game::MainSceneOptions options;
        options.GameLaunch = false;
        options.Continents = false;
        game::MainSceneBuilder::RegisterScenes(options);
        engine::SceneManager::LoadScene(game::AppLoader::MAIN_SCENE);
        // Ends early once the app is initialized; the limit of 600 frames keeps a stalled start
        // from hanging the run.
        for (int i = 0; i < 600 && !game::AppCore::APP_INITIALIZED.Value(); ++i) App.Step();
        App.StepFrames(10);
        Shop = tessmark::UIM::ResolveUIEntity<game::UIPCashShop>();
        return Shop != nullptr;
    }
};

void BM_CashShopOpening(benchmark::State& state) {
    ShopScene scene;
    if (!scene.Open()) {
        state.SkipWithError("the shop did not come up");
        return;
    }
    for (auto _ : state) {
        tessmark::TaskExtension::RunParallel(scene.Shop->Show(game::CashShopTabs::Money));
        scene.App.Step();
        // Hiding and its frame are untimed, and they let the next iteration open the shop anew.
        state.PauseTiming();
        tessmark::TaskExtension::RunParallel(scene.Shop->Hide(false));
        scene.App.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CashShopOpening)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_CashShopTabSwitch(benchmark::State& state) {
    ShopScene scene;
    if (!scene.Open()) {
        state.SkipWithError("the shop did not come up");
        return;
    }
    tessmark::TaskExtension::RunParallel(scene.Shop->Show(game::CashShopTabs::Money));
    scene.App.Step();
    // The shop was shown on Money, so starting with Crystals makes every iteration, the first
    // included, a real change of tab. No frame is stepped in the loop, so drawing is not part of
    // the time.
    bool crystals = true;
    for (auto _ : state) {
        scene.Shop->SetTabActive(crystals ? game::CashShopTabs::Crystals : game::CashShopTabs::Money, false);
        crystals = !crystals;
    }
}
BENCHMARK(BM_CashShopTabSwitch)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_ProductAnalyticsReportEvent(benchmark::State& state) {
    engine::test::TestApp app;
    // Reset runs before activation and again after the loop, so this benchmark neither starts from
    // an earlier activation nor leaves its own behind.
    platform::ProductAnalytics::Reset();
    platform::ProductAnalytics::Activation activation;
    activation.ApiKey = "0f8fad5b-d9cb-469f-a165-70867728950e";
    platform::ProductAnalytics::Activate(activation);
    int n = 0;
    // The growing n gives each event a different argument.
    for (auto _ : state) game::AppMetricaHelper::Track::ShopOpened(n++);
    platform::ProductAnalytics::Reset();
}
BENCHMARK(BM_ProductAnalyticsReportEvent)->Unit(benchmark::kMicrosecond);

} // namespace
