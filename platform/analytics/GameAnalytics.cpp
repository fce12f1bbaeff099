/*
 * Writes start, subscription and ad event lines under the service name "game". Initialize and
 * SubscribeMaxImpressions each write one line and then stay quiet until Reset clears their flags,
 * while AddAdEvent looks at neither flag and writes a line on each call.
 */
#include "platform/analytics/GameAnalytics.h"

#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/JsonText.h"

#include <string>

namespace platform {
namespace {

void WriteLine(std::string_view event, const std::string& params) { AnalyticsFile::AppendEvent("game", event, params, "sent"); }

} // namespace

const char* GameAnalytics::Name(GameAnalyticsAdAction action) {
    switch (action) {
    case GameAnalyticsAdAction::Clicked: return "Clicked";
    case GameAnalyticsAdAction::Show: return "Show";
    case GameAnalyticsAdAction::FailedShow: return "FailedShow";
    case GameAnalyticsAdAction::RewardReceived: return "RewardReceived";
    }
    // Reached by a value that matches no case, such as a number cast to the enum. Returning text
    // rather than null matters, because the result becomes a string_view, which cannot be built
    // from a null pointer.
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

void GameAnalytics::Reset() {
    _initialized = false;
    _subscribed = false;
}

void GameAnalytics::Initialize() {
    if (_initialized) return;
    // The flag is set whether or not the line reaches the file, so calling again does not retry a
    // lost line.
    _initialized = true;
    WriteLine("initialize", "{}");
}

// Does not depend on Initialize; the two flags are set and checked separately.
void GameAnalytics::SubscribeMaxImpressions() {
    if (_subscribed) return;
    _subscribed = true;
    WriteLine("impression_revenue_subscription", "{}");
}

void GameAnalytics::AddAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, std::string_view network,
                               std::string_view placement) {
    // The ads manager may report before the analytics manager has initialised the SDK (its start
    // waits for the player state); those events are written all the same, as the SDK queues them.
    std::string params = "{\"action\":";
    // The values are escaped and the keys are fixed text, so a quote in the network or placement
    // cannot break the line.
    JsonText::AppendString(params, Name(action));
    params += ",\"adType\":";
    JsonText::AppendString(params, Name(type));
    params += ",\"network\":";
    JsonText::AppendString(params, network);
    params += ",\"placement\":";
    JsonText::AppendString(params, placement);
    params += '}';
    WriteLine("ad", params);
}

} // namespace platform
