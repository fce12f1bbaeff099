/*
 * Builds the fixed list of regression cases out of the seed texts of the fuzz targets. Small text
 * builders make hostile JSON, either from nothing or by changing one value of a seed, and closures
 * delay that work until a case's Input is called, so listing the cases doesn't build the megabyte
 * inputs. A case carries either a target name with an Input or an empty target with a Check. The
 * checks set up their own preference file and answer "" on success, else the problem found.
 */
#include "tests/fuzz/RegressionCorpus.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestApp.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <sys/stat.h>

namespace game::fuzz {
namespace {

using nlohmann::json;

// Opening and closing brackets are equal in number, so the text stays well-formed JSON: depth 3
// gives "[[[0]]]", and depth 1,000,000 gives about 2 MB. The inner text goes in unescaped and must
// be valid JSON itself. The depth must not be negative, since it is cast to size_t.
std::string Nested(int depth, std::string_view inner = "0") {
    std::string text(static_cast<size_t>(depth), '[');
    text += inner;
    text.append(static_cast<size_t>(depth), ']');
    return text;
}

// Answers a copy of the target's seed, or an empty string when no target has the name.
std::string Seed(const std::vector<FuzzTarget>& targets, const std::string& name) {
    const FuzzTarget* target = FindTarget(targets, name);
    return target != nullptr ? target->Seed : std::string();
}

// The seed with the first value of the field replaced.
std::string ReplaceFirstValue(std::string text, std::string_view field, std::string_view value) {
    // The search includes both quotes, so a field name that is merely the tail of a longer one
    // does not match.
    std::string quoted(1, '"');
    quoted.append(field);
    quoted += '"';
    const size_t key = text.find(quoted);
    if (key == std::string::npos) return text;
    size_t start = text.find(':', key) + 1;
    while (text[start] == ' ') ++start;
    // A quoted value ends just past its closing quote; another one runs to the next comma, closing
    // brace or line end, so the field must hold a plain scalar. With "objectsScale": 1.5, the four
    // characters between the space and the comma decide nothing else: just 1.5 becomes 1e999.
    size_t end = start;
    if (text[start] == '"') end = text.find('"', start + 1) + 1;
    else
        while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != '\n') ++end;
    text.replace(start, end - start, value);
    return text;
}

// The seed with its first city's name replaced.
std::string ReplaceFirstCityName(std::string text, const std::string& name) {
    // Looking from the cities array onwards keeps an earlier object with the same beginning from
    // being taken. If the array isn't found, the outer search starts at npos, fails as well, and
    // the text comes back unchanged.
    const size_t city = text.find("{\"id\": 0, \"name\": \"", text.find("\n  \"cities\": ["));
    if (city == std::string::npos) return text;
    // Eight characters past the brace lies the comma after the id, so the next colon, space and
    // quote belong to the name. Adding 3 steps over them to the name's first character. The new
    // name is inserted as it is, without JSON escaping.
    const size_t start = text.find(": \"", city + 8) + 3;
    text.replace(start, text.find('"', start) - start, name);
    return text;
}

// Parses the whole file, sets the one key and prints it again, so the result is a player file too
// and calls can be nested to set several keys. Text that is not JSON makes the parse throw.
std::string WithValue(const std::string& playerFile, const std::string& key, const json& value) {
    json file = json::parse(playerFile);
    file["values"][key] = value;
    return file.dump(2);
}

// FirstDay is 64-bit here, so the int limits pass through exactly. Week(INT_MAX, 6) gives a first
// day of 2147483647 and six reward entries.
std::string Week(int64_t firstDay, int days = 7) {
    json week = {{"FirstDay", firstDay}, {"ChosenRewards", json::array()}};
    for (int i = 0; i < days; ++i) week["ChosenRewards"].push_back({{"Reward1", "Crystals"}, {"Reward2", ""}});
    return week.dump();
}

// An old-format record (roads as per-city lists) far longer than any continent.
std::string OldRecordWithCities(int cities) {
    std::string text = R"({"ContinentId":0,"Level":3,"Money":500.0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"CitiesData":[)";
    for (int i = 0; i < cities; ++i) {
        if (i > 0) text += ',';
        // Each city connects to the next and the last one back to the first: three cities list 1,
        // 2 and 0. The indices thus stay within the record, whatever its length.
        text += R"({"Grade":1,"ConnectedCities":[)" + std::to_string((i + 1) % cities) + "]}";
    }
    text += "]}";
    return text;
}

// A FIFO in place of the preference file: reading it must not wait for a writer that never comes,
// the error must name it, and no save of the run may replace it.
std::string FifoPreferenceFile() {
    engine::test::TestApp app;
    const std::filesystem::path file = engine::PlayerPrefs::FilePath();
    if (::mkfifo(file.c_str(), 0644) != 0) return "cannot make a FIFO";
    engine::PlayerPrefs::Reload();
    (void)engine::PlayerPrefs::HasKey("UserId");
    // A changed key gives the save something to write. Its result is ignored because the check is
    // about what stands at the path afterwards.
    engine::PlayerPrefs::SetInt("UserId", 7);
    (void)engine::PlayerPrefs::Save();
    std::error_code ec;
    // symlink_status looks at the path itself and does not follow a link put in its place. A path
    // that is gone is not a FIFO either, so it fails here too.
    if (!std::filesystem::is_fifo(std::filesystem::symlink_status(file, ec)))
        return "the FIFO was moved or replaced";
    if (!app.HasLog(engine::LogLevel::Error, file.string())) return "no error names " + file.string();
    engine::PlayerPrefs::Reload();
    return {};
}

// A folder in the way of the store's old temporary name must not block a save.
std::string FolderNamedLikeTheTemporaryFile() {
    engine::test::TestApp app;
    const std::filesystem::path file = engine::PlayerPrefs::FilePath();
    std::filesystem::create_directories(file.string() + ".tmp");
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::SetInt("Crystals", 12);
    if (!engine::PlayerPrefs::Save()) return "the save failed";
    engine::PlayerPrefs::Reload();
    // The default of -1 tells a lost key apart from the stored 12.
    if (engine::PlayerPrefs::GetInt("Crystals", -1) != 12) return "the saved key did not read back";
    engine::PlayerPrefs::Reload();
    return {};
}

} // namespace

