/*
 * Checks how continent JSON becomes a validated map, first from text in memory and then from files
 * in a temporary folder. The text tests write the sound fixture with ContinentMapWriter, change
 * the JSON and pass it to LoadText, so they also tie the loader to the writer's format. A refusal
 * must give no map, name the source and the entry, and be logged as an error. The folder tests add
 * the index file and check that one bad file does not keep the others from loading.
 */
#include "game/map/model/ContinentMapLoader.h"

#include "engine/core/Log.h"
#include "game/map/model/ContinentMapWriter.h"
#include "tests/game/map/model/MapFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// LoadText gets the JSON as a string, so this path is not opened here; it is the prefix the tests
// expect in front of each refusal.
const std::string kSource = "assets/continents/testa.json";

class ContinentMapLoaderTest : public ::testing::Test {
protected:
    // Refusals are logged as errors, and most of these tests cause them on purpose. The switch is
    // static and outlives the fixture, so TearDown has to turn it back on for the tests that
    // follow.
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Each call parses a fresh copy, so a test can break its JSON without affecting another case.
    static Json SoundJson() { return Json::parse(ContinentMapWriter::ToText(test::SoundMap())); }
};

TEST_F(ContinentMapLoaderTest, AWrittenMapReadsBackEqual) {
    std::string error;
    const std::optional<ValidContinentMap> map = ContinentMapLoader::LoadText(ContinentMapWriter::ToText(test::SoundMap()), kSource, &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->Map(), test::SoundMap());
}

TEST_F(ContinentMapLoaderTest, EntriesWrittenOutOfOrderAreIndexedById) {
    Json j = SoundJson();
    // The entries move but keep their ids: the city with id 4 now comes first in the file. The
    // result equals the fixture only if the loader places entries by id and not by their position
    // in the file.
    std::swap(j["cities"][0], j["cities"][4]);
    std::swap(j["areas"][0], j["areas"][2]);
    std::string error;
    const std::optional<ValidContinentMap> map = ContinentMapLoader::LoadText(j.dump(), kSource, &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->Map(), test::SoundMap());
}

