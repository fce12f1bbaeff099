/*
 * Decides when the greeting query starts and keeps two from overlapping. The delayed gameplay
 * start and the application's resume and focus callbacks all lead to Launch, which checks one
 * running flag. RunQuery holds that flag from before the query starts until it has ended, whatever
 * the outcome.
 */
#include "game/progression/SMetaWindowsQueryLaunch.h"

#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"

#include <exception>
#include <string>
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
            LifetimeDisposables.Add(
                engine::Observable<int64_t>::Timer(LAUNCH_DELAY_SECONDS).Subscribe([this](const int64_t&) { Launch(); }));
        })
        .AddTo(LifetimeDisposables);
}

void SMetaWindowsQueryLaunch::LaunchWhilePlaying() {
    // Needed for the application callbacks, which can come in any mode or before the manager has
    // been resolved.
    if (!_mGameMode || _mGameMode->CurrentGameMode.Value() != GameMode::ContinentGameplay) return;
    Launch();
}

void SMetaWindowsQueryLaunch::Launch() {
    if (_queryRunning) {
        Log("A windows query still runs; no second one starts");
        return;
    }
    tessmark::TaskExtension::RunParallel(RunQuery());
}

engine::Task<void> SMetaWindowsQueryLaunch::RunQuery() {
    engine::Handle<SMetaWindowsQueryLaunch> self(this);
    _queryRunning = true;
    engine::Task<void> query = tessmark::Operations::Run<OnGameplayLaunchWindowsQueryOperation>();
    // A query that fails must not keep every later one out.
    try {
        // Turns a cancelled query into a normal result, so control still reaches the line that
        // clears the flag.
        engine::Task<bool> guarded = engine::Tasks::SuppressCancellation(std::move(query));
        co_await guarded;
    } catch (const std::exception& error) {
        if (self) LogError(std::string("The windows query failed: ") + error.what());
    }
    // The system may have been destroyed while the query ran, so its members are touched only
    // through the handle check.
    if (self) _queryRunning = false;
}

// Resuming can bring both an unpause and a focus gain; the later one is dropped while the first
// query runs.
void SMetaWindowsQueryLaunch::OnApplicationPause(bool paused) {
    if (!paused) LaunchWhilePlaying();
}

void SMetaWindowsQueryLaunch::OnApplicationFocus(bool focused) {
    if (focused) LaunchWhilePlaying();
}

} // namespace game
