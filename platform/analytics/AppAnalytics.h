#pragma once
// Stand-in for the app-analytics SDK's start: the asynchronous check of its dependencies on the
// device and the switch of analytics collection. The check answers on a later frame, on the main
// thread, with the status set in Config() (Available by default), so tests and the debug panel
// can drive the failure path. Collection starts off and is switched on by the game.
// Main thread only. Sending events belongs to the analytics work of the monetization issue.
#include "engine/tasks/Task.h"

namespace platform {

// The dependency check's answer; 0 means every dependency is available.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

struct AppAnalyticsSettings {
    DependencyStatus CheckAnswer = DependencyStatus::Available;
};

class AppAnalytics {
public:
    using Settings = AppAnalyticsSettings;

    static Settings& Config() { return _settings; }
    // Back to the defaults, collection off.
    static void Reset();

    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    static bool IsAnalyticsCollectionEnabled() { return _collectionEnabled; }

private:
    static inline Settings _settings{};
    static inline bool _collectionEnabled = false;
};

} // namespace platform
