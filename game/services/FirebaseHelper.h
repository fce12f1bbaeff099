#pragma once
// The app-analytics events: the three first-open values of a new installation and, per paid
// advertisement impression, the service's predefined purchase event and "ad_impression". While
// MAnalytics::LogEnabled is set each is echoed as "[Firebase]: <event>". No state.
#include "game/services/AdImpressionData.h"

#include <string>

namespace game {

class FirebaseHelper {
public:
    // The "ad_platform" value and the network text of the ad events: the mediation platform in use.
    static constexpr const char* AD_PLATFORM = "AppLovin";

    struct Track {
        static bool LogToConsole();

        static void FirstLaunchLowValues();
        static void AdPurchase(const std::string& adUnitId, const AdImpressionData& impression);
        static void AdImpression(const AdImpressionData& impression);
    };
};

} // namespace game
