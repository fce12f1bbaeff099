#include "engine/prefs/JsonText.h"

#include "engine/core/TextExcerpt.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The library's reasons quote the token it stopped at, which can be as long as the file.
constexpr size_t kReasonBytes = 160;

std::string WithWhere(std::string_view where, std::string what) {
    if (where.empty()) return what;
    std::string text(where);
    text += ": ";
    text += what;
    return text;
}

template <class Json>
bool ParseLimited(std::string_view text, Json& json, std::string& error, std::string_view where) {
    json = nullptr;
    if (JsonText::NestsDeeperThan(text, JsonText::kMaxDepth)) {
        error = WithWhere(where, "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels");
        return false;
    }
    try {
        json = Json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& failure) {
        // Every kind the parser throws (parse_error, out_of_range for 1e999, ...) shares this base.
        // Its text starts with the library's own code ("[json.exception.parse_error.101] ").
        std::string_view reason = failure.what();
        if (const size_t end = reason.find("] "); end != std::string_view::npos) reason.remove_prefix(end + 2);
        error = WithWhere(where, "malformed JSON: " + Excerpt(reason, kReasonBytes));
    }
    json = nullptr;
    return false;
}

} // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& json, std::string& error, std::string_view where) {
    return ParseLimited(text, json, error, where);
}

bool JsonText::Parse(std::string_view text, nlohmann::ordered_json& json, std::string& error, std::string_view where) {
    return ParseLimited(text, json, error, where);
}

bool JsonText::NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > limit) return true;
            break;
        // An unmatched closer is a syntax error the parser reports at once.
        case ']':
        case '}': --depth; break;
        default: break;
        }
    }
    return false;
}

} // namespace engine
