// The game's screens in the real game on a headless 540 x 960 screen (every shipped continent built,
// the start continent played): showing the gameplay window with its panels (the top bar and every
// level-gated panel), a frame after a money change (which renders the money label alone), and a
// frame of the continent selection's carousel gliding between two pages.
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"
#include "framework/core/Managers.h"
#include "framework/core/Operations.h"
#include "framework/ui/UIM.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/progression/OpenContinentSelectionModeOperation.h"
#include "game/save/MData.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIWContinentSelection.h"
#include "game/screens/UIWGameplay.h"
#include "game/config/ConfigAssets.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/consent/ConsentModule.h"
#include "tests/support/TestApp.h"

#include "bench/LaunchPlatform.h"

#include <benchmark/benchmark.h>

namespace {

// The launched game, playing its start continent with every level-gated panel and the continents
// button open; frames fill no pixels unless a picture is taken, as headless runs do.
class LaunchedGame {
public:
    explicit LaunchedGame(benchmark::State& state) {
        if (!bench::OpenHeadlessDevice(_device, state)) return;
        const bool launched = bench::LaunchGame(App);
        Data = tessmark::Managers::Resolve<game::MData>();
        if (!launched || Data == nullptr) {
            state.SkipWithError("start-up did not finish");
            return;
        }
        Data->TotalLevelsGained.SetValue(89);
        App.StepFor(8.0); // the launch's camera move, cross-fade and greeting
        Ready = Bar() != nullptr && Bar()->IsOpen.Value();
        if (!Ready) state.SkipWithError("the gameplay window did not open");
    }
    ~LaunchedGame() {
        engine::SceneManager::Reset();
        _device.Close();
        bench::ResetPlatformForLaunch();
    }

    static game::UIPInGameTopPanel* Bar() { return tessmark::UIM::ResolveUIEntity<game::UIPInGameTopPanel>(); }
    static tessmark::UIManager* Manager() { return tessmark::Managers::Resolve<tessmark::UIManager>(); }

    engine::test::TestApp App;
    game::MData* Data = nullptr;
    bool Ready = false;

private:
    engine::RenderDevice _device;
};

// From no window to the gameplay window with the top bar and every gated panel shown: the call
// and the frame that draws them. The window is hidden again between iterations, untimed.
void BM_ShowGameplayWindowWithPanels(benchmark::State& state) {
    LaunchedGame game(state);
    if (!game.Ready) return;
    game::UIWGameplay* window = tessmark::UIM::ResolveUIEntity<game::UIWGameplay>();
    for (auto _ : state) {
        state.PauseTiming();
        tessmark::TaskExtension::RunParallel(LaunchedGame::Manager()->HideCurrentWindow(false));
        game.App.StepFrames(3);
        if (window->IsOpen.Value() || LaunchedGame::Bar()->IsOpen.Value()) state.SkipWithError("the window did not hide");
        state.ResumeTiming();
        tessmark::TaskExtension::RunParallel(LaunchedGame::Manager()->ShowWindow(window, false));
        game.App.Step();
        state.PauseTiming();
        if (!window->IsOpen.Value()) state.SkipWithError("the show did not begin in its frame");
        game.App.StepFrames(30);
        if (!window->IsOpen.Value() || !LaunchedGame::Bar()->IsOpen.Value()) state.SkipWithError("the window did not show");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowGameplayWindowWithPanels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(30);

// One frame after the continent's money changed (its label's text changes every frame);
// text_renders counts the labels rendered per frame.
void BM_GameplayFrameAfterMoneyChange(benchmark::State& state) {
    LaunchedGame game(state);
    if (!game.Ready) return;
    const uint64_t before = engine::TextRasterizer::RenderCount();
    bool high = false;
    for (auto _ : state) {
        // Two amounts far enough apart that the label's text changes every frame.
        high = !high;
        game.Data->CCData->Money = high ? 5678.0 : 1234.0;
        game.App.Step();
    }
    state.counters["text_renders"] =
        benchmark::Counter(static_cast<double>(engine::TextRasterizer::RenderCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameplayFrameAfterMoneyChange)->Unit(benchmark::kMicrosecond);

// One frame of the continent selection with the carousel gliding: each iteration steps a frame,
// and every 90 frames the page changes between the first two cards.
void BM_ContinentCarouselFrame(benchmark::State& state) {
    LaunchedGame game(state);
    if (!game.Ready) return;
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<game::OpenContinentSelectionModeOperation>());
    game.App.StepFor(2.0);
    game::UIWContinentSelection* selection = tessmark::UIM::ResolveUIEntity<game::UIWContinentSelection>();
    if (selection == nullptr || !selection->IsOpen.Value()) {
        state.SkipWithError("the selection did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 90 == 0) {
            state.PauseTiming();
            engine::Button* arrow = selection->CurrentIndex() == 0 ? selection->RightButton() : selection->LeftButton();
            arrow->OnClick.Invoke();
            state.ResumeTiming();
        }
        game.App.Step();
    }
}
BENCHMARK(BM_ContinentCarouselFrame)->Unit(benchmark::kMicrosecond);

} // namespace
