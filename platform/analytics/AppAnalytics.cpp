/*
 * Turns events into JSON text and either writes them as sent or holds them until collection is
 * switched on. LogEvent builds the parameter text once, and SetAnalyticsCollectionEnabled later
 * writes that same text from _waiting. An event logged while collection is off can therefore
 * appear twice in the output, and one logged while it is on appears once.
 */
#include "platform/analytics/AppAnalytics.h"

#include "engine/tasks/Tasks.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/JsonText.h"

#include <cstdlib>

namespace platform {

void AppAnalytics::Reset() {
    _settings = Settings{};
    _collectionEnabled = false;
    _waiting.clear();
}

engine::Task<DependencyStatus> AppAnalytics::CheckAndFixDependenciesAsync() {
    // Copied before the wait, so settings changed or reset during it do not alter this answer.
    const DependencyStatus answer = _settings.CheckAnswer;
    co_await engine::Tasks::NextFrame();
    co_return answer;
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
    if (!enabled) return;
    for (const Event& event : _waiting) WriteLine(event, "sent");
    _waiting.clear();
}

std::string AppAnalytics::Region() {
    if (!_settings.Region.empty()) return _settings.Region;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // Unset and empty variables are passed over, but the first one with text decides: LC_ALL
        // "C" gives an empty region even if LANG is "en_GB".
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale(value);
        const size_t underscore = locale.find('_');
        if (underscore == std::string_view::npos) return {};
        const std::string_view rest = locale.substr(underscore + 1);
        // Without a suffix the search gives npos and the whole rest is taken; "de_DE@euro" is cut
        // to "DE".
        return std::string(rest.substr(0, rest.find_first_of(".@")));
    }
    return {};
}

void AppAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Event event{std::string(name), "{"};
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) event.ParamsJson += ',';
        JsonText::AppendString(event.ParamsJson, parameters[i].Name);
        event.ParamsJson += ':';
        if (const auto* text = std::get_if<std::string>(&parameters[i].Value))
            JsonText::AppendString(event.ParamsJson, *text);
        else
            JsonText::AppendDouble(event.ParamsJson, std::get<double>(parameters[i].Value));
    }
    event.ParamsJson += '}';
    if (!_collectionEnabled) {
        // Written before the push_back, which moves the event's text away.
        WriteLine(event, "buffered");
        _waiting.push_back(std::move(event));
        return;
    }
    WriteLine(event, "sent");
}

void AppAnalytics::WriteLine(const Event& event, const char* state) {
    AnalyticsFile::AppendEvent("app", event.Name, event.ParamsJson, state);
}

} // namespace platform
