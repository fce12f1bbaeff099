#pragma once
// Stand-in for the game-analytics SDK, for now its advertising event: an action, the ad kind, the
// mediation network's name and the placement. Each event is one JSON line appended to
// analytics.log in the data folder, e.g.
//     {"t":3.5,"sdk":"game_analytics","event":"ad","action":"RewardReceived","adType":"RewardedVideo","network":"max","placement":"MoneyForAd"}
// A log that cannot be written is reported once. Main thread only.
#include <filesystem>
#include <string_view>

namespace platform {

enum class GameAnalyticsAdAction { Clicked, Show, FailedShow, RewardReceived };
enum class GameAnalyticsAdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

class GameAnalytics {
public:
    static constexpr const char* kFileName = "analytics.log";

    static void AddAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, std::string_view network,
                           std::string_view placement);
    static std::filesystem::path FilePath();
    static const char* Name(GameAnalyticsAdAction action);
    static const char* Name(GameAnalyticsAdType type);
};

} // namespace platform
