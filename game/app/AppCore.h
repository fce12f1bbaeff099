#pragma once
// The start-up of the main scene. When its object starts: frame rate 60, no running in the
// background; waits for every catalogued manager (each up to 30 s) and every catalogued system,
// then one frame, and raises APP_INITIALIZED (never lowered again in a run). Then it applies the
// development switches of DevConfig to the debug panel and the log, and, when the main scene was
// opened without the loading scene, starts OnGameLaunchOperation itself. Without MConfig the steps
// after APP_INITIALIZED do not run.
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

namespace game {

struct DevConfig;

class AppCore : public tessmark::MBWithLog {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    static inline engine::ReactiveProperty<bool> APP_INITIALIZED{false};

    // The moment the run began, in the engine's real time; the program calls it first thing.
    static void MarkProcessStart();
    // Seconds of real time from MarkProcessStart to APP_INITIALIZED (-1 before it).
    static double InitializedAtSeconds() { return _initializedAtSeconds; }

    // Applies the switches in their order: the panel, a shipped build's silence, then the two forcing
    // switches, so ForceDebugLogEnable wins.
    static void ApplyDevSwitches(const DevConfig& dev, bool developmentBuild);

    // A new run in the same process (tests, benchmarks): not initialised.
    static void ResetForNewRun();

    void Start() override;

private:
    engine::Task<void> StartUp(engine::CancellationToken token);

    static inline double _processStartSeconds = 0.0;
    static inline double _initializedAtSeconds = -1.0;
};

} // namespace game
