#pragma once
// Records to JSON text and back. A record names its fields once in VisitFields (see JsonRecord.h):
//     struct Sample {
//         int Level = 1; double Money = 0; std::vector<int> Ids; Inner Nested;
//         template <class V> void VisitFields(V& v) { v("Level", Level); v("Money", Money); v("Ids", Ids); v("Nested", Nested); }
//     };
// Fields: bool, any integer type, enums (as their integer), float, double, std::string, std::optional
// (empty is null), std::vector, JsonEntries (an object read as key and value pairs) and nested
// records of any of these.
// ToJson writes compact text with fields in VisitFields order: {"Level":1,"Money":0.0,"Ids":[],...}.
// The same record always gives the same text. Doubles are written in the shortest form that reads
// back to the same double, always with a '.' or an exponent (0.0, 0.1, 1e+300); floats in their
// own shortest form (0.1f is 0.1). Invalid UTF-8 in a string is written as U+FFFD.
// FromJson never throws. Malformed text, text nested deeper than JsonText::kMaxDepth, or text that is
// not an object, leaves the record untouched. Otherwise each field reads on its own: a missing one
// keeps its value, one of the wrong type keeps its value with an error naming its path, and the rest
// still load; unknown keys are errors too. JsonReadOptions changes the last two (JsonFieldReader.h).
#include "engine/prefs/JsonFieldReader.h"
#include "engine/prefs/JsonFieldWriter.h"
#include "engine/prefs/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonResult {
    bool Success = true;
    // The text as a whole could not be read (not JSON, too deep, not an object): the record is untouched.
    bool Unreadable = false;
    // Every problem in the order found, joined by "; " in Error. Empty when Success.
    std::vector<std::string> Errors;
    std::string Error;
};

class JsonSerializer {
public:
    template <JsonRecord T>
    static std::string ToJson(const T& record) {
        JsonPath root;
        return Dump(JsonFieldWriter::Record(record, root));
    }

    template <JsonRecord T>
    static JsonResult FromJson(std::string_view text, T& record, JsonReadOptions options = {}) {
        nlohmann::json json;
        std::vector<std::string> errors;
        JsonResult result;
        if (Parse(text, json, errors)) {
            JsonPath root;
            JsonFieldReader::ReadRecord(json, record, root, errors, options);
        } else {
            result.Unreadable = true;
        }
        MakeResult(std::move(errors), result);
        return result;
    }

private:
    static std::string Dump(const nlohmann::ordered_json& json);
    static bool Parse(std::string_view text, nlohmann::json& json, std::vector<std::string>& errors);
    static void MakeResult(std::vector<std::string> errors, JsonResult& result);
};

} // namespace engine
