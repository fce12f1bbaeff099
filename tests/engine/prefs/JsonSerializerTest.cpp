/*
 * Checks how records become JSON text and come back, with one VisitFields method per record
 * serving both directions. Sample carries the wide mix of field kinds, and Filled and kFilledText
 * are the same record as an object and as text, so a change to one needs the same change in the
 * other. The tests on bad input compare the list of errors and also the state the record is left
 * in, because a failed read can still load some fields. Wrapper and Tables serve the last two
 * tests, on read options and on keyed entries.
 */
#include "engine/prefs/JsonSerializer.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using namespace std::string_literals;

namespace {

// Travels as its integer, so Water is written as -1. The int8_t base also sets the range a read
// accepts: 300 is refused.
enum class Terrain : int8_t { Water = -1, Plain = 0, Hill = 2 };

struct Inner {
    // Not empty by default, so a test can tell a vector that was read as [] from one that was
    // never touched.
    std::vector<int> Ids = {7};
    std::string Label = "inner";

    template <class V>
    void VisitFields(V& v) {
        v("Ids", Ids);
        v("Label", Label);
    }
    bool operator==(const Inner&) const = default;
};

struct City {
    std::string Name;
    int Population = 0;

    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Population", Population);
    }
    bool operator==(const City&) const = default;
};

// Fields deliberately out of alphabetical order, so a writer that sorts keys is caught.
struct Sample {
    int Level = 1;
    int64_t Big = 0;
    float Speed = 0.0f;
    double Money = 0.0;
    bool Unlocked = false;
    std::string Name;
    Terrain Ground = Terrain::Plain;
    std::vector<int> Ids;
    std::optional<int> Bonus;
    std::optional<std::string> Nick;
    Inner Nested;
    std::vector<City> Cities;
    std::vector<std::vector<double>> Grid;

    // The order of these calls is the order of the keys in the text, and the strings are the keys
    // themselves. A new member needs a call here, or it is neither written nor read.
    template <class V>
    void VisitFields(V& v) {
        v("Level", Level);
        v("Big", Big);
        v("Speed", Speed);
        v("Money", Money);
        v("Unlocked", Unlocked);
        v("Name", Name);
        v("Ground", Ground);
        v("Ids", Ids);
        v("Bonus", Bonus);
        v("Nick", Nick);
        v("Nested", Nested);
        v("Cities", Cities);
        v("Grid", Grid);
    }
    // Compares member by member, so a field lost on the way shows up as a difference. Two values
    // need care: -0.0 equals 0.0, and NaN does not equal itself.
    bool operator==(const Sample&) const = default;
};

// Failures print the record as text instead of raw bytes.
void PrintTo(const Sample& sample, std::ostream* out) { *out << JsonSerializer::ToJson(sample); }

Sample Filled() {
    Sample sample;
    sample.Level = 12;
    sample.Big = 9007199254740993; // 2^53 + 1: lost if it ever passes through a double
    // Must print as 0.1; widened to double first, it would come out as 0.10000000149011612.
    sample.Speed = 0.1f;
    sample.Money = 1234.5;
    sample.Unlocked = true;
    sample.Name = "Road \"A1\"";
    sample.Ground = Terrain::Water;
    sample.Ids = {3, 1, 2};
    sample.Bonus = 5;
    // Replaces the default {7}, so reading the text back has to clear the vector.
    sample.Nested.Ids = {};
    sample.Nested.Label = "n";
    sample.Cities = {{"Lyon", 500000}, {"Metz", 0}};
    sample.Grid = {{0.5, -2.0}, {}};
    return sample;
}

// Compared character by character. The unset Nick still gets its key, with null, and whole
// floating-point numbers keep their ".0", as in -2.0.
const char* const kFilledText =
    R"({"Level":12,"Big":9007199254740993,"Speed":0.1,"Money":1234.5,"Unlocked":true,"Name":"Road \"A1\"",)"
    R"("Ground":-1,"Ids":[3,1,2],"Bonus":5,"Nick":null,"Nested":{"Ids":[],"Label":"n"},)"
    R"("Cities":[{"Name":"Lyon","Population":500000},{"Name":"Metz","Population":0}],"Grid":[[0.5,-2.0],[]]})";

} // namespace