TEST_F(ContinentMapLoaderTest, ABadFileIsRefusedWithTheFileAndTheEntryNamed) {
    struct Case {
        const char* Fault;
        std::function<void(Json&)> Break;
        const char* Expected;
    };
    // Each lambda makes one edit, and the expected text holds the JSON path of the entry to blame.
    // That need not be the edited entry: in the last case area 2 loses its neighbours, but area 1,
    // which still lists it, is reported. The numbers sit at type limits: 1e30 is whole but JSON
    // stores it as a float, and 4294967296 is 2^32, which would become 0 if it were cut to 32
    // bits. Erasing radius 5 leaves five of the six grades.
    const Case cases[] = {
        {"missing field", [](Json& j) { j["areas"][1].erase("country"); }, "areas[1].country: missing field"},
        {"missing top-level field", [](Json& j) { j.erase("camera"); }, "camera: missing field"},
        {"wrong type", [](Json& j) { j["cities"][2]["position"] = "north"; }, "cities[2].position: expected a point [x, y]"},
        {"float where an int belongs", [](Json& j) { j["regions"][1]["keysToUnlock"] = 1.5; },
         "regions[1].keysToUnlock: expected int, got float"},
        {"string where a number belongs", [](Json& j) { j["camera"]["minZoom"] = "3"; },
         "camera.minZoom: expected number, got string"},
        {"duplicate id", [](Json& j) { j["cities"][3]["id"] = 1; }, "cities[3].id: duplicate id 1 (also cities[1])"},
        {"id out of range", [](Json& j) { j["regions"][1]["id"] = 5; }, "regions[1].id: regions id 5 is out of range (0..1)"},
        {"dangling city reference", [](Json& j) { j["areas"][1]["cities"][1] = 57; },
         "areas[1].cities[1]: city id 57 is out of range (0..4)"},
        {"dangling parent", [](Json& j) { j["countries"][1]["region"] = -1; },
         "countries[1].region: region id -1 is out of range (0..1)"},
        {"dangling neighbour", [](Json& j) { j["areas"][0]["neighbours"][0] = 3; },
         "areas[0].neighbours[0]: area id 3 is out of range (0..2)"},
        {"city outside every area", [](Json& j) { j["cities"][4]["position"] = Json::array({20.0, 2.0}); },
         "cities[4]: (20, 2) is outside its area 2"},
        {"city named past the plate", [](Json& j) { j["cities"][2]["name"] = std::string(1 << 20, 'x'); },
         "cities[2].name: 1048576 bytes, longer than the 24 a name may have"},
        {"unknown blocker", [](Json& j) { j["blockers"][0]["kind"] = "volcano"; }, "blockers[0].kind: unknown blocker kind \"volcano\""},
        {"short shape", [](Json& j) { j["areas"][2]["shape"] = Json::array({Json::array({0, 0}), Json::array({1, 1})}); },
         "areas[2].shape: a shape needs 3 points or more, found 2"},
        {"radius per grade missing", [](Json& j) { j["cityClickRadiusByGrade"].erase(5); },
         "cityClickRadiusByGrade: expected 6 radii (grades 0 to 5), found 5"},
        {"newer format", [](Json& j) { j["format"] = 2; }, "format: version 2 is not supported"},
        {"huge integer", [](Json& j) { j["startArea"] = 1e30; }, "startArea: expected int, got float"},
        {"integer past int", [](Json& j) { j["counts"]["cities"] = 4294967296LL; }, "counts.cities: 4294967296 is out of range for int32"},
        {"string in a list of ids", [](Json& j) { j["areas"][1]["cities"][1] = "3"; }, "areas[1].cities[1]: expected int, got string"},
        {"negative seed", [](Json& j) { j["generator"] = {{"seed", -4}, {"cities", 5}}; }, "generator.seed: -4 is out of range for uint64"},
        {"rule the validator owns", [](Json& j) { j["areas"][2]["neighbours"] = Json::array(); },
         "areas[1].neighbours[1]: area 2 does not list area 1 back"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults from adding up; otherwise an earlier one
        // could be reported in place of the one under test.
        Json j = SoundJson();
        c.Break(j);
        std::string error;
        EXPECT_FALSE(ContinentMapLoader::LoadText(j.dump(), kSource, &error)) << c.Fault;
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(error.rfind(kSource + ": ", 0), 0u) << c.Fault << ": " << error;
        EXPECT_NE(error.find(c.Expected), std::string::npos) << c.Fault << "\nexpected: " << c.Expected << "\ngot: " << error;
        // Matters for the city name of 1048576 bytes: the message gives its length and must not
        // repeat the name.
        EXPECT_LT(error.size(), 1000u) << c.Fault << ": the error quotes no long text";
    }
}

TEST_F(ContinentMapLoaderTest, ANumberNoDoubleHoldsRefusesTheFileInsteadOfThrowing) {
    // The JSON library reports such a number as out of range, not as a parse error.
    for (const char* number : {"1e999", "-1e999"}) {
        // The edit is made in the text because a Json value cannot carry it: the number would
        // become infinity, which the library writes as null. dump() without an indent puts no
        // space after the colon, and the search text relies on that.
        std::string text = SoundJson().dump();
        const std::string from = "\"objectsScale\":1.0";
        // Without this check a changed writer format would make find return npos, and replace
        // would throw instead of giving a clear failure.
        ASSERT_NE(text.find(from), std::string::npos) << text.substr(0, 200);
        text.replace(text.find(from), from.size(), std::string("\"objectsScale\":") + number);
        std::string error;
        EXPECT_FALSE(ContinentMapLoader::LoadText(text, kSource, &error)) << number;
        EXPECT_EQ(error.rfind(kSource + ": malformed JSON", 0), 0u) << error;
    }
}

TEST_F(ContinentMapLoaderTest, TextThatIsNotJsonOrNotAnObjectIsRefused) {
    // Closed correctly, so only the depth of 100000 arrays and the wrong top-level type are
    // unusual. The loader must return an error here and not run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // "[1, 2]" and "null" are valid JSON but not objects, while the empty text, the lone brace and
    // the trailing comma fail in the parser. Both kinds must give an error that starts with the
    // source.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1, 2]"), std::string("{\"format\": 1,}"),
                                    std::string("null"), deep}) {
        std::string error;
        EXPECT_FALSE(ContinentMapLoader::LoadText(text, kSource, &error)) << text.substr(0, 20);
        EXPECT_EQ(error.rfind(kSource + ": ", 0), 0u) << error.substr(0, 200);
    }
}

