/*
 * Takes the player into a continent in stages: it waits for four managers, stores the choice,
 * makes the continent current a frame later, and after one more frame aims the camera and
 * announces the start. Objects can go away during a wait, so handles are tested after it before
 * their targets are used. The last stage reads the save record that the middle one loads.
 */
#include "game/progression/LaunchContinentGameplayOperation.h"

#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/Events.h"
#include "game/core/MGameMode.h"
#include "game/map/CArea.h"
#include "game/map/CAreaUnlock.h"
#include "game/save/MData.h"
#include "game/screens/UIWGameplay.h"
#include "game/services/MAnalytics.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"

namespace game {
namespace {

// Answers false and leaves out untouched when the area or its unlock object is missing, so the
// caller can try another area.
bool UnlockPosition(const CArea* area, engine::Vector2& out) {
    if (area == nullptr || !area->AreaUnlock) return false;
    const engine::Vector3 p = area->AreaUnlock->GetTransform()->GetPosition();
    out = {p.x, p.y};
    return true;
}

} // namespace

engine::Task<void> LaunchContinentGameplayOperation::Run(LaunchContinentGameplayOperationArgs args) {
    engine::Handle<LaunchContinentGameplayOperation> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    // This operation may have been destroyed while the managers were awaited; no member may be
    // used before this test.
    if (!self) co_return;
    if (camera == nullptr || data == nullptr || meta == nullptr || mode == nullptr) {
        LogError("A manager the launch needs did not come; the continent is not launched");
        co_return;
    }
    if (!args.Continent) {
        LogError("There is no continent to launch");
        co_return;
    }
    engine::Handle<MCamera> cameraHandle(camera);
    engine::Handle<MData> dataHandle(data);
    engine::Handle<MMeta> metaHandle(meta);
    engine::Handle<MGameMode> modeHandle(mode);
    data->LastSelectedContinent.SetValue(args.Continent->UniqueID);

    co_await engine::Tasks::NextFrame(engine::Tasks::DestroyToken(this));
    if (!args.Continent || !dataHandle || !metaHandle) co_return;
    CContinent& continent = *args.Continent.Get();
    meta->CurrentContinent.SetValue(args.Continent);
    data->LoadContinentData(continent);
    const auto& continents = CContinent::GetAllComponents();
    // Each listed continent gets a state, so the one played before turns Inactive as this one
    // turns Active.
    for (int i = 0; i < continents.Count(); ++i)
        continents[i]->State.SetValue(continents[i] == &continent ? ContinentState::Active : ContinentState::Inactive);
    // Not awaited: the window's transition runs alongside the remaining steps.
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowWindowWithTransition<UIWGameplay>("CrossFadeWithDelay"));

    co_await engine::Tasks::NextFrame(engine::Tasks::DestroyToken(this));
    // CCData is read from here on; without a record the launch ends before the camera and game
    // mode change.
    if (!args.Continent || !dataHandle || !cameraHandle || !modeHandle || !data->CCData) co_return;
    engine::Vector2 target;
    const CArea* lastArea = nullptr;
    const auto& areas = CArea::GetAllComponents();
    for (int i = 0; i < areas.Count() && lastArea == nullptr; ++i)
        if (areas[i]->UniqueID == data->CCData->LastUnlockedArea) lastArea = areas[i];
    if (!UnlockPosition(lastArea, target)) {
        engine::Log::Error("Couldn't find last unlocked area");
        // Aim at the start area rather than the world's origin, which may lie off this continent.
        UnlockPosition(continent.StartArea.Get(), target);
    }
    // The flag lives in the continent's record, so the first launch is tracked per continent. It
    // is set even when analytics is absent.
    if (!data->CCData->WasLaunchedBefore) {
        if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>()) analytics->TrackContinentFirstLaunch(continent.Name);
        data->CCData->WasLaunchedBefore = true;
    }
    camera->SetCameraParamsAndZoomToContinent(continent, target);
    mode->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
    // Comes last, so listeners find the continent, camera target and game mode already set.
    Events::ContinentGameplayStarted().Execute();
}

} // namespace game
