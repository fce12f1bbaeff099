#pragma once
// The product-analytics events: one operation per event, each building its parameters in a fixed
// order and handing them to ReportEvent, which sends the JSON text and, for most events, asks the
// service to send its buffer at once. While MAnalytics::LogEnabled is set each event is echoed to
// the console: "[AppMetrica]: <event>", then "\t <key> = <value>" per parameter. No state.
#include "game/services/AnalyticsParams.h"

#include <string>
#include <string_view>

namespace game {

class AppMetricaHelper {
public:
    static void ReportEvent(std::string_view eventName, const AnalyticsParams& params, bool sendBuffer);

    struct Track {
        static bool LogToConsole();

        static void CorvaneLevelStart(int levelNumber, int totalPlaytime);
        static void CorvaneLevelFinish(int levelNumber, int timeToFinish);
        static void ContinentLaunched(const std::string& continentName, int timeToLaunch);
        static void ContinentCompleted(const std::string& continentName, int timeToComplete);
        static void ShopOpened(int openNumberInSession);
        static void ShopTabOpenedFor(const std::string& tabName, const std::string& duration);
        static void SoftCurrencyChange(const std::string& category, const std::string& itemId, int value);
        static void CrystalsEarned(const std::string& category, const std::string& itemId, int value);
        static void CrystalsSpent(const std::string& category, const std::string& itemId, int value);
        static void SkinUnlocked(const std::string& skinType, const std::string& itemName);
        static void AdAvailable(const std::string& adType, const std::string& placement, const std::string& result, int connection);
        static void AdStarted(const std::string& adType, const std::string& placement, const std::string& result, int connection);
        static void AdWatch(const std::string& adType, const std::string& placement, const std::string& result, int connection,
                            int levelNumber);
        static void DailyRewardClaimed(int streakDay);
        static void DailyRewardTimeSkipped(int streakDay, int hoursLeft);
        static void RateUsResult(const std::string& result, int connection, bool managed);
    };
};

} // namespace game
