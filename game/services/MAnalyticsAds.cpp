/*
 * Logs each step of an ad's life with its type and placement and reports a leaner event that
 * carries at most one 0-or-1 flag. The mediation ad events go straight on to the game-analytics
 * SDK without a log line.
 */
#include "game/services/MAnalytics.h"

#include <fmt/format.h>

namespace game {

// The log spells the readiness out as text, while the event sends it as the number 1 or 0.
void MAnalytics::TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState) {
    Log(fmt::format("ad try show: type={} placement=\"{}\" result={}", type, placement, readyState ? "success" : "not_available"));
    Report({"video_ads_available", {{"ready", readyState ? 1 : 0}}});
}

void MAnalytics::TrackAdShow(const std::string& type, const std::string& placement) {
    Log(fmt::format("ad show: type={} placement=\"{}\"", type, placement));
    Report({"video_ads_started", {}});
}

void MAnalytics::TrackAdWatch(const std::string& type, const std::string& placement, bool finished) {
    Log(fmt::format("ad watch: type={} placement=\"{}\" result={}", type, placement, finished ? "watched" : "canceled"));
    Report({"video_ads_watch", {{"finished", finished ? 1 : 0}}});
}

void MAnalytics::TrackAdRevenue(const std::string& adUnitId, const platform::AdInfo& impression) {
    // A negative revenue is neither logged nor reported; 0 passes.
    if (impression.Revenue < 0.0) return;
    Log(fmt::format("ad revenue: unit={} network={} revenue={}", adUnitId, impression.NetworkName, impression.Revenue));
    Report({"ad_impression", {}});
}

void MAnalytics::TrackAdEvent(platform::GameAnalyticsAdAction action, platform::GameAnalyticsAdType type, const std::string& network,
                              const std::string& placement) {
    platform::GameAnalytics::AddAdEvent(action, type, network, placement);
}

} // namespace game
