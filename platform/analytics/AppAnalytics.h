#pragma once
// Stand-in for the app-analytics SDK: the asynchronous check of its dependencies on the device, the
// switch of analytics collection, and events of named text and double parameters, among them the
// SDK's predefined purchase event and parameter names. The check answers on a later frame, on the
// main thread, with the status set in Config() (Available by default), so tests and the debug panel
// can drive the failure path. Collection starts off and is switched on by the game; events logged
// while it is off wait and go, in order, once it is on. Each event is written to the analytics file
// as "buffered" or "sent". The device's region is Config().Region when set, else the country of the
// locale (LC_ALL, LC_MESSAGES or LANG, as "en_GB.UTF-8" gives "GB"), else empty. Main thread only.
#include "engine/tasks/Task.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    // Overrides the locale's region when not empty.
    std::string Region;
};

struct AppAnalyticsParameter {
    std::string Name;
    std::variant<std::string, double> Value;
};

class AppAnalytics {
public:
    using Settings = AppAnalyticsSettings;
    using Parameter = AppAnalyticsParameter;

    // The SDK's predefined names.
    static constexpr const char* EVENT_PURCHASE = "purchase";
    static constexpr const char* PARAMETER_VALUE = "value";
    static constexpr const char* PARAMETER_CURRENCY = "currency";

    static Settings& Config() { return _settings; }
    // Back to the defaults, collection off, nothing waiting.
    static void Reset();

    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled() { return _collectionEnabled; }

    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static std::string Region();
    static size_t WaitingCount() { return _waiting.size(); }

private:
    struct Event {
        std::string Name;
        std::string ParamsJson;
    };
    static void WriteLine(const Event& event, const char* state);

    static inline Settings _settings{};
    static inline bool _collectionEnabled = false;
    static inline std::vector<Event> _waiting;
};

} // namespace platform
