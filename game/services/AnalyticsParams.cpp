/*
 * Turns the collected parameters into text in two forms that differ for booleans: JSON for the
 * service and a plain form for the console.
 */
#include "game/services/AnalyticsParams.h"

#include "platform/analytics/JsonText.h"

namespace game {

std::string AnalyticsParams::ToJson() const {
    std::string json = "{";
    // Entries are written in insertion order, and a key added twice is written twice. No entries
    // give {}; ("a", 1) and ("b", true) give {"a":1,"b":true}.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (i > 0) json += ',';
        platform::JsonText::AppendString(json, _entries[i].first);
        json += ':';
        const Value& value = _entries[i].second;
        if (const int* number = std::get_if<int>(&value))
            platform::JsonText::AppendInt(json, *number);
        else if (const bool* flag = std::get_if<bool>(&value))
            json += *flag ? "true" : "false";
        else
            platform::JsonText::AppendString(json, std::get<std::string>(value));
    }
    json += '}';
    return json;
}

// Text comes back without quotes or escaping, so the result is for reading and not for building
// JSON.
std::string AnalyticsParams::ValueText(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::get<std::string>(value);
}

} // namespace game
