#pragma once
// Reads back what the analytics stand-ins wrote to "analytics.jsonl" in the test's data folder: one
// parsed JSON object a line ({"service", "event", "params", "state"}), in the order written.
#include "engine/core/Application.h"
#include "platform/analytics/AnalyticsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace game::test {

inline std::vector<nlohmann::ordered_json> AnalyticsLines(const std::string& event = {}, const std::string& state = {},
                                                          const std::string& service = {}) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(platform::AnalyticsFile::Path());
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
        if (json.is_discarded()) continue;
        if (!event.empty() && json.value("event", "") != event) continue;
        if (!state.empty() && json.value("state", "") != state) continue;
        if (!service.empty() && json.value("service", "") != service) continue;
        lines.push_back(std::move(json));
    }
    return lines;
}

// The params object of an event line as its compact text, for comparing key order too.
inline std::string ParamsText(const nlohmann::ordered_json& line) { return line.at("params").dump(); }

} // namespace game::test