TEST(JsonSerializer, WritesCompactTextInFieldOrderAndReadsItBack) {
    EXPECT_EQ(JsonSerializer::ToJson(Filled()), kFilledText);
    EXPECT_EQ(JsonSerializer::ToJson(Sample{}),
              R"({"Level":1,"Big":0,"Speed":0.0,"Money":0.0,"Unlocked":false,"Name":"","Ground":0,"Ids":[],)"
              R"("Bonus":null,"Nick":null,"Nested":{"Ids":[7],"Label":"inner"},"Cities":[],"Grid":[]})");

    Sample read;
    const JsonResult result = JsonSerializer::FromJson(kFilledText, read);
    EXPECT_TRUE(result.Success) << result.Error;
    EXPECT_TRUE(result.Errors.empty());
    EXPECT_EQ(read, Filled());
    // Writing the record once more shows that the text is stable over a full round trip.
    EXPECT_EQ(JsonSerializer::ToJson(read), kFilledText);
}

TEST(JsonSerializer, ExtremeValuesRoundTripExactly) {
    Sample sample;
    sample.Level = INT_MIN;
    sample.Big = std::numeric_limits<int64_t>::min();
    sample.Speed = std::numeric_limits<float>::max();
    // The smallest positive double; a writer or reader that flushed it to zero would fail the
    // comparison.
    sample.Money = std::numeric_limits<double>::denorm_min();
    // The s suffix keeps the bytes after \0, where a plain literal would end the string at "nul".
    // One letter is written as \x64 because, typed plainly after a hex escape, it would be taken
    // as one more digit of that escape.
    sample.Name = "nul\0, tab\t, \xc5\x81\xc3\xb3\x64\xc5\xba, \xf0\x9f\x9a\xa7"s;
    // Present but empty, which has to stay distinct from an unset optional written as null.
    sample.Nick = "";
    sample.Bonus = INT_MAX;
    sample.Grid = {{-0.0, 0.1, 1e300, -1e-300, 9007199254740992.0}};
    sample.Cities = {{"", INT_MAX}};

    const std::string text = JsonSerializer::ToJson(sample);
    Sample read;
    const JsonResult result = JsonSerializer::FromJson(text, read);
    ASSERT_TRUE(result.Success) << result.Error;
    EXPECT_EQ(read, sample);
    // The equality check above can't see a lost sign, since -0.0 == 0.0.
    EXPECT_TRUE(std::signbit(read.Grid[0][0]));
    EXPECT_EQ(JsonSerializer::ToJson(read), text);
    // How numbers print is part of the format others may read.
    EXPECT_NE(text.find(R"("Grid":[[-0.0,0.1,1e+300,-1e-300,9.007199254740992e+15]])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Speed":3.4028235e+38)"), std::string::npos) << text;

    // read still holds the minimum from the first pass, so the check below can't succeed on a
    // leftover value.
    sample.Big = std::numeric_limits<int64_t>::max();
    ASSERT_TRUE(JsonSerializer::FromJson(JsonSerializer::ToJson(sample), read).Success);
    EXPECT_EQ(read.Big, std::numeric_limits<int64_t>::max());
}

// Reading works on top of what the record already holds. Ids goes from {3, 1, 2} to {9} with
// nothing appended, null clears the optional Bonus, and Level and Cities stay because the text
// doesn't mention them.
TEST(JsonSerializer, ReadingReplacesVectorsAndKeepsFieldsTheTextLeavesOut) {
    Sample sample = Filled();
    const JsonResult result = JsonSerializer::FromJson(R"({"Ids":[9],"Nested":{"Label":"x"},"Bonus":null})", sample);
    ASSERT_TRUE(result.Success) << result.Error;
    EXPECT_EQ(sample.Ids, std::vector<int>{9});
    EXPECT_EQ(sample.Nested.Label, "x");
    EXPECT_FALSE(sample.Bonus.has_value());
    EXPECT_EQ(sample.Level, 12);
    EXPECT_EQ(sample.Cities, Filled().Cities);
}

TEST(JsonSerializer, NonFiniteNumbersAreWrittenAsNullWithAnErrorNamingTheField) {
    // Has to exist before ToJson runs, as the log checks below look in it.
    test::TestApp app;
    Sample sample;
    sample.Money = INFINITY;
    sample.Grid = {{1.0, std::nan("")}};
    const std::string text = JsonSerializer::ToJson(sample);
    EXPECT_NE(text.find(R"("Money":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Grid":[[1.0,null]])"), std::string::npos) << text;
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Money is not a finite number"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Grid[0][1] is not a finite number"));

    // The written null does not load back into a plain number, so such a record reads with errors.
    // Both fields are reported, which shows that reading goes on after the first failure.
    Sample read;
    const JsonResult result = JsonSerializer::FromJson(text, read);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Errors, (std::vector<std::string>{"Money: expected number, got null",
                                                       "Grid[0][1]: expected number, got null"}));
}

