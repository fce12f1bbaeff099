/*
 * Turns the files the game reads (preferences, the records inside them, configuration, string
 * tables and continent maps) into fuzz targets, each a seed text and a function that answers an
 * empty string or a sentence saying what went wrong. A run writes its input into a fresh FuzzRun,
 * calls the game's own loaders, parses the same input separately and compares the two. The rule
 * checked throughout is that nothing may be lost silently: the text is kept aside, a log line
 * names it, or a known migration excuses it. MakePlayerFile plays the game to produce the file
 * from which MakeTargets takes its preference and record seeds. Both fill the shared source folder
 * and continent list, so one of them must run before any target does.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderDevice.h"
#include "framework/core/Managers.h"
#include "game/config/AudioAdsConfig.h"
#include "game/config/ConfigAssets.h"
#include "game/config/Curves.h"
#include "game/config/GameUiConfig.h"
#include "game/config/MConfig.h"
#include "game/config/NotificationsConfig.h"
#include "game/feedback/SoundsConfig.h"
#include "game/feedback/VibrationsConfig.h"
#include "game/map/CArea.h"
#include "game/map/CContinent.h"
#include "game/map/CCountry.h"
#include "game/map/CRegion.h"
#include "game/map/ContinentSceneBuilder.h"
#include "game/map/model/ContinentMapLoader.h"
#include "game/save/MData.h"
#include "game/screens/ScreenTemplates.h"
#include "platform/localization/Localization.h"
#include "tests/fuzz/JsonCompare.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/TestApp.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

namespace game::fuzz {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Just what MakeContinent needs to set up a continent for the player's state, so that a run need
// not build the whole map.
struct ContinentInfo {
    int Id = 0;
    int Areas = 0;
    int Cities = 0;
    int Regions = 0;
    int StartArea = 0;
    bool ComingSoon = false;
};

// Binary, since KeptAside compares whole files byte by byte. A missing file reads as an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders first and replaces a file already there, which is how an input takes
// the place of a shipped file in the run's copy.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// What the start-up needs to know of the shipped continents to make their records.
std::vector<ContinentInfo> ReadContinents(const fs::path& folder) {
    std::vector<ContinentInfo> continents;
    std::vector<fs::path> files;
    // The index shares the folder and the extension, but it lists continents and does not describe
    // one, so it is left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json" && entry.path().filename() != ContinentMapLoader::kIndexFile) files.push_back(entry.path());
    // The order of a directory listing is unspecified. Sorting gives the same continent order on
    // every machine, and with it the same played file.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const json map = json::parse(ReadFile(file));
        ContinentInfo info;
        // The at calls throw on a missing member, so a malformed shipped map stops the set-up
        // instead of passing as a continent with zero areas.
        info.Id = map.at("id").get<int>();
        info.Areas = map.at("counts").at("areas").get<int>();
        info.Cities = map.at("counts").at("cities").get<int>();
        info.Regions = map.at("counts").at("regions").get<int>();
        info.StartArea = map.at("startArea").get<int>();
        info.ComingSoon = map.at("comingSoon").get<bool>();
        continents.push_back(info);
    }
    return continents;
}

// Answers a reference so that MakePlayerFile and MakeTargets can assign to it. It is an empty path
// until one of them has run.
fs::path& SourceDir() {
    static fs::path folder;
    return folder;
}

// One input's world: a clean engine with its own data folder and log capture, and a copy of the
// shipped configuration and string tables that the input may replace a file of.
class FuzzRun {
public:
    // App is declared before Assets and therefore exists when its data folder is asked for. The
    // continents folder is made but left empty, and the continent targets add the few files they
    // need. The folder override is set before the caches are cleared, so whatever loads from then
    // on reads the run's copy and not the shipped files.
    FuzzRun(const fs::path& sourceDir) {
        const fs::path assets = sourceDir / "assets";
        Assets = App.DataFolder() / "assets";
        fs::create_directories(Assets / "continents");
        fs::copy(assets / "config", Assets / "config", fs::copy_options::recursive);
        fs::copy(assets / "localization", Assets / "localization", fs::copy_options::recursive);
        ConfigAssets::SetAssetsFolderOverride(Assets);
        platform::Localization::Clear();
        Curves::Reset();
        engine::PlayerPrefs::Reload();
    }
    // Undoes the constructor's settings in reverse. The members are destroyed after this body, App
    // last, so the engine is still there during these calls.
    ~FuzzRun() {
        engine::PlayerPrefs::Reload();
        Curves::Reset();
        platform::Localization::Clear();
        ConfigAssets::SetAssetsFolderOverride({});
    }
    // The folder override belongs to the whole process. A copy's destructor would take it away
    // while the first object still depended on it.
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;

    // An error or warning line holding the fragment (a file, key or field name).
    bool Logged(std::string_view fragment) const {
        // Info lines do not count, since a loader that merely mentions a file has not reported a
        // problem with it.
        for (const engine::test::CapturedLog& log : App.Logs())
            if (log.Level != engine::LogLevel::Info && log.Message.find(fragment) != std::string::npos) return true;
        return false;
    }

    // A file of the data folder, besides the preference file itself, holding exactly text.
    bool KeptAside(const std::string& text) const {
        // With the error code, a folder that cannot be listed gives an empty loop and the answer
        // false instead of an exception.
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(App.DataFolder(), ec)) {
            // The preference file has to be skipped: the run has just written the input there, so
            // it would match and every input would look set aside.
            if (!entry.is_regular_file() || entry.path().filename() == engine::PlayerPrefs::kFileName) continue;
            // Comparing sizes first spares reading most files. A failed size query answers the
            // largest possible number, which matches no text.
            if (entry.file_size(ec) == text.size() && ReadFile(entry.path()) == text) return true;
        }
        return false;
    }

    engine::test::TestApp App;
    fs::path Assets;
};

// ---- the player's state: the preference store and MData --------------------------------------

constexpr const char* kStateScene = "FuzzStateScene";

// Builds the smallest continent that hangs together: one region, one country and one area, which
// is also the start area. The counts still come from the shipped map, so AreasCount may be 12
// although a single area object exists. The root stays inactive until all fields and parent links
// are set, so activation finds a complete continent.
CContinent* MakeContinent(engine::Scene* scene, const ContinentInfo& info) {
    engine::GameObject* root = engine::GameObject::Create("Continent " + std::to_string(info.Id), scene);
    root->SetActive(false);
    auto* continent = root->AddComponent<CContinent>();
    continent->UniqueID = info.Id;
    continent->Name = "Continent" + std::to_string(info.Id);
    continent->ComingSoon = info.ComingSoon;
    continent->AreasCount = info.Areas;
    continent->CitiesCount = info.Cities;
    continent->RegionsCount = info.Regions;
    continent->CountriesCount = 1;
    auto* region = engine::GameObject::Create("Region", root)->AddComponent<CRegion>();
    region->UniqueID = 0;
    auto* country = engine::GameObject::Create("Country", region->GetGameObject())->AddComponent<CCountry>();
    country->ParentRegion = region;
    auto* area = engine::GameObject::Create("Area", country->GetGameObject())->AddComponent<CArea>();
    area->UniqueID = info.StartArea;
    area->ParentCountry = country;
    continent->StartArea = area;
    root->SetActive(true);
    return continent;
}

// The start-up of the player's state, as the main scene runs it: MConfig with the shipped assets,
// the continents, then MData; steps frames until MData has registered.
MData* StartPlayerState(FuzzRun& run, const std::vector<ContinentInfo>& continents, std::vector<CContinent*>& built) {
    // The callback refers to the caller's continents and built, so this scene must not be loaded
    // again once they are gone. Built is filled while the scene is being set up.
    engine::SceneManager::RegisterScene(kStateScene, [&](engine::Scene& scene) {
        engine::GameObject* managers = engine::GameObject::Create("Managers", &scene);
        // The managers stay inactive until the assets are set and the continents exist, so that
        // MData does not start up against a half-built scene.
        managers->SetActive(false);
        engine::GameObject::Create("MConfig", managers)->AddComponent<MConfig>()->SetAssets(MConfig::LoadAssetRefs());
        engine::GameObject::Create("MData", managers)->AddComponent<MData>();
        for (const ContinentInfo& info : continents) built.push_back(MakeContinent(&scene, info));
        managers->SetActive(true);
    });
    engine::SceneManager::LoadScene(kStateScene, engine::LoadSceneMode::Additive);
    // Gives up after 10 frames. The answer is then null, which callers must check before using the
    // data.
    for (int i = 0; i < 10 && tessmark::Managers::Resolve<MData>() == nullptr; ++i) run.App.Step();
    return tessmark::Managers::Resolve<MData>();
}

// Wraps values in the envelope that RunPrefs expects: version 1 and an object named values. A
// mutated record may hold bytes that are not UTF-8, on which dump would throw by default; with
// replace they become the replacement character. The stored record can therefore differ from the
// mutated input, so the checks compare against the file's text and not the input.
std::string PrefsText(const json& values) {
    json root = json::object();
    root["version"] = 1;
    root["values"] = values;
    return root.dump(2, ' ', false, json::error_handler_t::replace);
}

bool IsContinentKey(const std::string& key) { return key.rfind("CD[", 0) == 0; }

// The migrations a continent record may go through without a word: none of them drops what the
// player did (the old road lists become roads, the unlock order counts from 0, the old countries
// become regions, the legacy key count joins the record).
LeafExcuse ContinentRecordExcuse(const json& stored) {
    // One city with a filled list is enough. Empty lists leave nothing to convert, so they excuse
    // no change in the roads.
    bool oldRoads = false;
    if (auto cities = stored.find("CitiesData"); cities != stored.end() && cities->is_array())
        for (const json& city : *cities)
            if (city.is_object() && city.contains("ConnectedCities") && city["ConnectedCities"].is_array() &&
                !city["ConnectedCities"].empty())
                oldRoads = true;
    // Only a record of continent 0 with exactly 4 countries counts as the old form. A record
    // without ContinentId compares as null and does not qualify.
    const bool oldCountries = stored.value("ContinentId", json()) == json(0) && stored.contains("CountriesData") &&
                              stored["CountriesData"].is_array() && stored["CountriesData"].size() == 4;
    // The flags are captured by value because the excuse is called after this function has
    // returned. The kept pointer is null when the leaf has no counterpart in what the game holds,
    // so the number rules test it first.
    return [=](const std::string& path, const json& value, const json* kept) {
        if (path.find(".ConnectedCities") != std::string::npos) return true;
        if (oldRoads && path.rfind("RoadsData", 0) == 0) return true;
        if (oldCountries && (path.rfind("CountriesData", 0) == 0 || path.rfind("RegionsData", 0) == 0)) return true;
        const bool number = kept != nullptr && value.is_number_integer() && kept->is_number_integer();
        // Excuses a shift by exactly one: a stored 3 may come back as 2, but a 3 that comes back
        // as 1 is still a loss.
        if (number && path.ends_with(".UnlockedAtLevel") && kept->get<int64_t>() == value.get<int64_t>() - 1) return true;
        // Keys may only grow: 2 read back as 5 is excused, 5 read back as 2 is reported.
        if (number && path == "Keys" && kept->get<int64_t>() > value.get<int64_t>()) return true;
        return false;
    };
}

// A record a new game replaces: never launched and nothing unlocked yet, so it holds no progress.
bool NeverLaunched(const json& stored) {
    // Missing members take the defaults of a new record. One of the wrong type, such as a text in
    // WasLaunchedBefore, makes the record count as launched, so it still gets the full check. The
    // type test must come before get, which throws on a text. The record has to be an object,
    // since value throws on anything else.
    const json launched = stored.value("WasLaunchedBefore", json(false));
    const json lastArea = stored.value("LastUnlockedArea", json(0));
    return launched == json(false) && lastArea.is_number() && lastArea.get<double>() == 0.0;
}

// The check of one stored record: its text kept aside, or its key named in an error, or every field
// the game knows read back the same (what the game holds of it is kept, as JSON).
std::string CheckRecord(const FuzzRun& run, const std::string& key, const std::string& stored, const std::string& keptText,
                        bool versionChanged) {
    // Either sign is enough, and the fields are then not compared at all. The key may stand
    // anywhere in an error or warning line.
    if (run.KeptAside(stored) || run.Logged(key)) return {};
    const ReferenceJson reference = ParseReference(stored);
    if (!reference.Valid || reference.TooDeep || !reference.Value.is_object())
        return "stored record \"" + key + "\" cannot be read, yet it was neither kept aside nor reported";
    // Has to follow the object test above, because NeverLaunched looks members up by name.
    if (IsContinentKey(key) && NeverLaunched(reference.Value)) return {};
    // Parsing without exceptions: a bad text gives a discarded value, so the comparison decides
    // the outcome and not a throw.
    const json kept = json::parse(keptText, nullptr, false);
    // Stays empty for a record that has no known changes, which leaves every difference to be
    // reported.
    LeafExcuse excuse;
    if (IsContinentKey(key)) excuse = ContinentRecordExcuse(reference.Value);
    if (key == MData::CASH_SHOP_DATA_KEY)
        excuse = [](const std::string& path, const json&, const json*) { return path.find("_keyValues") != std::string::npos; };
    // An update of the game chooses the week's rewards again.
    if (key == MData::DAILY_REWARDS_DATA_KEY && versionChanged)
        excuse = [](const std::string& path, const json&, const json*) { return path.rfind("ChosenRewards", 0) == 0; };
    // The records' reader skips members its record does not name, by design: another build may have written them.
    const std::vector<std::string> lost = LostLeaves(reference.Value, kept, excuse, UnknownMembers::Skipped);
    if (lost.empty()) return {};
    return "stored record \"" + key + "\" lost, without a word: " + ShortList(lost);
}

// Every stored record of the file, through the calls that read them: the continents' records as
// entering each continent loads them, the week and the skins as the start-up left them.
std::string CheckRecords(FuzzRun& run, MData& data, const std::vector<CContinent*>& built,
                         const std::map<std::string, std::string>& stored, bool versionChanged) {
    for (const auto& [key, text] : stored) {
        std::string kept;
        if (IsContinentKey(key)) {
            CContinent* continent = nullptr;
            // A continent that is absent or still coming soon is not entered by the game, so its
            // record has no loaded form to compare and is passed over.
            for (CContinent* c : built)
                if (MData::ContinentKey(c->UniqueID) == key && !c->ComingSoon) continent = c;
            if (continent == nullptr) continue;
            data.LoadContinentData(*continent);
            // CCData holds one continent at a time. It must be turned into text here, before the
            // next record's load replaces it.
            kept = engine::JsonSerializer::ToJson(*data.CCData);
        } else if (key == MData::DAILY_REWARDS_DATA_KEY) {
            if (!data.DailyRewardCurrentWeekData.has_value()) return "no daily-reward week after the start-up";
            kept = engine::JsonSerializer::ToJson(*data.DailyRewardCurrentWeekData);
        } else if (key == MData::CASH_SHOP_DATA_KEY) {
            kept = engine::JsonSerializer::ToJson(data.CashShopUnlockData);
        } else {
            continue;
        }
        // Stops at the first problem, so a report names one record even when several are damaged.
        if (std::string problem = CheckRecord(run, key, text, kept, versionChanged); !problem.empty()) return problem;
    }
    return {};
}

// The keys whose value is itself JSON text inside a string. MakeTargets gives each such record a
// target and RunPlayerState collects them. A kind added here also needs a branch in CheckRecords,
// which otherwise passes over it.
bool IsRecordKey(const std::string& key) {
    return IsContinentKey(key) || key == MData::DAILY_REWARDS_DATA_KEY || key == MData::CASH_SHOP_DATA_KEY;
}

// ---- the preference file alone -------------------------------------------------------------------

// Answers "" when the key reads back as the file held it. Two different defaults tell a stored value
// from an answered default.
std::string ReadsBack(const std::string& key, const json& value) {
    using engine::PlayerPrefs;
    // A stored 1 shows why two calls are needed: with default 1 the answer proves nothing, while
    // with default 2 an answer of 1 can only come from the store.
    if (value.is_number_integer()) {
        // The parser keeps non-negative numbers as unsigned. Read as signed, 18446744073709551615
        // would turn into -1 and seem to fit, so each form is tested in its own type. A number
        // such as 3000000000 fits no int and goes on to the report below.
        const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<uint64_t>()) : std::in_range<int>(value.get<int64_t>());
        if (fits && PlayerPrefs::GetInt(key, 1) == value.get<int>() && PlayerPrefs::GetInt(key, 2) == value.get<int>()) return {};
    } else if (value.is_number_float()) {
        // The store answers floats, so the file's double is rounded the same way first. Compared
        // as doubles, 0.1 would never match.
        const auto expected = static_cast<float>(value.get<double>());
        if (PlayerPrefs::GetFloat(key, 1.0f) == expected && PlayerPrefs::GetFloat(key, 2.0f) == expected) return {};
    } else if (value.is_string()) {
        if (PlayerPrefs::GetString(key, "\x01") == value.get<std::string>() && PlayerPrefs::GetString(key, "\x02") == value.get<std::string>())
            return {};
    }
    // Booleans, nulls, arrays and objects have no getter here and always end up in this answer, so
    // the log has to name their keys. Keys over 80 characters are cut to 77 plus three dots.
    return "key '" + (key.size() > 80 ? key.substr(0, 77) + "..." : key) + "' (" + value.type_name() + ")";
}

// A long key may be quoted shortened in a log line: its start is enough to name it.
std::string KeyFragment(const std::string& key) {
    // The opening quote ties the match to the start of a key. There is no closing quote, so
    // 'MusicVolume matches a line that quotes the key whole, and the first 40 bytes match one that
    // shortens it.
    std::string fragment(1, '\'');
    fragment.append(key, 0, 40);
    return fragment;
}

std::string RunPrefs(const std::string& input) {
    using engine::PlayerPrefs;
    FuzzRun run(SourceDir());
    // The file must be in place before the HasKey call below, whose answer is dropped: the call is
    // there to make the store read its file.
    WriteFile(PlayerPrefs::FilePath(), input);
    (void)PlayerPrefs::HasKey("");
    if (run.KeptAside(input)) return {};
    const ReferenceJson reference = ParseReference(input);
    const json& root = reference.Value;
    // The order matters: each member is looked up only after contains has found it, because
    // indexing a constant object with a missing key is undefined. Any version other than 1 counts
    // as unreadable.
    const bool shaped = reference.Valid && !reference.TooDeep && root.is_object() && root.contains("version") &&
                        root["version"] == json(1) && root.contains("values") && root["values"].is_object();
    if (!shaped) {
        // A log line alone is not enough here. The player's bytes must survive as well, so the two
        // messages tell a reported loss from a silent one.
        if (run.Logged(PlayerPrefs::kFileName)) return "an unreadable preference file was reported but not set aside byte for byte";
        return "an unreadable preference file was neither set aside nor reported";
    }
    std::vector<std::string> lost;
    for (const auto& [key, value] : root["values"].items()) {
        const std::string problem = ReadsBack(key, value);
        if (!problem.empty() && !run.Logged(KeyFragment(key))) lost.push_back(problem);
    }
    if (!lost.empty()) return "preference values lost without a word: " + ShortList(lost);

    // What was read is what the next run reads, after a save.
    std::map<std::string, std::string> before;
    // Only values that read back now are compared after the save. Those already lost were named in
    // the log and would otherwise be reported a second time.
    for (const auto& [key, value] : root["values"].items())
        if (ReadsBack(key, value).empty()) before[key] = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // Taken before the save, so that an error logged by the save, the reload or the second reading
    // shows up as a higher count at the end.
    const size_t errorsBefore = run.App.CountLogs(engine::LogLevel::Error);
    // A refused save leaves no new file to compare.
    if (!PlayerPrefs::Save()) return {};
    // Makes the store forget what it holds in memory. Without this the next reads would not test
    // the saved file.
    PlayerPrefs::Reload();
    for (const auto& [key, value] : root["values"].items())
        if (before.contains(key))
            if (const std::string problem = ReadsBack(key, value); !problem.empty()) lost.push_back(problem);
    if (!lost.empty()) return "preference values changed by a save and a new start: " + ShortList(lost);
    if (run.App.CountLogs(engine::LogLevel::Error) != errorsBefore) return "the file the store saved was not read back cleanly";
    return {};
}

// ---- configuration and string tables -------------------------------------------------------------

// The loading calls of the start-up that read the configuration folder.
void LoadStartupAssets() {
    (void)MConfig::LoadAssetRefs();
    (void)ConfigAssets::Load<SoundsConfig>("SoundsConfig");
    (void)ConfigAssets::Load<VibrationsConfig>("VibrationsConfig");
    (void)ConfigAssets::Load<AudioAdsConfig>("AudioAdsConfig");
    (void)ConfigAssets::Load<NotificationsConfig>("NotificationsConfig");
    (void)Curves::EaseInOut();
    // The screens' templates join the library before the UI configuration is loaded, because that
    // load works on the complete library.
    tessmark::UITemplateLibrary templates = GameUiConfig::Templates();
    ScreenTemplates::AddTo(templates);
    (void)GameUiConfig::Load(templates);
}

using KeptAsset = std::function<std::optional<std::string>()>;

// Hides the asset's type behind one signature, so that MakeTargets can keep all configurations in
// a single map. An asset that did not load answers nullopt, which CheckFileRead tells apart from
// one that loaded with few fields. The name is captured by value because the function is called
// long after this one has returned.
template <class T>
KeptAsset Kept(std::string name) {
    return [name]() -> std::optional<std::string> {
        std::shared_ptr<T> asset = ConfigAssets::Load<T>(name);
        if (asset == nullptr) return std::nullopt;
        return engine::JsonSerializer::ToJson(*asset);
    };
}

// A file that could not be read must be reported; a read one must keep every field it holds.
std::string CheckFileRead(const FuzzRun& run, const std::string& fileName, const std::string& input, const std::optional<std::string>& kept) {
    // One error or warning naming the file settles the matter, even if it concerned a single
    // field.
    if (run.Logged(fileName)) return {};
    const ReferenceJson reference = ParseReference(input);
    if (!reference.Valid || reference.TooDeep || !reference.Value.is_object())
        return fileName + " cannot be read, yet nothing was reported";
    if (!kept.has_value()) return fileName + " was there but answered no asset, without a word";
    // No excuse is passed, unlike for the player's records: a configuration file has no old forms
    // to allow for.
    const std::vector<std::string> lost = LostLeaves(reference.Value, json::parse(*kept, nullptr, false));
    if (!lost.empty()) return fileName + ": fields lost without a word: " + ShortList(lost);
    return {};
}

std::string RunConfig(const std::string& name, const KeptAsset& kept, const std::string& input) {
    FuzzRun run(SourceDir());
    const std::string fileName = name + ".json";
    // Replaces one file of the copied folder. The others keep their shipped text, so whatever goes
    // wrong comes from this input.
    WriteFile(run.Assets / "config" / fileName, input);
    std::optional<std::string> keptText;
    // An empty function throws when called, and UIConfig comes with one. The asset is loaded alone
    // first, and then the whole start-up sequence runs over the same folder, so that code using
    // several files together meets the input too.
    if (kept) keptText = kept();
    LoadStartupAssets();
    if (!kept) {
        // The UI configuration is templates, not a record: a file it cannot read must still be reported.
        if (run.Logged(fileName)) return {};
        const ReferenceJson reference = ParseReference(input);
        if (!reference.Valid || reference.TooDeep || !reference.Value.is_object())
            return fileName + " cannot be read, yet nothing was reported";
        return {};
    }
    return CheckFileRead(run, fileName, input, keptText);
}

std::string RunLocalization(const std::string& input) {
    FuzzRun run(SourceDir());
    WriteFile(run.Assets / "localization" / "Strings.json", input);
    const bool loaded = ConfigAssets::LoadStringTables();
    if (run.Logged("Strings.json")) return {};
    const ReferenceJson reference = ParseReference(input);
    if (!reference.Valid || reference.TooDeep || !reference.Value.is_object())
        return "Strings.json cannot be read, yet nothing was reported";
    // A refusal is fine when it was logged, and that case has already returned above.
    if (!loaded) return "Strings.json was refused without a word";
    std::vector<std::string> lost;
    for (const auto& [language, terms] : reference.Value.items()) {
        // A language whose entry is not an object is lost as a whole and is named without a term.
        if (!terms.is_object()) {
            lost.push_back(language);
            continue;
        }
        // Get takes no language, so the current one must be switched before its terms are read.
        platform::Localization::SetLanguage(language);
        for (const auto& [term, text] : terms.items())
            if (!text.is_string() || platform::Localization::Get(term) != text.get<std::string>()) lost.push_back(language + "." + term);
    }
    if (!lost.empty()) return "Strings.json: texts lost without a word: " + ShortList(lost);
    return {};
}

// ---- continents ----------------------------------------------------------------------------------

// The main scene's call: the folder's continents built with the shipped skins.
ContinentSceneBuilder::FolderResult BuildContinents(const FuzzRun& run) {
    // Building needs an open render device, even for a picture nobody sees. If none opens, the
    // result has neither continents nor errors, and RunContinent reports that as a failure.
    engine::RenderDevice device;
    if (!engine::test::OpenHeadlessScreen(device, 64, 64)) return {};
    // BuildFolder gets a bare pointer to the skins, so this shared pointer has to stay alive until
    // it returns.
    const std::shared_ptr<SkinsConfig> skins = ConfigAssets::Load<SkinsConfig>("SkinsConfig");
    ContinentSceneBuilder builder;
    ContinentSceneBuilder::FolderResult result = builder.BuildFolder(run.Assets / "continents", nullptr, skins.get());
    // The screen is closed before the result is handed on. The callers look only at the number of
    // continents and the errors, and draw nothing.
    engine::test::CloseHeadlessScreen(device);
    return result;
}

// One continent file, alone in the folder with an index that lists it (building the others again
// for every input would find nothing new).
std::string RunContinent(const std::string& name, int id, const std::string& input) {
    FuzzRun run(SourceDir());
    const std::string fileName = name + ".json";
    WriteFile(run.Assets / "continents" / fileName, input);
    // The index keeps the id of the shipped map. A mutation that changes the id inside the file
    // therefore meets an index that disagrees with it.
    WriteFile(run.Assets / "continents" / ContinentMapLoader::kIndexFile,
              json{{"continents", json::array({{{"id", id}, {"file", fileName}}})}}.dump());
    const ContinentSceneBuilder::FolderResult result = BuildContinents(run);
    // Only readability is checked for a continent that was built: a text the strict parser refuses
    // must not become a map. The map's contents are not compared.
    if (result.Continents.size() == 1) {
        const ReferenceJson reference = ParseReference(input);
        if (!reference.Valid || reference.TooDeep) return fileName + " cannot be read, yet it was built";
        return {};
    }
    // A refusal must show in two places, the builder's error list and a log line that names the
    // file.
    if (result.Errors.empty()) return fileName + " built nothing and reported nothing";
    if (!run.Logged(fileName)) return fileName + " was refused without a log line naming it";
    return {};
}

// The index of the shipped continents, beside only the first continent's file: every other file it
// lists is missing, and each must be named.
std::string RunContinentIndex(const std::string& presentFile, const std::string& input) {
    FuzzRun run(SourceDir());
    fs::copy_file(SourceDir() / "assets" / "continents" / presentFile, run.Assets / "continents" / presentFile);
    WriteFile(run.Assets / "continents" / ContinentMapLoader::kIndexFile, input);
    (void)BuildContinents(run);
    // A complaint about the index itself covers the whole list, so the entries are not looked at.
    if (run.Logged(ContinentMapLoader::kIndexFile)) return {};
    const ReferenceJson reference = ParseReference(input);
    if (!reference.Valid || reference.TooDeep || !reference.Value.is_object())
        return std::string(ContinentMapLoader::kIndexFile) + " cannot be read, yet nothing was reported";
    std::vector<std::string> unnamed;
    if (auto list = reference.Value.find("continents"); list != reference.Value.end() && list->is_array())
        for (const json& entry : *list) {
            // Entries of another shape carry no file name that a log line could be expected to
            // hold.
            if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) continue;
            const std::string file = entry["file"].get<std::string>();
            // An empty name is left out because there is nothing to search the log for. Any other
            // name must be logged unless it is the one file that was copied in.
            if (file != presentFile && !file.empty() && !run.Logged(file)) unnamed.push_back(file);
        }
    if (!unnamed.empty()) return "continents missing without a word: " + ShortList(unnamed);
    return {};
}

// ---- the player's file through the start-up ------------------------------------------------------

std::string RunPlayerState(const std::vector<ContinentInfo>& continents, const std::string& input) {
    using engine::PlayerPrefs;
    FuzzRun run(SourceDir());
    // Written before any call to the store, so the first HasKey below already reads the input.
    WriteFile(PlayerPrefs::FilePath(), input);
    std::vector<CContinent*> built;
    // The records as the store reads them, before the start-up touches them.
    std::map<std::string, std::string> records;
    // This parse supplies the key names, while the record texts come from the store. A key the
    // store does not hold is left out here and caught by the vanished check further down. The
    // version is not tested, unlike in RunPrefs.
    const ReferenceJson reference = ParseReference(input);
    const bool shaped = reference.Valid && !reference.TooDeep && reference.Value.is_object() && reference.Value.contains("values") &&
                        reference.Value["values"].is_object();
    if (shaped)
        for (const auto& [key, value] : reference.Value["values"].items())
            if (IsRecordKey(key) && PlayerPrefs::HasKey(key)) records[key] = PlayerPrefs::GetString(key);
    MData* data = StartPlayerState(run, continents, built);
    if (data == nullptr) return "MData did not register";
    // A file set aside whole leaves the player with a new state, so there are no records to
    // compare. Whether a misshapen file was reported is the business of RunPrefs.
    if (run.KeptAside(input) || !shaped) return {};
    std::vector<std::string> vanished;
    // A missing key may be named in either quoting style, single as the store's lines have it or
    // double, and a long one by its first 40 bytes.
    for (const auto& [key, value] : reference.Value["values"].items())
        if (!PlayerPrefs::HasKey(key) && !run.Logged(KeyFragment(key)) && !run.Logged("\"" + key.substr(0, 40))) vanished.push_back(key);
    if (!vanished.empty()) return "preference keys gone after the start-up, without a word: " + ShortList(vanished);
    // A missing version gives null, which counts as unchanged, so the daily rewards are then held
    // to the strict comparison.
    const json& version = reference.Value["values"].value(MData::VERSION_KEY, json());
    const bool versionChanged = version.is_string() && version.get<std::string>() != data->CurrentVersion;
    return CheckRecords(run, *data, built, records, versionChanged);
}

std::string RunRecord(const std::vector<ContinentInfo>& continents, const std::string& playerFile, const std::string& key,
                      const std::string& input) {
    // The mutated text goes in as a string value of an otherwise good file. The envelope stays
    // readable, so the input reaches the record's own reader instead of failing at the file.
    json file = json::parse(playerFile);
    file["values"][key] = input;
    return RunPlayerState(continents, PrefsText(file["values"]));
}

// Kept for the life of the process. It is filled when found empty, so a second MakeTargets call
// does not read the maps again.
std::vector<ContinentInfo>& Continents() {
    static std::vector<ContinentInfo> continents;
    return continents;
}

} // namespace

std::string MakePlayerFile(const fs::path& sourceDir) {
    using engine::PlayerPrefs;
    SourceDir() = sourceDir;
    // Starts with no preference file, so the records below begin as those of a new player.
    FuzzRun run(sourceDir);
    if (Continents().empty()) Continents() = ReadContinents(sourceDir / "assets" / "continents");
    std::vector<CContinent*> built;
    MData* data = StartPlayerState(run, Continents(), built);
    if (data == nullptr) return {};
    // A few hours of play on the start continent: areas open in order, connected and upgraded cities,
    // roads between them, money, a skin, some crystals and tutorials done.
    for (CContinent* continent : built) {
        // CheckRecords passes over the same continents, so a record for them would never be
        // compared.
        if (continent->ComingSoon) continue;
        data->LoadContinentData(*continent);
        // Refers to the one loaded record, so it must be saved before the next turn of the loop
        // loads another continent.
        ContinentSaveData& record = *data->CCData;
        // Without this and the LastUnlockedArea below, NeverLaunched would hold and CheckRecord
        // would let any loss in the record pass.
        record.WasLaunchedBefore = true;
        record.Level = 4;
        // This amount and the 0.375 below are exact in binary, so no rounding can creep in between
        // writing and reading.
        record.Money = 12345.625;
        record.CurrentLevelProgress = 0.375;
        record.SpeedUpgradeLevel = 2;
        record.IncomeUpgradeLevel = 1;
        // The size test lets a continent with fewer than three areas through. The areas open at
        // levels 0, 1 and 2, which matches the order counted from 0.
        for (int i = 0; i < 3 && i < static_cast<int>(record.AreasData.size()); ++i) {
            record.AreasData[static_cast<size_t>(i)].Unlocked = true;
            record.AreasData[static_cast<size_t>(i)].UnlockedAtLevel = i;
        }
        record.UnlockedAreasCount = 3;
        record.LastUnlockedArea = 2;
        // Gives the first six cities the grades 1, 2, 3, 1, 2, 3.
        for (int i = 0; i < 6 && i < static_cast<int>(record.CitiesData.size()); ++i) record.CitiesData[static_cast<size_t>(i)].Grade = 1 + i % 3;
        record.RoadsData = {{1, 0, 1}, {2, 1, 2}, {1, 2, 3}, {3, 3, 4}, {1, 4, 5}};
        record.ConnectedCitiesCount = 6;
        data->SaveContinentData(record);
    }
    data->CashShopUnlockData.CitySkins.Set(CashShopItemType(CashShopUnlockData::CITY_SKINS_FIRST_ID + 1), true);
    data->SaveCashShopUnlockData();
    data->Crystals.SetValue(40);
    data->RoadTutorialCompleted.SetValue(true);
    data->DailyRewardCurrentDay.SetValue(3);
    data->TotalPlaytime.SetValue(5400);
    PlayerPrefs::SetFloat("MusicVolume", 0.75f);
    // The answer is the file's text, so everything set above has to be written out first.
    PlayerPrefs::Save();
    return ReadFile(PlayerPrefs::FilePath());
}

std::string CheckRecordOfMissingContinentStays(const std::string& playerFile) {
    using engine::PlayerPrefs;
    // Plays the same file in a build that lacks one continent, and checks that the start-up and a
    // save leave that continent's record exactly as it was. Needs the shared source folder and
    // continent list to be filled already.
    FuzzRun run(SourceDir());
    WriteFile(PlayerPrefs::FilePath(), playerFile);
    std::vector<ContinentInfo> present;
    int missing = -1;
    for (const ContinentInfo& info : Continents()) {
        // Leaves out the first continent that can be entered and whose id is not 0; all the others
        // stay. If none qualifies, missing stays -1 and the test below reports the absent record.
        if (missing == -1 && !info.ComingSoon && info.Id != 0) missing = info.Id;
        else present.push_back(info);
    }
    const std::string key = MData::ContinentKey(missing);
    // Read before the start-up can touch it. The marker tells a missing record from one that is
    // stored as an empty text.
    const std::string stored = PlayerPrefs::GetString(key, "<none>");
    if (stored == "<none>") return "the played file has no record \"" + key + "\"";
    std::vector<CContinent*> built;
    MData* data = StartPlayerState(run, present, built);
    if (data == nullptr) return "MData did not register";
    data->SaveContinentData();
    // Drops the values held in memory, so the comparison sees what a new start would read.
    PlayerPrefs::Reload();
    if (PlayerPrefs::GetString(key, "<none>") != stored) return "the record \"" + key + "\" of the missing continent changed";
    return {};
}

std::vector<FuzzTarget> MakeTargets(const fs::path& sourceDir, const std::string& playerFile) {
    const fs::path assets = sourceDir / "assets";
    SourceDir() = sourceDir;
    if (Continents().empty()) Continents() = ReadContinents(assets / "continents");
    std::vector<FuzzTarget> targets;
    targets.push_back({"prefs", playerFile, RunPrefs});
    targets.push_back({"player-state", playerFile, [](const std::string& input) { return RunPlayerState(Continents(), input); }});
    // Record seeds come from the played file itself, so a kind of record gets a target only if
    // MakePlayerFile left one there.
    const json values = json::parse(playerFile)["values"];
    for (const auto& [key, value] : values.items()) {
        if (!IsRecordKey(key) || !value.is_string()) continue;
        // The functions outlive this call, so they hold copies of the key and the file.
        targets.push_back({"record/" + key, value.get<std::string>(),
                           [key = key, playerFile](const std::string& input) { return RunRecord(Continents(), playerFile, key, input); }});
    }
    // A new configuration file needs an entry here to be fuzzed. UIConfig has an empty function,
    // which tells RunConfig to check that it is readable or reported and to compare no fields.
    const std::map<std::string, KeptAsset> configs = {
        {"AdRewardsConfig", Kept<AdRewardsConfig>("AdRewardsConfig")},
        {"AudioAdsConfig", Kept<AudioAdsConfig>("AudioAdsConfig")},
        {"CameraConfig", Kept<CameraConfig>("CameraConfig")},
        {"CashShopConfig", Kept<CashShopConfig>("CashShopConfig")},
        {"ChoiceEventsConfig", Kept<ChoiceEventsConfig>("ChoiceEventsConfig")},
        {"CoreConfig", Kept<CoreConfig>("CoreConfig")},
        {"CurvesConfig", Kept<CurvesConfig>("CurvesConfig")},
        {"DailyRewardsConfig", Kept<DailyRewardsConfig>("DailyRewardsConfig")},
        {"DevConfig", Kept<DevConfig>("DevConfig")},
        {"FeaturesConfig", Kept<FeaturesConfig>("FeaturesConfig")},
        {"NotificationsConfig", Kept<NotificationsConfig>("NotificationsConfig")},
        {"RewardsConfig", Kept<RewardsConfig>("RewardsConfig")},
        {"SkinsConfig", Kept<SkinsConfig>("SkinsConfig")},
        {"SoundsConfig", Kept<SoundsConfig>("SoundsConfig")},
        {"UIConfig", KeptAsset()},
        {"UrlsConfig", Kept<UrlsConfig>("UrlsConfig")},
        {"VibrationsConfig", Kept<VibrationsConfig>("VibrationsConfig")},
    };
    for (const auto& [name, kept] : configs) {
        targets.push_back({"config/" + name, ReadFile(assets / "config" / (name + ".json")),
                           [name = name, kept = kept](const std::string& input) { return RunConfig(name, kept, input); }});
    }
    targets.push_back({"localization", ReadFile(assets / "localization" / "Strings.json"), RunLocalization});
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / "continents")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const std::string text = ReadFile(entry.path());
        if (entry.path().filename() == ContinentMapLoader::kIndexFile) {
            // The first file the shipped index lists is the one copied beside the mutated index;
            // the others are missing on purpose.
            const std::string present = json::parse(text)["continents"][0]["file"].get<std::string>();
            targets.push_back({"continent-index", text, [present](const std::string& input) { return RunContinentIndex(present, input); }});
            continue;
        }
        // Taken from the shipped text now, since a mutated one may no longer hold a readable id.
        const int id = json::parse(text)["id"].get<int>();
        targets.push_back({"continent/" + name, text, [name, id](const std::string& input) { return RunContinent(name, id, input); }});
    }
    // The main loop picks targets by position, so a fixed order is needed for the same seed to
    // give the same inputs everywhere. The directory listing above promises no order.
    std::sort(targets.begin(), targets.end(), [](const FuzzTarget& a, const FuzzTarget& b) { return a.Name < b.Name; });
    return targets;
}

// Wants the exact name. The answer points into the vector and holds only while that vector lives
// unchanged; an unknown name gives null.
const FuzzTarget* FindTarget(const std::vector<FuzzTarget>& targets, const std::string& name) {
    for (const FuzzTarget& target : targets)
        if (target.Name == name) return &target;
    return nullptr;
}

} // namespace game::fuzz
