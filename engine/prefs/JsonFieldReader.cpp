#include "engine/prefs/JsonFieldReader.h"

#include <algorithm>

namespace engine {
namespace {

std::string_view TypeName(const nlohmann::json& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "int";
    case nlohmann::json::value_t::number_float: return "float";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    default: return "unknown";
    }
}

} // namespace

bool JsonFieldReader::Mismatch(const JsonPath& at, std::string_view expected, const nlohmann::json& got) {
    std::string message = at.ToString();
    message += ": expected ";
    message += expected;
    message += ", got ";
    message += TypeName(got);
    _errors.push_back(std::move(message));
    return false;
}

bool JsonFieldReader::OutOfRange(const JsonPath& at, const nlohmann::json& got, std::string_view type) {
    std::string message = at.ToString();
    message += ": ";
    message += got.dump();
    message += " is out of range for ";
    message += type;
    _errors.push_back(std::move(message));
    return false;
}

void JsonFieldReader::ReportUnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& known,
                                        const JsonPath& at, std::vector<std::string>& errors) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        JsonPath field{&at, key};
        errors.push_back(field.ToString() + ": unknown key");
    }
}

} // namespace engine
