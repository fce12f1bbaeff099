/*
 * Maps each game event to an event name and a parameter list, and passes both through ReportEvent,
 * the one place that talks to the service. The last argument there decides whether the buffer is
 * sent at once or the event waits for a later send. Names and keys are what the receiving side
 * sees, so changing one splits an event's data from what was collected before.
 */
#include "game/services/AppMetricaHelper.h"

#include "engine/core/Log.h"
#include "game/services/MAnalytics.h"
#include "platform/analytics/ProductAnalytics.h"

namespace game {
namespace {
constexpr engine::LogCategory kConsole{"AppMetrica"};
} // namespace

// The event is reported before the buffer is sent, so that the send can include it. The console
// echo comes last and has no effect on what the service gets.
void AppMetricaHelper::ReportEvent(std::string_view eventName, const AnalyticsParams& params, bool sendBuffer) {
    platform::ProductAnalytics::ReportEvent(eventName, params.ToJson());
    if (sendBuffer) platform::ProductAnalytics::SendEventsBuffer();
    if (!Track::LogToConsole()) return;
    engine::Log::Info(kConsole, eventName);
    // The echo uses ValueText and not the JSON form, so a false flag reads "level_random = False"
    // here and false in the event.
    for (const auto& [key, value] : params.Entries()) engine::Log::Info("\t " + key + " = " + AnalyticsParams::ValueText(value));
}

// Read anew for each event, so a change of the flag takes effect from the next one.
bool AppMetricaHelper::Track::LogToConsole() { return MAnalytics::LogEnabled; }

// level_number and level_count carry the same value: level 7 after a playtime of 120 sends 7 in
// both and 120 as total_playtime.
void AppMetricaHelper::Track::CorvaneLevelStart(int levelNumber, int totalPlaytime) {
    ReportEvent("level_start",
                AnalyticsParams()
                    .Add("level_number", levelNumber)
                    .Add("level_name", "")
                    .Add("level_count", levelNumber)
                    .Add("level_random", false)
                    .Add("total_playtime", totalPlaytime),
                true);
}

// The result is fixed to "win", so call this only for a level that was completed.
void AppMetricaHelper::Track::CorvaneLevelFinish(int levelNumber, int timeToFinish) {
    ReportEvent("level_finish",
                AnalyticsParams()
                    .Add("level_number", levelNumber)
                    .Add("level_name", "")
                    .Add("level_count", levelNumber)
                    .Add("level_random", false)
                    .Add("result", "win")
                    .Add("time", timeToFinish),
                true);
}

// The continent's name is the key and the time its value: ("Europe", 40) sends {"Europe":40}. This
// event doesn't ask for the buffer to be sent, unlike the completion below.
void AppMetricaHelper::Track::ContinentLaunched(const std::string& continentName, int timeToLaunch) {
    ReportEvent("continent_launched", AnalyticsParams().Add(continentName, timeToLaunch), false);
}

void AppMetricaHelper::Track::ContinentCompleted(const std::string& continentName, int timeToComplete) {
    ReportEvent("continent_completed", AnalyticsParams().Add(continentName, timeToComplete), true);
}

void AppMetricaHelper::Track::ShopOpened(int openNumberInSession) {
    ReportEvent("shop_opened", AnalyticsParams().Add("open_number_in_session", openNumberInSession), true);
}

// The tab's name is the key. The duration arrives as text, so it is a quoted string in the JSON
// and not a number.
void AppMetricaHelper::Track::ShopTabOpenedFor(const std::string& tabName, const std::string& duration) {
    ReportEvent("shop_tab_opened_for", AnalyticsParams().Add(tabName, duration), true);
}

// Earning and spending share this one event, and only the sign of the value tells them apart.
void AppMetricaHelper::Track::SoftCurrencyChange(const std::string& category, const std::string& itemId, int value) {
    ReportEvent("soft_currency", AnalyticsParams().Add("category", category).Add("item_id", itemId).Add("value", value), true);
}

void AppMetricaHelper::Track::CrystalsEarned(const std::string& category, const std::string& itemId, int value) {
    SoftCurrencyChange(category, itemId, value);
}

// Expects the amount as a positive number and negates it: spending 50 sends -50. A caller that
// passes -50 would have it counted as earned.
void AppMetricaHelper::Track::CrystalsSpent(const std::string& category, const std::string& itemId, int value) {
    SoftCurrencyChange(category, itemId, -value);
}

// Rarity and unlock type are constants here, the same for every skin.
void AppMetricaHelper::Track::SkinUnlocked(const std::string& skinType, const std::string& itemName) {
    ReportEvent("skin_unlock",
                AnalyticsParams()
                    .Add("skin_type", skinType)
                    .Add("skin_name", itemName)
                    .Add("skin_rarity", "common")
                    .Add("unlock_type", "specific_currency"),
                false);
}

// The available, started and watched events share the same four leading parameters in the same
// order, and none of them asks for the buffer to be sent.
void AppMetricaHelper::Track::AdAvailable(const std::string& adType, const std::string& placement, const std::string& result,
                                          int connection) {
    ReportEvent("video_ads_available",
                AnalyticsParams().Add("ad_type", adType).Add("placement", placement).Add("result", result).Add("connection", connection),
                false);
}

void AppMetricaHelper::Track::AdStarted(const std::string& adType, const std::string& placement, const std::string& result,
                                        int connection) {
    ReportEvent("video_ads_started",
                AnalyticsParams().Add("ad_type", adType).Add("placement", placement).Add("result", result).Add("connection", connection),
                false);
}

// Adds the level number to the four parameters shared with the two events above.
void AppMetricaHelper::Track::AdWatch(const std::string& adType, const std::string& placement, const std::string& result,
                                      int connection, int levelNumber) {
    ReportEvent("video_ads_watch",
                AnalyticsParams()
                    .Add("ad_type", adType)
                    .Add("placement", placement)
                    .Add("result", result)
                    .Add("connection", connection)
                    .Add("level_number", levelNumber),
                false);
}

void AppMetricaHelper::Track::DailyRewardClaimed(int streakDay) {
    ReportEvent("daily_reward_claimed", AnalyticsParams().Add("streak_day", streakDay), true);
}

void AppMetricaHelper::Track::DailyRewardTimeSkipped(int streakDay, int hoursLeft) {
    ReportEvent("daily_reward_time_skiped", AnalyticsParams().Add("streak_day", streakDay).Add("hours_left", hoursLeft), true);
}

// The flag picks the event name, and the result becomes the key with the connection as its value:
// ("later", 1, true) sends rateus_result_managed with {"later":1}.
void AppMetricaHelper::Track::RateUsResult(const std::string& result, int connection, bool managed) {
    ReportEvent(managed ? "rateus_result_managed" : "rateus_result_self", AnalyticsParams().Add(result, connection), false);
}

} // namespace game
