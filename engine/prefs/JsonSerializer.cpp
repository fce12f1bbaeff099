/*
 * Holds the steps of JsonSerializer that do not depend on the record type: writing the text,
 * parsing it with a check for an object, and folding the collected errors into one result.
 */
#include "engine/prefs/JsonSerializer.h"

#include "engine/prefs/JsonText.h"

namespace engine {

std::string JsonSerializer::Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonSerializer::Parse(std::string_view text, nlohmann::json& json, std::vector<std::string>& errors) {
    std::string error;
    if (!JsonText::Parse(text, json, error)) {
        errors.push_back(std::move(error));
        return false;
    }
    // Valid JSON such as [1] stops here, before a reader touches the record.
    if (!json.is_object()) {
        errors.push_back(std::string("(root): expected object, got ") + json.type_name());
        return false;
    }
    return true;
}

void JsonSerializer::MakeResult(std::vector<std::string> errors, JsonResult& result) {
    result.Success = errors.empty();
    for (const std::string& error : errors) {
        if (!result.Error.empty()) result.Error += "; ";
        result.Error += error;
    }
    result.Errors = std::move(errors);
}

} // namespace engine