TEST(JsonSerializer, BadInputNeverThrowsAndNamesWhereItWent) {
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Errors; // exact, or a prefix when it ends in "..."
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*Expect)(Sample&);         // what the default record becomes
    };
    const auto unchanged = [](Sample&) {};
    // The brackets balance, so the text is well-formed and only its depth can be refused. A reader
    // that recursed without a limit could run out of stack on 100000 levels.
    const std::string deep = "{\"Ids\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Malformed text changes nothing, not even a Level that stands before the break. In
    // well-formed text a bad field keeps its old value while its neighbours load. A vector counts
    // as one field: [1,2,"x"] leaves Nested.Ids at {7}, not {1, 2}, and one bad city leaves Cities
    // empty. The number 18446744073709551616 is 2^64, too big for any 64-bit integer, so it
    // arrives as a float and the error says so.
    const std::vector<Case> cases = {
        {"cut short", R"({"Level":5,"Money":)", {"malformed JSON: ..."}, unchanged},
        {"empty text", "", {"malformed JSON: ..."}, unchanged},
        {"trailing garbage", R"({"Level":5} x)", {"malformed JSON: ..."}, unchanged},
        {"invalid UTF-8", "{\"Name\":\"\xc3\x28\"}", {"malformed JSON: ..."}, unchanged},
        {"not an object", "[1,2]", {"(root): expected object, got array"}, unchanged},
        {"missing fields keep their values", R"({"Money":2})", {}, [](Sample& s) { s.Money = 2.0; }},
        {"string for an int", R"({"Level":"ten","Money":2.5})",
         {"Level: expected int, got string"},
         [](Sample& s) { s.Money = 2.5; }},
        {"float for an int", R"({"Level":1.5})", {"Level: expected int, got float"}, unchanged},
        {"null for a plain field", R"({"Level":null})", {"Level: expected int, got null"}, unchanged},
        {"bool for a string", R"({"Name":true})", {"Name: expected string, got bool"}, unchanged},
        {"int for a bool", R"({"Unlocked":1})", {"Unlocked: expected bool, got int"}, unchanged},
        {"object for an array", R"({"Ids":{}})", {"Ids: expected array, got object"}, unchanged},
        {"array for a record", R"({"Nested":[]})", {"Nested: expected object, got array"}, unchanged},
        {"bad element deep inside", R"({"Nested":{"Ids":[1,2,"x"],"Label":"ok"}})",
         {"Nested.Ids[2]: expected int, got string"},
         [](Sample& s) { s.Nested.Label = "ok"; }},
        {"bad field of a record in a vector", R"({"Cities":[{"Name":"A","Population":1},{"Name":5}],"Level":3})",
         {"Cities[1].Name: expected string, got int"},
         [](Sample& s) { s.Level = 3; }},
        {"wrong type in an optional", R"({"Bonus":"x"})", {"Bonus: expected int, got string"}, unchanged},
        {"int beyond 32 bits", R"({"Level":3000000000})", {"Level: 3000000000 is out of range for int32"}, unchanged},
        {"int beyond 64 bits", R"({"Big":18446744073709551616})", {"Big: expected int, got float"}, unchanged},
        {"enum beyond its integer", R"({"Ground":300})", {"Ground: 300 is out of range for int8"}, unchanged},
        {"float beyond float range", R"({"Speed":1e39})", {"Speed: 1e+39 is out of range for float"}, unchanged},
        {"unknown keys", R"({"Levle":3,"Money":2.5,"Nested":{"Extra":true,"Label":"ok"}})",
         {"Nested.Extra: unknown key", "Levle: unknown key"},
         [](Sample& s) {
             // An unknown key makes the read fail, yet the known fields beside it are still
             // loaded.
             s.Money = 2.5;
             s.Nested.Label = "ok";
         }},
        {"nesting far deeper than any record", deep, {"nested deeper than 64 levels"}, unchanged},
        {"a number beyond any double", R"({"Level":5,"Money":1e999})", {"malformed JSON: number overflow..."}, unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Sample read;
        const JsonResult result = JsonSerializer::FromJson(c.Text, read);
        // Starts from the same defaults as read, then applies just the changes the case allows.
        Sample expected;
        c.Expect(expected);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(result.Success, c.Errors.empty());
        // Stops the test on a different count, since the loop below indexes both lists together.
        ASSERT_EQ(result.Errors.size(), c.Errors.size()) << result.Error;
        for (size_t i = 0; i < c.Errors.size(); ++i) {
            const std::string& want = c.Errors[i];
            // Drops the three dots and compares the start only: "malformed JSON: ..." checks the
            // first 16 characters and leaves the parser's own wording open.
            if (want.ends_with("..."))
                EXPECT_TRUE(result.Errors[i].starts_with(want.substr(0, want.size() - 3))) << result.Errors[i];
            else
                EXPECT_EQ(result.Errors[i], want);
        }
        EXPECT_EQ(result.Error.empty(), result.Errors.empty());
    }
}

