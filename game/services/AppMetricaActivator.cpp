/*
 * Finds the analytics settings file, reads the API key from it, checks its form and activates the
 * service with fixed options. Each step that fails logs the file concerned and ends with false,
 * before the service has been touched.
 */
#include "game/services/AppMetricaActivator.h"

#include "engine/core/Log.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/ReadTextFile.h"
#include "game/config/ConfigAssets.h"
#include "platform/analytics/ProductAnalytics.h"

#include <cstdlib>
#include <string>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"AppMetricaActivator"};

struct AnalyticsSettings {
    std::string ProductAnalyticsApiKey;

    // Names the JSON field through the same constant as the error message, so the two can't drift
    // apart.
    template <class V>
    void VisitFields(V& v) {
        v(AppMetricaActivator::API_KEY_FIELD, ProductAnalyticsApiKey);
    }
};

} // namespace

std::filesystem::path AppMetricaActivator::SettingsFile() {
    // An environment variable that is set but empty counts as unset, and the default file is used.
    if (const char* file = std::getenv("TESSMARK_ANALYTICS_SETTINGS"); file != nullptr && *file != '\0') return file;
    return ConfigAssets::ConfigFolder() / "AnalyticsSettings.json";
}

bool AppMetricaActivator::Activate() {
    // A repeated call ends here, without reading the file again or activating twice.
    if (platform::ProductAnalytics::IsActivated()) return true;
    const std::filesystem::path file = SettingsFile();
    std::string text;
    std::string error;
    if (engine::ReadTextFile(file, text, error) != engine::TextFileStatus::Ok) {
        // An empty error text is reported as a missing file; otherwise the reader's own message is
        // added.
        engine::Log::Error(kLog, "cannot read \"" + file.string() + "\"" + (error.empty() ? std::string(": it is missing") : ": " + error) +
                                     "; product analytics stays inactive");
        return false;
    }
    AnalyticsSettings settings;
    // The parser's messages are not logged: they could quote the key.
    if (!engine::JsonSerializer::FromJson(text, settings).Success || !platform::ProductAnalytics::IsUuidText(settings.ProductAnalyticsApiKey)) {
        engine::Log::Error(kLog, "\"" + file.string() + "\": \"" + API_KEY_FIELD +
                                     "\" is missing or not a UUID text; product analytics stays inactive");
        return false;
    }
    platform::ProductAnalytics::Activation activation;
    activation.ApiKey = std::move(settings.ProductAnalyticsApiKey);
    activation.CrashReporting = true;
    activation.SessionTimeoutSeconds = 300;
    activation.LocationTracking = false;
    activation.Logs = true;
    activation.FirstActivationAsUpdate = false;
    activation.DataSending = true;
    return platform::ProductAnalytics::Activate(activation);
}

} // namespace game
