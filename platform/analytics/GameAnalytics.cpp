#include "platform/analytics/GameAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"GameAnalytics"};
bool gReportedFailure = false;
} // namespace

std::filesystem::path GameAnalytics::FilePath() { return engine::Application::DataFolder() / kFileName; }

const char* GameAnalytics::Name(GameAnalyticsAdAction action) {
    switch (action) {
    case GameAnalyticsAdAction::Clicked: return "Clicked";
    case GameAnalyticsAdAction::Show: return "Show";
    case GameAnalyticsAdAction::FailedShow: return "FailedShow";
    case GameAnalyticsAdAction::RewardReceived: return "RewardReceived";
    }
    return "Undefined";
}

const char* GameAnalytics::Name(GameAnalyticsAdType type) {
    switch (type) {
    case GameAnalyticsAdType::Video: return "Video";
    case GameAnalyticsAdType::RewardedVideo: return "RewardedVideo";
    case GameAnalyticsAdType::Playable: return "Playable";
    case GameAnalyticsAdType::Interstitial: return "Interstitial";
    case GameAnalyticsAdType::OfferWall: return "OfferWall";
    case GameAnalyticsAdType::Banner: return "Banner";
    }
    return "Undefined";
}

void GameAnalytics::AddAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, std::string_view network,
                               std::string_view placement) {
    nlohmann::ordered_json line;
    line["t"] = engine::Time::RealtimeSinceStartup();
    line["sdk"] = "game_analytics";
    line["event"] = "ad";
    line["action"] = Name(action);
    line["adType"] = Name(type);
    line["network"] = std::string(network);
    line["placement"] = std::string(placement);
    std::ofstream out(FilePath(), std::ios::app);
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !gReportedFailure) {
        gReportedFailure = true;
        engine::Log::Error(kLog, "cannot write " + FilePath().string());
    }
}

} // namespace platform
