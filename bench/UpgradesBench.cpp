// The upgrade screens in the real main scene, continent 0 played at level 1 with money for every
// upgrade: a money change that changes no button's look (every button stays affordable), and one
// frame's step of the city popup following its city while the camera stands still.
#include "engine/core/SceneManager.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/save/MData.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "game/world/MMeta.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark builds its own instance before its timed loop. Data and Continent are plain
// pointers that this struct does not own.
struct PlayedStart {
    engine::test::TestApp App;
    game::MData* Data = nullptr;
    game::CContinent* Continent = nullptr;

    // Answers false before Continent is set when a manager is missing or there are no continents,
    // so callers may test Continent for null.
    bool Open() {
        game::AppCore::ResetForNewRun();
        game::AppLoader::IsLoadingFromLoadingScene = false;
        game::MainSceneOptions options;
        options.GameLaunch = false;
        game::MainSceneBuilder::RegisterScenes(options);
        engine::SceneManager::LoadScene(game::AppLoader::MAIN_SCENE);
        // Steps until the app reports itself initialized, but at most 600 times, so a start that
        // never finishes cannot hang the benchmark.
        for (int i = 0; i < 600 && !game::AppCore::APP_INITIALIZED.Value(); ++i) App.Step();
        Data = tessmark::Managers::Resolve<game::MData>();
        auto* meta = tessmark::Managers::Resolve<game::MMeta>();
        if (Data == nullptr || meta == nullptr || meta->AllContinents.empty()) return false;
        Continent = meta->AllContinents.front().Get();
        Data->LoadContinentData(*Continent);
        Data->CCData->Money = 1e12;
        meta->CurrentContinent.SetValue(Continent);
        for (const auto& c : meta->AllContinents)
            if (c) c->State.SetValue(c.Get() == Continent ? game::ContinentState::Active : game::ContinentState::Inactive);
        App.StepFrames(5);
        return Data->CCData != nullptr;
    }
};

void BM_UpgradeButtonsMoneyChangeWithoutANewLook(benchmark::State& state) {
    PlayedStart game;
    // Open has to succeed before the panel is resolved; a failure of either leaves panel null and
    // ends in the same skip.
    auto* panel = game.Open() ? tessmark::UIM::ResolveUIEntity<game::UIPUpgradeButtons>() : nullptr;
    if (panel == nullptr) {
        state.SkipWithError("the main scene did not start");
        return;
    }
    tessmark::TaskExtension::RunParallel(panel->Show(false));
    // This time is stepped outside the loop, so what Show started gets 0.6 s to run without being
    // measured.
    game.App.StepFor(0.6);
    for (auto _ : state) {
        // Starting from 1e12, even a million iterations raise the amount by only a millionth part.
        game.Data->CCData->Money += 1.0;
        panel->UpdateAllUpgradeButtons(false);
    }
}
BENCHMARK(BM_UpgradeButtonsMoneyChangeWithoutANewLook)->Unit(benchmark::kNanosecond);

void BM_CityPopupFollowingItsCity(benchmark::State& state) {
    PlayedStart game;
    auto* popup = game.Open() ? tessmark::UIM::ResolveUIEntity<game::UIPCityUpgradePopup>() : nullptr;
    // City 0 is looked up only if Open got as far as choosing a continent; otherwise city stays
    // null and the check below skips the run.
    game::CCity* city = game.Continent != nullptr ? game.Continent->CitiesById.TryGet(0) : nullptr;
    if (popup == nullptr || city == nullptr) {
        state.SkipWithError("the main scene did not start");
        return;
    }
    popup->ShowPopupForCity(*city);
    game.App.StepFor(0.6);
    // No frame is stepped in here, so the figure covers FollowCity alone.
    for (auto _ : state) popup->FollowCity();
}
BENCHMARK(BM_CityPopupFollowingItsCity)->Unit(benchmark::kNanosecond);

} // namespace
