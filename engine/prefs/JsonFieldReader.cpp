/*
 * Builds the error lines for the reader templates in the header, which append them to one list
 * shared by a whole read. Each line starts with the path of the value at fault.
 */
#include "engine/prefs/JsonFieldReader.h"

#include "engine/core/TextExcerpt.h"

namespace engine::jsonfield {

std::string TypeName(nlohmann::json::value_t type) {
    switch (type) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "bool";
    case nlohmann::json::value_t::number_integer:
    // Signed and unsigned share a name because the reader accepts either for any integer field.
    case nlohmann::json::value_t::number_unsigned: return "int";
    case nlohmann::json::value_t::number_float: return "float";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    // Covers the library's remaining kinds, binary and discarded.
    default: return "unknown";
    }
}

bool Mismatch(std::vector<std::string>& errors, const JsonPath& at, std::string_view expected, nlohmann::json::value_t got) {
    std::string message = at.ToString();
    message += ": expected ";
    message += expected;
    message += ", got ";
    message += TypeName(got);
    errors.push_back(std::move(message));
    return false;
}

// got is the value already turned into text: 300 read into a uint8_t field arrives as "300" with
// type "uint8".
bool OutOfRange(std::vector<std::string>& errors, const JsonPath& at, const std::string& got, std::string_view type) {
    std::string message = at.ToString();
    message += ": ";
    message += Excerpt(got);
    message += " is out of range for ";
    message += type;
    errors.push_back(std::move(message));
    return false;
}

void Missing(std::vector<std::string>& errors, const JsonPath& at) { errors.push_back(at.ToString() + ": missing"); }

void UnknownKey(std::vector<std::string>& errors, const JsonPath& at, std::string_view key) {
    JsonPath field{&at, key};
    // The key comes from the document and can be any length, so the excerpt is taken of the whole
    // path.
    errors.push_back(Excerpt(field.ToString()) + ": unknown key");
}

} // namespace engine::jsonfield
