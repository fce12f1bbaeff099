#include "platform/analytics/GameAnalytics.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/JsonText.h"

#include <string>

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"GameAnalytics"};

void WriteLine(std::string_view event, const std::string& params) {
    std::string line = "{\"service\":\"game\",\"event\":";
    JsonText::AppendString(line, event);
    line += ",\"params\":";
    line += params;
    line += ",\"state\":\"sent\"}";
    AnalyticsFile::AppendLine(line);
}

const char* ActionName(GameAnalyticsAdAction action) {
    switch (action) {
    case GameAnalyticsAdAction::Show: return "show";
    case GameAnalyticsAdAction::RewardReceived: return "reward_received";
    case GameAnalyticsAdAction::FailedShow: return "failed_show";
    }
    return "unknown";
}

const char* TypeName(GameAnalyticsAdType type) {
    switch (type) {
    case GameAnalyticsAdType::Interstitial: return "interstitial";
    case GameAnalyticsAdType::RewardedVideo: return "rewarded_video";
    case GameAnalyticsAdType::Banner: return "banner";
    }
    return "unknown";
}
} // namespace

void GameAnalytics::Reset() {
    _initialized = false;
    _subscribed = false;
}

void GameAnalytics::Initialize() {
    if (_initialized) return;
    _initialized = true;
    WriteLine("initialize", "{}");
}

void GameAnalytics::SubscribeMaxImpressions() {
    if (_subscribed) return;
    _subscribed = true;
    WriteLine("impression_revenue_subscription", "{}");
}

void GameAnalytics::NewAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    if (!_initialized) {
        engine::Log::Warning(kLog, "an ad event before the initialisation is dropped");
        return;
    }
    std::string params = "{\"action\":";
    JsonText::AppendString(params, ActionName(action));
    params += ",\"ad_type\":";
    JsonText::AppendString(params, TypeName(type));
    params += ",\"network\":";
    JsonText::AppendString(params, network);
    params += ",\"placement\":";
    JsonText::AppendString(params, placement);
    params += '}';
    WriteLine("ad_event", params);
}

} // namespace platform
