/*
 * Checks JSON parsing through JsonText::Parse, which must answer false with an error text instead
 * of throwing. A table of texts goes through it twice, into nlohmann::json and into ordered_json,
 * and both runs must agree in result and message. A second test covers a call that names no place.
 */
#include "engine/prefs/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

using namespace engine;

namespace {

// Wraps inner in as many array brackets as levels says, so Nested(2) is [[1]] and the nesting
// depth equals levels.
std::string Nested(int levels, std::string_view inner = "1") {
    return std::string(static_cast<size_t>(levels), '[') + std::string(inner) + std::string(static_cast<size_t>(levels), ']');
}

} // namespace

TEST(JsonText, RefusesNestingPastTheLimitAndEveryLibraryErrorWithoutThrowing) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Error; // empty: parses
    };
    // Far longer than the 250 characters an error may have, so a message quoting the whole token
    // would fail the size check.
    const std::string longToken(100000, 'x');
    const Case cases[] = {
        {"at the limit", Nested(JsonText::kMaxDepth), ""},
        {"objects and arrays count alike", "{\"a\":" + Nested(JsonText::kMaxDepth - 1) + "}", ""},
        {"brackets inside strings do not count", "[\"" + std::string(1000, '[') + "\\\"{{{\"]", ""},
        {"one level past", Nested(JsonText::kMaxDepth + 1), "save.json: CD[0]: nested deeper than 64 levels"},
        {"a million deep", Nested(1000000), "save.json: CD[0]: nested deeper than 64 levels"},
        {"unclosed a million deep", std::string(1000000, '{'), "save.json: CD[0]: nested deeper than 64 levels"},
        {"a number beyond any double", "{\"a\":1e999}", "save.json: CD[0]: malformed JSON: number overflow parsing '1e999'"},
        {"a syntax error", "{\"a\":", "save.json: CD[0]: malformed JSON: parse error"},
        {"invalid UTF-8", "[\"\xc3\x28\"]", "save.json: CD[0]: malformed JSON: parse error"},
        {"a huge bad token is quoted short", "[\"" + longToken + "\x01\"]", "save.json: CD[0]: malformed JSON: parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        nlohmann::json plain;
        nlohmann::ordered_json ordered;
        std::string plainError;
        std::string orderedError;
        const bool plainRead = JsonText::Parse(c.Text, plain, plainError, "save.json: CD[0]");
        const bool orderedRead = JsonText::Parse(c.Text, ordered, orderedError, "save.json: CD[0]");
        // An empty Error means the text must parse. Otherwise Error is only the start of the
        // message, and what follows it is not compared.
        EXPECT_EQ(plainRead, std::string_view(c.Error).empty()) << plainError;
        EXPECT_EQ(orderedRead, plainRead);
        EXPECT_EQ(orderedError, plainError);
        if (plainRead) continue;
        EXPECT_TRUE(plainError.starts_with(c.Error)) << plainError;
        EXPECT_LT(plainError.size(), 250u) << "the error quotes the file, not repeats it";
        // A refused text leaves no half-built value in the output.
        EXPECT_TRUE(plain.is_null());
    }
}

TEST(JsonText, AnErrorWithoutAPlaceIsTheReasonAlone) {
    nlohmann::json json;
    std::string error;
    EXPECT_FALSE(JsonText::Parse("", json, error));
    EXPECT_TRUE(error.starts_with("malformed JSON: ")) << error;
}