std::vector<RegressionCase> RegressionCases(const std::vector<FuzzTarget>& targets) {
    const std::string player = Seed(targets, "prefs");
    const std::string fotroria = Seed(targets, "continent/fotroria");
    std::vector<RegressionCase> cases;
    // Fills the cases that run on a target; their Check and SkipReason stay empty.
    auto add = [&](std::string name, std::string fault, std::string target, std::function<std::string()> input) {
        cases.push_back({std::move(name), std::move(fault), std::move(target), std::move(input), {}, {}});
    };

    // The closure keeps its own copy of the seed, because it is called after this function has
    // returned and its locals are gone.
    add("continent-number-1e999", "an out-of-range number escaped the continent loader as an exception", "continent/fotroria",
        [=] { return ReplaceFirstValue(fotroria, "objectsScale", "1e999"); });
    add("prefs-version-100000-deep", "a deep preference file overflowed the stack on every start", "prefs",
        [] { return "{\"version\":" + Nested(100'000) + ",\"values\":{}}"; });
    add("prefs-value-1000000-deep", "a deep preference value overflowed the stack", "prefs",
        [] { return "{\"version\":1,\"values\":{\"Crystals\":" + Nested(1'000'000) + "}}"; });
    add("ui-config-10000-deep", "a deep UI configuration overflowed the stack in the ordered parse", "config/UIConfig",
        [] { return "{\"UIEntities\":" + Nested(10'000) + "}"; });
    add("ui-config-1000000-deep", "a deep UI configuration overflowed the stack in the ordered parse", "config/UIConfig",
        [] { return "{\"Transitions\":" + Nested(1'000'000) + "}"; });
    add("core-config-1000000-deep", "a deep configuration file overflowed the stack", "config/CoreConfig",
        [] { return "{\"StartMoney\":" + Nested(1'000'000) + "}"; });
    add("localization-10000-deep", "deep string tables overflowed the stack in the ordered parse", "localization",
        [] { return "{\"en\":{\"Level\":" + Nested(10'000, "\"Level\"") + "}}"; });
    add("localization-1000000-deep", "deep string tables overflowed the stack in the ordered parse", "localization",
        [] { return "{\"en\":" + Nested(1'000'000) + "}"; });
    // The stored week is set to "{", which is not complete JSON, so the current day is the usable
    // number left. INT_MIN is -2147483648, and one less does not fit in an int.
    add("daily-current-day-smallest-int", "the current reward day minus one overflowed", "player-state",
        [=] { return WithValue(WithValue(player, "DailyRewardCurrentDay", INT_MIN), "DailyRewardsData", "{"); });
    add("daily-current-day-largest-int", "the week of the largest reward day overflowed", "player-state",
        [=] { return WithValue(WithValue(player, "DailyRewardCurrentDay", INT_MAX), "DailyRewardsData", "{"); });
    // Six days: a week of the wrong length is chosen again from its first day.
    add("daily-week-first-day-largest-int", "the first day plus the weekday overflowed", "record/DailyRewardsData",
        [] { return Week(INT_MAX, 6); });
    add("daily-week-first-day-smallest-int", "a week of the smallest first day was chosen again without a word",
        "record/DailyRewardsData", [] { return Week(INT_MIN); });
    add("daily-week-first-day-0", "a week whose first day is below 1 was chosen again without a word", "record/DailyRewardsData",
        [] { return Week(0); });
    add("city-name-1MiB", "a 1 MiB city name made the text rasterizer allocate gigabytes", "continent/fotroria",
        [=] { return ReplaceFirstCityName(fotroria, std::string(size_t{1} << 20, 'x')); });
    // The index lists the four continents; the target's folder holds only the first one's file.
    add("continent-files-missing", "a continent file gone from the folder started the game with no error line", "continent-index",
        [=] { return Seed(targets, "continent-index"); });
    // The square of 100,000 is 10,000,000,000 entries, while the text itself grows only in step
    // with the city count.
    add("old-record-100000-cities", "an old-format record allocated the square of its city count", "record/CD[0]",
        [] { return OldRecordWithCities(100'000); });
    // These cases bypass add because they have a Check in place of an Input and name no target.
    cases.push_back({"prefs-file-is-a-fifo", "a FIFO in place of the preference file hung the start-up", "", {}, FifoPreferenceFile, {}});
    cases.push_back({"prefs-temporary-name-taken", "a folder named like the temporary file blocked every save", "", {},
                     FolderNamedLikeTheTemporaryFile, {}});
    cases.push_back({"continent-missing-record-stays", "a missing continent's stored record must stay untouched", "", {},
                     [player] { return CheckRecordOfMissingContinentStays(player); }, {}});
    return cases;
}

} // namespace game::fuzz
