#pragma once
// Stand-in for the game-analytics SDK: it is initialised once, subscribed to the ad-mediation SDK's
// impression revenue, and takes ad events (an action, an ad type, the network text and the
// placement). Events before the initialisation are dropped with a warning, as the SDK would refuse
// them. Each is written to the analytics file as "sent". Main thread only.
#include <string_view>

namespace platform {

enum class GameAnalyticsAdAction { Show = 0, RewardReceived = 1, FailedShow = 2 };
enum class GameAnalyticsAdType { Interstitial = 0, RewardedVideo = 1, Banner = 2 };

class GameAnalytics {
public:
    using AdAction = GameAnalyticsAdAction;
    using AdType = GameAnalyticsAdType;

    static void Reset();
    static void Initialize();
    static void SubscribeMaxImpressions();
    static bool IsInitialized() { return _initialized; }
    static bool IsSubscribedToImpressions() { return _subscribed; }

    static void NewAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);

private:
    static inline bool _initialized = false;
    static inline bool _subscribed = false;
};

} // namespace platform
