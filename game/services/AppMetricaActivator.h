#pragma once
// Activates the product-analytics service once, before the first scene loads, with the game's
// settings (crash reports on, 300 s session time-out, no location, the service's own logs on, the
// first activation not counted as an update, data sending on). The API key is read from the
// settings file (assets/config/AnalyticsSettings.json, "ProductAnalyticsApiKey", or the file named
// by TESSMARK_ANALYTICS_SETTINGS); it is never written to the log. A missing or unreadable file, or
// a key that is no UUID, is reported by file and key and the service stays inactive (events wait).
#include <filesystem>

namespace game {

class AppMetricaActivator {
public:
    static constexpr const char* API_KEY_FIELD = "ProductAnalyticsApiKey";

    static std::filesystem::path SettingsFile();
    // Answers whether the service is active afterwards.
    static bool Activate();
};

} // namespace game
