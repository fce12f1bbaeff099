/*
 * Moves the game from playing a continent to choosing one. The order carries the logic: the played
 * continent stays Active while its record is saved and the end of gameplay is announced, and turns
 * to Preview only after the mode has changed. The window's transition runs in parallel with the
 * camera work.
 */
#include "game/progression/OpenContinentSelectionModeOperation.h"

#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/Events.h"
#include "game/core/MGameMode.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/save/MData.h"
#include "game/screens/UIWContinentSelection.h"
#include "game/world/MCamera.h"

namespace game {

engine::Task<void> OpenContinentSelectionModeOperation::Run() {
    engine::Handle<OpenContinentSelectionModeOperation> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    if (!self) co_return;
    // Checked before anything is changed, so a failed start leaves play as it was.
    if (data == nullptr || camera == nullptr || mode == nullptr) {
        LogError("A manager the selection needs did not come; play goes on");
        co_return;
    }
    // Stays null when no continent is Active; saving and the mode change still happen, and the
    // preview and camera steps are skipped.
    CContinent* played = nullptr;
    const auto& continents = CContinent::GetAllComponents();
    for (int i = 0; i < continents.Count(); ++i) {
        if (continents[i]->State.Value() == ContinentState::Active)
            played = continents[i];
        else
            continents[i]->State.SetValue(ContinentState::Inactive);
    }
    if (data->CCData) {
        int connected = 0;
        const auto& cities = CCity::GetAllComponents();
        for (int i = 0; i < cities.Count(); ++i)
            if (!cities[i]->ConnectedRoads.empty()) ++connected;
        data->CCData->ConnectedCitiesCount = connected;
    }
    data->SaveContinentData();
    Events::ContinentGameplayFinished().Execute();
    mode->CurrentGameMode.SetValue(GameMode::ContinentSelection);
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowWindowWithTransition<UIWContinentSelection>("CrossFade"));
    if (played == nullptr) co_return;
    played->State.SetValue(ContinentState::Preview);
    camera->SnapCameraToContinent(*played);
    camera->SetMaterialsToSelection(true);
}

} // namespace game
