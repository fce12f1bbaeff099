#pragma once
// Stand-in for the game-analytics SDK: it is initialised once, subscribed to the ad-mediation SDK's
// impression revenue, and takes ad events (an action, the ad kind, the mediation network's name and
// the placement). Each is one JSON line in the analytics file (see AnalyticsFile), marked "sent", e.g.
//     {"service":"game","event":"ad","params":{"action":"RewardReceived","adType":"RewardedVideo","network":"max","placement":"MoneyForAd"},"state":"sent"}
// Main thread only.
#include <string_view>

namespace platform {

enum class GameAnalyticsAdAction { Clicked, Show, FailedShow, RewardReceived };
enum class GameAnalyticsAdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

class GameAnalytics {
public:
    using AdAction = GameAnalyticsAdAction;
    using AdType = GameAnalyticsAdType;

    static void Reset();
    static void Initialize();
    static void SubscribeMaxImpressions();
    static bool IsInitialized() { return _initialized; }
    static bool IsSubscribedToImpressions() { return _subscribed; }

    static void AddAdEvent(GameAnalyticsAdAction action, GameAnalyticsAdType type, std::string_view network, std::string_view placement);
    static const char* Name(GameAnalyticsAdAction action);
    static const char* Name(GameAnalyticsAdType type);

private:
    static inline bool _initialized = false;
    static inline bool _subscribed = false;
};

} // namespace platform
