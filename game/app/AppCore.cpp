#include "game/app/AppCore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/core/Operations.h"
#include "framework/core/Systems.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppLoader.h"
#include "game/config/MConfig.h"
#include "game/app/OnGameLaunchOperation.h"

#include <fmt/format.h>

namespace game {

void AppCore::ResetForNewRun() {
    APP_INITIALIZED.SetValue(false);
    _initializedAtSeconds = -1.0;
}

void AppCore::MarkProcessStart() { _processStartSeconds = engine::Time::RealtimeSinceStartup(); }

void AppCore::Start() {
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Application::RunInBackground = false;
    // Start-up changes many stored values (new keys, repaired records): they are written once, when
    // it is over, not at the end of each of its frames.
    engine::PlayerPrefs::HoldSaves(true);
    StartUp(engine::Tasks::DestroyToken(this)).Forget();
}

namespace {
// Lifts the hold on saves when start-up ends, however it ends (done, cancelled, or its task
// destroyed), and writes what start-up asked to save.
struct SavesHeldUntilStartUpEnds {
    SavesHeldUntilStartUpEnds() = default;
    SavesHeldUntilStartUpEnds(const SavesHeldUntilStartUpEnds&) = delete;
    SavesHeldUntilStartUpEnds& operator=(const SavesHeldUntilStartUpEnds&) = delete;
    ~SavesHeldUntilStartUpEnds() { Release(); }
    void Release() {
        if (_released) return;
        _released = true;
        engine::PlayerPrefs::HoldSaves(false);
        engine::PlayerPrefs::SavePending();
    }

private:
    bool _released = false;
};
} // namespace

engine::Task<void> AppCore::StartUp(engine::CancellationToken token) {
    SavesHeldUntilStartUpEnds heldSaves;
    co_await engine::Tasks::WithCancellation(tessmark::Managers::AllManagersRegistration(), token);
    co_await engine::Tasks::WithCancellation(tessmark::Systems::AllSystemsInitialization(), token);
    co_await engine::Tasks::NextFrame(token);

    _initializedAtSeconds = engine::Time::RealtimeSinceStartup() - _processStartSeconds;
    APP_INITIALIZED.SetValue(true);
    // What the start-up and the first listeners of APP_INITIALIZED changed goes to disk in one write.
    heldSaves.Release();
    Log(fmt::format("app initialized {:.1f} ms after start", _initializedAtSeconds * 1000.0));

    MConfig* config = co_await engine::Tasks::WithCancellation(tessmark::Managers::ResolveAsync<MConfig>(), token);
    if (config == nullptr || config->Dev() == nullptr) {
        LogError("MConfig is not registered: the development switches and the launch are skipped");
        co_return;
    }
    ApplyDevSwitches(*config->Dev(), engine::Log::IsDevelopmentBuild());

    if (!AppLoader::IsLoadingFromLoadingScene)
        tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OnGameLaunchOperation>());
}

void AppCore::ApplyDevSwitches(const DevConfig& dev, bool developmentBuild) {
    if (dev.EnableDevPanel) {
        // There is no debug options panel in the game: asking for it is logged, and keeps the log on.
        engine::Log::Info(engine::LogCategory{"AppCore", true}, "debug options panel requested");
    }
    if (!developmentBuild && !dev.EnableDevPanel) engine::Log::SetEnabled(false);
    if (dev.ForceDebugLogDisable) engine::Log::SetEnabled(false);
    if (dev.ForceDebugLogEnable) engine::Log::SetEnabled(true);
}

} // namespace game
