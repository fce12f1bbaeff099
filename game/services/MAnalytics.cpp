#include "game/services/MAnalytics.h"

#include "framework/core/Managers.h"
#include "game/save/MData.h"

#include <fmt/format.h>

namespace game {

void MAnalytics::TrackContinentCompleted(const std::string& continentName) {
    const MData* data = tessmark::Managers::Resolve<MData>();
    const int minutes = data != nullptr ? data->TotalPlaytime.Value() / 60 : 0;
    Report({"continent_completed", {{continentName, minutes}}});
    Flush();
}

void MAnalytics::TrackContinentFirstLaunch(const std::string& continentName) {
    const MData* data = tessmark::Managers::Resolve<MData>();
    const int minutes = data != nullptr ? data->TotalPlaytime.Value() / 60 : 0;
    Report({"continent_launched", {{continentName, minutes}}});
}

void MAnalytics::TrackCrystalsReceived(const std::string& sourceCategory, const std::string& sourceId, int value) {
    // The event's text parameters travel in the log line until the analytics layer carries them.
    Log(fmt::format("soft_currency category \"{}\" item_id \"{}\" value {}", sourceCategory, sourceId, value));
    Report({"soft_currency", {{"value", value}}});
}

void MAnalytics::Report(AnalyticsEvent event) {
    Log(fmt::format("event \"{}\"", event.Name));
    _buffer.push_back(std::move(event));
}

void MAnalytics::Flush() {
    for (AnalyticsEvent& event : _buffer) _sent.push_back(std::move(event));
    _buffer.clear();
}

} // namespace game
