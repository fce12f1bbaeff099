/*
 * Turns a first launch and paid ad impressions into named app-analytics events with their
 * parameters. An event is sent first and then, if the MAnalytics switch is on, its name alone is
 * echoed to the console. Amounts are labelled as US dollars without any conversion here.
 */
#include "game/services/FirebaseHelper.h"

#include "engine/core/Log.h"
#include "game/services/MAnalytics.h"
#include "platform/analytics/AppAnalytics.h"

#include <array>
#include <string_view>

namespace game {
namespace {
constexpr engine::LogCategory kConsole{"Firebase"};
using platform::AppAnalytics;
} // namespace

bool FirebaseHelper::Track::LogToConsole() { return MAnalytics::LogEnabled; }

void FirebaseHelper::Track::FirstLaunchLowValues() {
    // The table drives both loops, so a new value needs one more row and the matching array size.
    // Nothing here remembers that the events were sent; the caller must see to it that this runs
    // only for a new installation.
    static constexpr std::array<std::pair<const char*, double>, 3> kValues{
        {{"first_open_low_value_1", 0.01}, {"first_open_low_value_2", 0.03}, {"first_open_low_value_3", 0.4}}};
    for (const auto& [name, value] : kValues)
        AppAnalytics::LogEvent(name, {{AppAnalytics::PARAMETER_VALUE, value}, {AppAnalytics::PARAMETER_CURRENCY, std::string("USD")}});
    if (!LogToConsole()) return;
    for (const auto& [name, value] : kValues) engine::Log::Info(kConsole, name);
}

void FirebaseHelper::Track::AdPurchase(const std::string& adUnitId, const AdImpressionData& impression) {
    // The unit id comes from the caller, whereas AdImpression takes it from the impression data.
    AppAnalytics::LogEvent(AppAnalytics::EVENT_PURCHASE, {{"adUnitIdentifier", adUnitId},
                                                          {"currency", std::string("USD")},
                                                          {"networkName", impression.NetworkName},
                                                          {"value", impression.Revenue},
                                                          {"location", AppAnalytics::Region()}});
    if (LogToConsole()) engine::Log::Info(kConsole, AppAnalytics::EVENT_PURCHASE);
}

// Carries the same Revenue as AdPurchase, so a report that adds up both events counts one
// impression twice.
void FirebaseHelper::Track::AdImpression(const AdImpressionData& impression) {
    AppAnalytics::LogEvent("ad_impression", {{"ad_platform", std::string(AD_PLATFORM)},
                                             {"ad_source", impression.NetworkName},
                                             {"ad_unit_name", impression.AdUnitIdentifier},
                                             {"ad_format", impression.AdFormat},
                                             {"value", impression.Revenue},
                                             {"currency", std::string("USD")}});
    if (LogToConsole()) engine::Log::Info(kConsole, "ad_impression");
}

} // namespace game
