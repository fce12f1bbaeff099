// The choice event popup opening over the played start continent of the real game on a headless
// 540 x 960 screen: the show call (a new event drawn, its texts and gifts set, the popups it closes)
// and the frame that draws it. The popup is hidden again between iterations, untimed.
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/save/MData.h"
#include "game/screens/UIPChoiceEventPopup.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/support/TestApp.h"

#include "bench/LaunchPlatform.h"

#include <benchmark/benchmark.h>

namespace {

class PlayedGame {
public:
    explicit PlayedGame(benchmark::State& state) {
        if (!bench::OpenHeadlessDevice(_device, state)) return;
        if (!bench::LaunchGame(App) || tessmark::Managers::Resolve<game::MData>() == nullptr) {
            state.SkipWithError("start-up did not finish");
            return;
        }
        App.StepFor(8.0); // the launch's camera move, cross-fade and greeting
        Popup = tessmark::UIM::ResolveUIEntity<game::UIPChoiceEventPopup>();
        const auto* bar = tessmark::UIM::ResolveUIEntity<game::UIPInGameTopPanel>();
        Ready = Popup != nullptr && bar != nullptr && bar->IsOpen.Value();
        if (!Ready) state.SkipWithError("the game did not come to play");
    }
    ~PlayedGame() {
        engine::SceneManager::Reset();
        _device.Close();
        bench::ResetPlatformForLaunch();
    }

    engine::test::TestApp App;
    game::UIPChoiceEventPopup* Popup = nullptr;
    bool Ready = false;

private:
    engine::RenderDevice _device;
};

void BM_ChoiceEventPopupOpening(benchmark::State& state) {
    PlayedGame game(state);
    if (!game.Ready) return;
    for (auto _ : state) {
        tessmark::TaskExtension::RunParallel(game.Popup->Show(true));
        game.App.Step();
        state.PauseTiming();
        if (!game.Popup->IsOpen.Value()) state.SkipWithError("the popup did not open");
        tessmark::TaskExtension::RunParallel(game.Popup->Hide(false));
        game.App.StepFrames(3);
        if (game.Popup->IsOpen.Value()) state.SkipWithError("the popup did not hide");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChoiceEventPopupOpening)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(50);

} // namespace