TEST_F(ContinentMapLoaderTest, RefusalsAreLoggedAsErrors) {
    std::vector<std::string> lines;
    // The listener sees messages although stderr output is off, so the log can be checked without
    // printing it.
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view message, const engine::Object*) {
        if (level == engine::LogLevel::Error) lines.emplace_back(message);
    });
    EXPECT_FALSE(ContinentMapLoader::LoadText("{}", kSource));
    // Removed before the assertions because the lambda holds a reference to the local lines, and a
    // failing ASSERT_EQ leaves the test at once.
    engine::Log::RemoveListener(listener);
    // One refusal gives one line, even though an empty object lacks more fields than the format.
    // The call above passes no error string, so logging does not depend on one.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[ContinentMapLoader]: " + kSource + ": format: missing field");
}

// Gives each test its own empty folder on disk. It calls the base SetUp and TearDown explicitly,
// since overriding them would otherwise lose the switching of the log output.
class ContinentMapFolderTest : public ContinentMapLoaderTest {
protected:
    void SetUp() override {
        ContinentMapLoaderTest::SetUp();
        // The run's seed and the test's name go into the path, so the tests of this class do not
        // share a folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("continent-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before TearDown may have left, since a stray file would
        // change the counts of maps and errors.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(_folder);
        ContinentMapLoaderTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test loads it. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(_folder / name) << text; }
    void WriteIndex(const ContinentIndex& index) const { Write(ContinentMapLoader::kIndexFile, ContinentMapWriter::IndexToText(index)); }

    std::filesystem::path _folder;
};

TEST_F(ContinentMapFolderTest, BadFilesAreSkippedWithTheirErrorAndTheOthersLoad) {
    ContinentMap second = test::SoundMap();
    second.Id = 2;
    Write("a.json", ContinentMapWriter::ToText(test::SoundMap()));
    Write("b.json", "{ not json");
    Write("c.json", ContinentMapWriter::ToText(second));
    Write("d.json", ContinentMapWriter::ToText(test::SoundMap()));  // the id of a.json again
    Write("notes.txt", "not a map");
    // The index names just the two files that should load. The bad files b.json and d.json are
    // absent from it and are still reported, so the loader looks at the folder as well as the
    // index.
    WriteIndex({{{7, "a.json"}, {2, "c.json"}}});
    const ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(_folder);
    ASSERT_EQ(result.Maps.size(), 2u);
    EXPECT_EQ(result.Maps[0]->Id, 2);  // sorted by id, not by file name
    EXPECT_EQ(result.Maps[1]->Id, 7);
    // notes.txt adds no error because it is not a .json file. The order b then d, and a.json
    // keeping id 7 against d.json, need the files to be taken by name; a directory listing alone
    // promises no order.
    ASSERT_EQ(result.Errors.size(), 2u);
    EXPECT_NE(result.Errors[0].find("b.json: malformed JSON"), std::string::npos) << result.Errors[0];
    EXPECT_NE(result.Errors[1].find("d.json: id: continent id 7 is already taken by a.json"), std::string::npos)
        << result.Errors[1];
}

TEST_F(ContinentMapFolderTest, AContinentWhoseFileIsGoneIsNamedAndTheOthersLoad) {
    ContinentMap second = test::SoundMap();
    second.Id = 2;
    Write("a.json", ContinentMapWriter::ToText(test::SoundMap()));
    // Continent 7 has its file, but nothing was written under the name given for continent 2. Only
    // the index can reveal this, because the folder itself shows no gap.
    WriteIndex({{{7, "a.json"}, {2, "thisa.json"}}});
    ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(_folder);
    ASSERT_EQ(result.Maps.size(), 1u);
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_EQ(result.Errors[0], (_folder / "thisa.json").generic_string() + ": continent 2 is missing (the file is not there)");

    // An index that cannot be read is an error too; the maps still load without it.
    Write(ContinentMapLoader::kIndexFile, "{\"continents\": [{\"id\": 7}]}");
    result = ContinentMapLoader::LoadFolder(_folder);
    EXPECT_EQ(result.Maps.size(), 1u);
    // The broken index gives one error only. With no entries to compare against, the missing
    // continent 2 from the first half is no longer reported.
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_NE(result.Errors[0].find("index.json: continents[0].file: missing field"), std::string::npos) << result.Errors[0];
}

TEST_F(ContinentMapFolderTest, AMissingFileOrFolderIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(ContinentMapLoader::LoadFile(_folder / "absent.json", &error));
    EXPECT_NE(error.find("absent.json: cannot be opened"), std::string::npos);
    // The folder was never created, so listing it fails. That failure must arrive as one entry in
    // Errors with no maps, and not as a filesystem exception.
    const ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(_folder / "absent");
    EXPECT_TRUE(result.Maps.empty());
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_NE(result.Errors[0].find("cannot be read"), std::string::npos);
}

} // namespace
} // namespace game
