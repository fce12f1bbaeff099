#include "game/progression/SMetaWindowsQueryLaunch.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/core/Operations.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/Events.h"
#include "game/core/MGameMode.h"
#include "game/progression/OnGameplayLaunchWindowsQueryOperation.h"

namespace game {

engine::Task<void> SMetaWindowsQueryLaunch::OnSystemEnable() {
    engine::Handle<SMetaWindowsQueryLaunch> self(this);
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    if (!self) co_return;
    _mGameMode = mode;
    Events::ContinentGameplayStarted()
        .Subscribe([this] {
            LifetimeDisposables.Add(engine::Observable<int64_t>::Timer(LAUNCH_DELAY_SECONDS).Subscribe([](const int64_t&) {
                tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OnGameplayLaunchWindowsQueryOperation>());
            }));
        })
        .AddTo(LifetimeDisposables);
}

void SMetaWindowsQueryLaunch::LaunchWhilePlaying() {
    if (!_mGameMode || _mGameMode->CurrentGameMode.Value() != GameMode::ContinentGameplay) return;
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OnGameplayLaunchWindowsQueryOperation>());
}

void SMetaWindowsQueryLaunch::OnApplicationPause(bool paused) {
    if (!paused) LaunchWhilePlaying();
}

void SMetaWindowsQueryLaunch::OnApplicationFocus(bool focused) {
    if (focused) LaunchWhilePlaying();
}

} // namespace game
