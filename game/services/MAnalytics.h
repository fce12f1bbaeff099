#pragma once
// The analytics manager, for now only what the continent world reports: a continent launched for the
// first time and a continent completed.
// Events go into the product-analytics buffer and a flush hands the buffer on as sent; until the
// analytics services' own layer comes, "sent" is the list SentEvents() answers (and a log line).
// Main thread only.
#include "framework/core/Manager.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/GameAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// The cash shop's tabs, as the analytics events and the shop name them; LastOpened only asks for
// the tab shown last.
enum class CashShopTabs { Crystals = 0, Money = 1, Skins = 2, LastOpened = 3 };

struct AnalyticsEvent {
    std::string Name;
    std::vector<std::pair<std::string, int>> Parameters;
};

class MAnalytics : public tessmark::Manager<MAnalytics> {
public:
    // "continent_completed" with one parameter named by the continent whose value is the total
    // playtime in whole minutes, then a flush.
    void TrackContinentCompleted(const std::string& continentName);
    // "continent_launched" with one parameter named by the continent whose value is the total
    // playtime in whole minutes; sent once per continent, on its first launch.
    void TrackContinentFirstLaunch(const std::string& continentName);
    // "soft_currency" for crystals earned: category (the grant's source), item id, value.
    void TrackCrystalsReceived(const std::string& sourceCategory, const std::string& sourceId, int value);

    // Advertising reports of MAds and its mediation wrapper (MAnalyticsAds.cpp): whether an ad was
    // ready when asked, that one was asked to show, how it ended ("banner" once when it is up), the
    // revenue of a paid impression (nothing below 0), and the game-analytics ad event.
    void TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState);
    void TrackAdShow(const std::string& type, const std::string& placement);
    void TrackAdWatch(const std::string& type, const std::string& placement, bool finished);
    void TrackAdRevenue(const std::string& adUnitId, const platform::AdInfo& impression);
    void TrackAdEvent(platform::GameAnalyticsAdAction action, platform::GameAnalyticsAdType type, const std::string& network,
                      const std::string& placement);

    const std::vector<AnalyticsEvent>& SentEvents() const { return _sent; }

private:
    void Report(AnalyticsEvent event);
    void Flush();

    std::vector<AnalyticsEvent> _buffer;
    std::vector<AnalyticsEvent> _sent;
};

} // namespace game
