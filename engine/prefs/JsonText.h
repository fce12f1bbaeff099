#pragma once
// The one way JSON text is parsed: the preference file, stored records, configuration assets, string
// tables and continents all come through Parse.
//  - Nesting deeper than kMaxDepth is refused before the parser runs. Nothing the game writes or
//    ships comes near it, and the library's dump, copy and compare recurse once per level, so a
//    file nested a hundred thousand deep would otherwise overflow the stack wherever it is used.
//  - Every error of the library is caught (a syntax error, 1e999 out of range, invalid UTF-8) and
//    answered as text; Parse never throws.
// The error reads "<where>: <what>", where names the file and, when there is one, the entry
// ("prefs.json: CD[0]"), so a log line says what was refused.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    // 64 levels; the deepest thing the game writes (a continent record) has five.
    static constexpr int kMaxDepth = 64;

    // False with error set when text is not JSON, or nests deeper than kMaxDepth; json is then null.
    static bool Parse(std::string_view text, nlohmann::json& json, std::string& error, std::string_view where = {});
    static bool Parse(std::string_view text, nlohmann::ordered_json& json, std::string& error,
                      std::string_view where = {});

    // Whether text has brackets nested deeper than limit outside its strings. Linear, stops at the
    // first level too deep, allocates nothing.
    static bool NestsDeeperThan(std::string_view text, int limit);
};

} // namespace engine
