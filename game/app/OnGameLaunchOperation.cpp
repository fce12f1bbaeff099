/*
 * Runs the launch as a single coroutine: saved data picks a continent, the loading window covers
 * the screen, and once the ad wait ends the continent's launch runs beside the banner and the
 * fade. The scene can go away during a wait, so the operation and the chosen continent are held in
 * handles that are tested again before later steps rely on them.
 */
#include "game/app/OnGameLaunchOperation.h"

#include "engine/math/Color.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/core/Operations.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/map/CContinent.h"
#include "game/progression/LaunchContinentGameplayOperation.h"
#include "game/save/MData.h"
#include "game/screens/UIPAdBannerBackground.h"
#include "game/screens/UIWEmptyLoading.h"
#include "game/services/MAds.h"

namespace game {
namespace {

// 1 s: the start cover's fade once the first continent is on its way.
constexpr float kStartFadeSeconds = 1.0f;

// Compares UniqueID across the registered continents; the first match wins and null means none
// matched. Run uses it for the saved id and again for the start id.
CContinent* FindContinent(int id) {
    const auto& continents = CContinent::GetAllComponents();
    for (int i = 0; i < continents.Count(); ++i)
        if (continents[i]->UniqueID == id) return continents[i];
    return nullptr;
}

} // namespace

engine::Task<void> OnGameLaunchOperation::Run() {
    engine::Handle<OnGameLaunchOperation> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    if (data == nullptr) {
        LogError("MData did not come; the game cannot launch a continent");
        co_return;
    }
    CContinent* continent = FindContinent(data->LastSelectedContinent.Value());
    if (continent == nullptr) {
        LogError("No continent with target ID was found!");
        // Without a configuration or its core part the id becomes 0. The second search may also
        // return null, which is dealt with only once the loading window is up.
        const MConfig* config = tessmark::Managers::Resolve<MConfig>();
        const int startId = config != nullptr && config->Core() != nullptr ? config->Core()->StartContinentId : 0;
        continent = FindContinent(startId);
    }
    // A handle, because the continent could be destroyed while the window opens; the test after
    // that wait catches both "never found" and "gone since".
    engine::Handle<CContinent> chosen(continent);
    const engine::CancellationToken token = engine::Tasks::DestroyToken(this);
    co_await tessmark::UIM::ShowWindow<UIWEmptyLoading>(true);
    if (!self) co_return;
    if (!chosen) {
        LogError("The start continent is not in the scene either; nothing is launched");
        co_return;
    }
    co_await engine::Tasks::WaitUntil([] { return MAds::MaxSdkInitialised.Value(); }, token);
    if (!self) co_return;
    LaunchContinentGameplayOperationArgs args;
    args.Continent = chosen;
    // Not awaited: the banner and the fade below go on while the continent is launching, so the
    // start cover does not stay up until the launch has finished.
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<LaunchContinentGameplayOperation>(std::any(args)));
    co_await tessmark::UIM::ShowPanel<UIPAdBannerBackground>(true);
    co_await engine::Tasks::NextFrame(token);
    co_await tessmark::UIM::FadeOut(kStartFadeSeconds);
    if (!self) co_return;
    // Set after the fade-out, so the start cover does not change colour while it is still visible.
    tessmark::UIM::SetFadeColor({0.0f, 0.0f, 0.0f, 1.0f});
    Events::GameplayLaunched().Execute();
}

} // namespace game
