#include "engine/prefs/JsonSerializer.h"

namespace engine {

std::string JsonSerializer::Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonSerializer::Parse(std::string_view text, nlohmann::json& json, std::vector<std::string>& errors) {
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // The library's text starts with its own code ("[json.exception.parse_error.101] "); the rest is the reason.
        std::string_view reason = error.what();
        if (const size_t end = reason.find("] "); end != std::string_view::npos) reason.remove_prefix(end + 2);
        errors.push_back("malformed JSON: " + std::string(reason));
        return false;
    }
    if (!json.is_object()) {
        errors.push_back(std::string("(root): expected object, got ") + json.type_name());
        return false;
    }
    return true;
}

JsonResult JsonSerializer::MakeResult(std::vector<std::string> errors) {
    JsonResult result;
    result.Success = errors.empty();
    for (const std::string& error : errors) {
        if (!result.Error.empty()) result.Error += "; ";
        result.Error += error;
    }
    result.Errors = std::move(errors);
    return result;
}

} // namespace engine