namespace {

struct Wrapper {
    std::string Name;
    int Population = 0;
    std::optional<int> Bonus; // may always be left out
    std::vector<City> Cities;
    // May be left out even when fields are required, but once present its own fields are required
    // too: {"Ids":[]} is reported for lacking Label.
    std::optional<Inner> Nested;
    template <class V>
    void VisitFields(V& v) {
        v("Name", Name);
        v("Population", Population);
        v("Bonus", Bonus);
        v("Cities", Cities);
        v("Nested", Nested);
    }
};

// A JSON object read into JsonEntries becomes a sequence of key and value pairs, here nested two
// deep: language, then key, then text.
struct Tables {
    JsonEntries<JsonEntries<std::string>> Languages;
    template <class V>
    void VisitFields(V& v) {
        v("Languages", Languages);
    }
};

} // namespace

TEST(JsonSerializer, RequiredFieldsAreNamedWhenMissingAndUnknownKeysCanBeSkipped) {
    struct Case {
        const char* Name;
        const char* Text;
        JsonReadOptions Options;
        std::vector<std::string> Errors;
    };
    const JsonReadOptions required{.RequireFields = true, .ReportUnknownKeys = true};
    const JsonReadOptions lenient{.RequireFields = false, .ReportUnknownKeys = false};
    // Missing fields are listed in VisitFields order, with the index or name of the record they
    // belong to. The second case leaves out Bonus and Nested without an error because both are
    // optional. The lenient case passes without Population and Cities and with unknown keys on
    // both levels.
    const std::vector<Case> cases = {
        {"required, nested and in a vector", R"({"Name":"A","Cities":[{"Name":"B"}],"Nested":{"Ids":[]}})", required,
         {"Population: missing", "Cities[0].Population: missing", "Nested.Label: missing"}},
        {"required, all there", R"({"Name":"A","Population":1,"Cities":[]})", required, {}},
        {"unknown members skipped", R"({"Name":"A","Colour":"red","Nested":{"Extra":1}})", lenient, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Wrapper read;
        const JsonResult result = JsonSerializer::FromJson(c.Text, read, c.Options);
        EXPECT_EQ(result.Errors, c.Errors);
        EXPECT_EQ(read.Name, "A") << "the fields that are there still load";
        EXPECT_FALSE(result.Unreadable);
    }
}

TEST(JsonSerializer, EntriesKeepTheOrderOfAnOrderedDocumentAndRoundTrip) {
    // An ordered_json keeps keys as they stand in the text; the plain json type sorts them, which
    // would put "de" before "en" and "Ask" before "Play".
    const nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(R"({"Languages":{"en":{"Play":"Play","Ask":"Ask"},"de":{"Play":"Spielen"}}})");
    Tables tables;
    std::vector<std::string> errors;
    const JsonPath root;
    ASSERT_TRUE(OrderedJsonFieldReader::ReadRecord(document, tables, root, errors));
    ASSERT_EQ(tables.Languages.size(), 2u);
    EXPECT_EQ(tables.Languages[0].first, "en") << "the text's order, not sorted";
    EXPECT_EQ(tables.Languages[0].second[1].first, "Ask");
    // dump() without an indent is compact, so it can be compared directly with ToJson.
    EXPECT_EQ(JsonSerializer::ToJson(tables), document.dump());

    const nlohmann::ordered_json bad = nlohmann::ordered_json::parse(R"({"Languages":{"en":{"Play":3}}})");
    // Reuses tables and errors from the first read. The exact comparison of errors therefore also
    // shows that the first read added none, and the count of two that the failed read kept "de",
    // which this document lacks.
    EXPECT_FALSE(OrderedJsonFieldReader::ReadRecord(bad, tables, root, errors));
    EXPECT_EQ(errors, (std::vector<std::string>{"Languages.en.Play: expected string, got int"}));
    EXPECT_EQ(tables.Languages.size(), 2u) << "taken whole or not at all";
}
