/*
 * Reads continent files and their index from JSON into plain map data, and hands a map out only
 * after its ids and the validator have accepted it. LoadFolder calls LoadFile for each map file,
 * LoadFile passes the text to LoadText, and there the JSON is parsed, read field by field, checked
 * for ids, sorted and validated. The small readers carry a path such as areas[3].id along with
 * each value, so a refusal names the exact entry. They throw at the first problem; LoadText and
 * LoadIndex catch that and turn it into a logged error and an empty result.
 */
#include "game/map/model/ContinentMapLoader.h"

#include "engine/core/Log.h"
#include "engine/prefs/JsonFieldReader.h"
#include "engine/prefs/JsonText.h"
#include "engine/prefs/ReadTextFile.h"
#include "game/map/model/ContinentMapValidator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"ContinentMapLoader"};

using Json = nlohmann::json;

// Thrown only inside this file, to leave a half-read file at the first problem; never escapes the loader.
struct Refusal {
    std::string Message;
};

// Being noreturn lets a caller such as Kind end on it without a return value. An empty path stands
// for the document's root, where the message goes out without a prefix.
[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
    throw Refusal{path.empty() ? what : path + ": " + what};
}

// Joining camera.bounds and x gives camera.bounds.x, while an empty path gives the bare key, so
// top-level fields have no leading dot.
std::string Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) {
    return fmt::format("{}[{}]", path, i);
}

const char* TypeName(const Json& v) { return v.type_name(); }

// The reference points into the parsed document, so it holds only as long as that document does. A
// key whose value is null counts as present and is left for the typed reader to judge.
const Json& Field(const Json& object, const std::string& path, const char* key) {
    if (!object.is_object()) Refuse(path, fmt::format("expected object, got {}", TypeName(object)));
    const auto it = object.find(key);
    if (it == object.end()) Refuse(Join(path, key), "missing field");
    return *it;
}

const Json& Array(const Json& v, const std::string& path) {
    if (!v.is_array()) Refuse(path, fmt::format("expected array, got {}", TypeName(v)));
    return v;
}

// One value through the game's one JSON field reader, which checks its type and range; its message
// ("<entry>: expected int, got float") refuses the file.
template <typename T>
T Value(const Json& v, const std::string& path) {
    static const engine::JsonPath kRoot{};
    const engine::JsonPath at{&kRoot, path};
    T value{};
    std::vector<std::string> errors;
    // The reader collects errors in a list, yet only the first is passed on, since the throw ends
    // the reading of the file anyway.
    if (!engine::JsonFieldReader::ReadValue(v, value, at, errors)) throw Refusal{errors.empty() ? path + ": unreadable" : errors.front()};
    return value;
}

int Int(const Json& v, const std::string& path) { return Value<int>(v, path); }

// Coordinates and sizes: far beyond any map, a float loses the precision the geometry needs.
float Number(const Json& v, const std::string& path) {
    const float value = Value<float>(v, path);
    // The limit itself passes. At 1e7 neighbouring floats already lie 1 apart.
    if (std::fabs(value) > 1e7f) Refuse(path, "number is out of range");
    return value;
}

bool Bool(const Json& v, const std::string& path) { return Value<bool>(v, path); }

std::string String(const Json& v, const std::string& path) { return Value<std::string>(v, path); }

MapPoint Point(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 2) Refuse(path, "expected a point [x, y]");
    return {Number(v[0], Index(path, 0)), Number(v[1], Index(path, 1))};
}

MapPolygon Polygon(const Json& v, const std::string& path) {
    MapPolygon polygon;
    Array(v, path);
    polygon.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) polygon.push_back(Point(v[i], Index(path, i)));
    // The points are read before they are counted, so a malformed point in a two-point shape is
    // reported ahead of the missing third.
    if (polygon.size() < 3) Refuse(path, fmt::format("a shape needs 3 points or more, found {}", polygon.size()));
    return polygon;
}

std::vector<int> IntList(const Json& v, const std::string& path) { return Value<std::vector<int>>(v, path); }

// For references: what a field points at and how many of those exist.
void CheckReference(int id, int count, const std::string& path, const char* what) {
    if (id < 0 || id >= count) Refuse(path, fmt::format("{} id {} is out of range (0..{})", what, id, count - 1));
}

// Ids that all lie in 0..n-1 without a repeat must name each position once. So 2, 0, 1 passes,
// while 0, 2, 2 is refused at [2] as a duplicate of [1].
template <typename T>
void CheckIds(const std::vector<T>& list, const char* name) {
    std::vector<int> firstAt(list.size(), -1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int id = list[i].Id;
        const std::string path = Join(Index(name, i), "id");
        // Has to come before firstAt is indexed, because id is still whatever the file says.
        CheckReference(id, static_cast<int>(list.size()), path, name);
        if (firstAt[id] != -1) Refuse(path, fmt::format("duplicate id {} (also {}[{}])", id, name, firstAt[id]));
        firstAt[id] = static_cast<int>(i);
    }
}

// After CheckIds has accepted the list, sorting puts the entry with id i at position i; without
// that check, gaps or repeats would break the match.
template <typename T>
void SortById(std::vector<T>& list) {
    std::sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.Id < b.Id; });
}

BlockerKind Kind(const Json& v, const std::string& path) {
    const std::string kind = String(v, path);
    if (kind == "lake") return BlockerKind::Lake;
    if (kind == "mountain") return BlockerKind::Mountain;
    Refuse(path, fmt::format("unknown blocker kind \"{}\" (lake or mountain)", kind));
}

// The top-level values of the continent (CContinent's own fields), the format version first.
void ReadContinent(const Json& root, ContinentMap& m) {
    // Read ahead of the other fields, so a file in another format is refused for its version and
    // not for some field it lacks.
    const int format = Int(Field(root, "", "format"), "format");
    if (format != ContinentMap::kFormatVersion)
        Refuse("format", fmt::format("version {} is not supported (this game reads {})", format,
                                     ContinentMap::kFormatVersion));
    m.Id = Int(Field(root, "", "id"), "id");
    m.Name = String(Field(root, "", "name"), "name");
    m.LocalizedNameKey = String(Field(root, "", "localizedNameKey"), "localizedNameKey");
    m.ComingSoon = Bool(Field(root, "", "comingSoon"), "comingSoon");
    m.ObjectsScale = Number(Field(root, "", "objectsScale"), "objectsScale");
    m.StartArea = Int(Field(root, "", "startArea"), "startArea");
}

MapCamera ReadCamera(const Json& root) {
    const Json& camera = Field(root, "", "camera");
    const Json& bounds = Field(camera, "camera", "bounds");
    MapCamera c;
    c.Bounds = {Number(Field(bounds, "camera.bounds", "x"), "camera.bounds.x"),
                Number(Field(bounds, "camera.bounds", "y"), "camera.bounds.y"),
                Number(Field(bounds, "camera.bounds", "width"), "camera.bounds.width"),
                Number(Field(bounds, "camera.bounds", "height"), "camera.bounds.height")};
    c.MinZoom = Number(Field(camera, "camera", "minZoom"), "camera.minZoom");
    c.MaxZoom = Number(Field(camera, "camera", "maxZoom"), "camera.maxZoom");
    c.DefaultZoom = Number(Field(camera, "camera", "defaultZoom"), "camera.defaultZoom");
    c.SelectionCentre = Point(Field(camera, "camera", "selectionCentre"), "camera.selectionCentre");
    c.SelectionZoom = Number(Field(camera, "camera", "selectionZoom"), "camera.selectionZoom");
    return c;
}

// Taken as written in the file; they are neither derived from the lists nor compared with them
// here.
MapCounts ReadCounts(const Json& root) {
    const Json& counts = Field(root, "", "counts");
    return {Int(Field(counts, "counts", "regions"), "counts.regions"),
            Int(Field(counts, "counts", "countries"), "counts.countries"),
            Int(Field(counts, "counts", "areas"), "counts.areas"),
            Int(Field(counts, "counts", "cities"), "counts.cities")};
}

std::array<float, ContinentMap::kGradeCount> ReadClickRadii(const Json& root) {
    const Json& radii = Array(Field(root, "", "cityClickRadiusByGrade"), "cityClickRadiusByGrade");
    // The exact size is needed before the loop, which indexes radii by grade up to kGradeCount -
    // 1.
    if (radii.size() != ContinentMap::kGradeCount)
        Refuse("cityClickRadiusByGrade", fmt::format("expected {} radii (grades 0 to {}), found {}",
                                                     ContinentMap::kGradeCount, ContinentMap::kGradeCount - 1,
                                                     radii.size()));
    std::array<float, ContinentMap::kGradeCount> byGrade{};
    for (int g = 0; g < ContinentMap::kGradeCount; ++g) byGrade[g] = Number(radii[g], Index("cityClickRadiusByGrade", g));
    return byGrade;
}

// Optional: only generated maps say where they came from.
MapGeneratorInfo ReadGenerator(const Json& root) {
    // Field is not used, since it refuses a missing key. By this time ReadContinent has already
    // established that root is an object.
    const auto it = root.find("generator");
    if (it == root.end()) return {};
    // Once the block is there, both its fields are required. The seed is read as an unsigned
    // 64-bit value, because an int would not hold large seeds.
    const Json& seed = Field(*it, "generator", "seed");
    return {true, Value<std::uint64_t>(seed, "generator.seed"), Int(Field(*it, "generator", "cities"), "generator.cities")};
}

std::vector<MapBlocker> ReadBlockers(const Json& root) {
    const Json& blockers = Array(Field(root, "", "blockers"), "blockers");
    std::vector<MapBlocker> list;
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        const std::string p = Index("blockers", i);
        // Braces evaluate left to right, so an unknown kind is reported before a faulty shape.
        list.push_back({Kind(Field(blockers[i], p, "kind"), Join(p, "kind")),
                        Polygon(Field(blockers[i], p, "shape"), Join(p, "shape"))});
    }
    return list;
}

std::vector<MapBorder> ReadBorders(const Json& root) {
    const Json& borders = Array(Field(root, "", "countryBorders"), "countryBorders");
    std::vector<MapBorder> list;
    for (std::size_t i = 0; i < borders.size(); ++i) {
        const std::string p = Index("countryBorders", i);
        const std::vector<int> pair = IntList(Field(borders[i], p, "countries"), Join(p, "countries"));
        // Just the number of ids is checked; whether the countries exist is not tested here, nor
        // is the number of points.
        if (pair.size() != 2) Refuse(Join(p, "countries"), "expected two country ids");
        MapBorder border{pair[0], pair[1], {}};
        const std::string pointsPath = Join(p, "points");
        const Json& points = Array(Field(borders[i], p, "points"), pointsPath);
        for (std::size_t k = 0; k < points.size(); ++k) border.Points.push_back(Point(points[k], Index(pointsPath, k)));
        list.push_back(std::move(border));
    }
    return list;
}

// Each entry of a list through read(entry, path), in the file's order.
template <typename T, typename ReadEntry>
std::vector<T> ReadList(const Json& root, const char* key, ReadEntry read) {
    const Json& entries = Array(Field(root, "", key), key);
    std::vector<T> list;
    list.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) list.push_back(read(entries[i], Index(key, i)));
    return list;
}

// The values fill the struct by position, so this list must follow the member order of MapRegion;
// two ints swapped would still compile. ReadCountry and ReadCity depend on their structs in the
// same way.
MapRegion ReadRegion(const Json& r, const std::string& p) {
    return {Int(Field(r, p, "id"), Join(p, "id")), String(Field(r, p, "name"), Join(p, "name")),
            Int(Field(r, p, "keysToUnlock"), Join(p, "keysToUnlock")),
            Point(Field(r, p, "unlockButton"), Join(p, "unlockButton")),
            IntList(Field(r, p, "countries"), Join(p, "countries"))};
}

MapCountry ReadCountry(const Json& c, const std::string& p) {
    return {Int(Field(c, p, "id"), Join(p, "id")), String(Field(c, p, "name"), Join(p, "name")),
            Int(Field(c, p, "region"), Join(p, "region")), Int(Field(c, p, "colorKey"), Join(p, "colorKey")),
            IntList(Field(c, p, "areas"), Join(p, "areas"))};
}

// Fields are assigned by name here, so the reading order is free to differ from the order in
// MapArea; it decides only which of several problems is reported.
MapArea ReadArea(const Json& a, const std::string& p) {
    MapArea area;
    area.Id = Int(Field(a, p, "id"), Join(p, "id"));
    area.Name = String(Field(a, p, "name"), Join(p, "name"));
    area.Country = Int(Field(a, p, "country"), Join(p, "country"));
    area.UnlockButton = Point(Field(a, p, "unlockButton"), Join(p, "unlockButton"));
    area.Neighbours = IntList(Field(a, p, "neighbours"), Join(p, "neighbours"));
    area.Cities = IntList(Field(a, p, "cities"), Join(p, "cities"));
    const std::string decorPath = Join(p, "decor");
    const Json& decor = Array(Field(a, p, "decor"), decorPath);
    for (std::size_t k = 0; k < decor.size(); ++k) {
        const std::string dp = Index(decorPath, k);
        area.Decor.push_back({String(Field(decor[k], dp, "kind"), Join(dp, "kind")),
                              Point(Field(decor[k], dp, "position"), Join(dp, "position"))});
    }
    area.Shape = Polygon(Field(a, p, "shape"), Join(p, "shape"));
    return area;
}

MapCity ReadCity(const Json& c, const std::string& p) {
    return {Int(Field(c, p, "id"), Join(p, "id")), String(Field(c, p, "name"), Join(p, "name")),
            Int(Field(c, p, "area"), Join(p, "area")), Point(Field(c, p, "position"), Join(p, "position")),
            Int(Field(c, p, "setColor"), Join(p, "setColor")), Int(Field(c, p, "spriteSetNum"), Join(p, "spriteSetNum"))};
}

// Leaves the lists in file order and the ids unchecked, so the map must go through CheckIdsAndSort
// before it is indexed by id.
ContinentMap Read(const Json& root) {
    ContinentMap m;
    ReadContinent(root, m);
    m.Camera = ReadCamera(root);
    m.Counts = ReadCounts(root);
    m.ClickRadiusByGrade = ReadClickRadii(root);
    m.Generator = ReadGenerator(root);
    m.Coast = Polygon(Field(root, "", "coast"), "coast");
    m.Blockers = ReadBlockers(root);
    m.CountryBorders = ReadBorders(root);
    m.Regions = ReadList<MapRegion>(root, "regions", ReadRegion);
    m.Countries = ReadList<MapCountry>(root, "countries", ReadCountry);
    m.Areas = ReadList<MapArea>(root, "areas", ReadArea);
    m.Cities = ReadList<MapCity>(root, "cities", ReadCity);
    return m;
}

// Entries are stored by id, so each list's ids must be its positions in some order: this much the
// loader needs to index the lists at all. What the ids refer to is the validator's to check.
void CheckIdsAndSort(ContinentMap& m) {
    // Checking comes before sorting because the messages give positions in the file, such as
    // areas[7].id, which sorting would move.
    CheckIds(m.Regions, "regions");
    CheckIds(m.Countries, "countries");
    CheckIds(m.Areas, "areas");
    CheckIds(m.Cities, "cities");
    SortById(m.Regions);
    SortById(m.Countries);
    SortById(m.Areas);
    SortById(m.Cities);
}

// T only selects the type of the empty optional. The message is logged even when the caller passes
// no error string to fill.
template <typename T>
std::optional<T> Fail(const std::string& message, std::string* error) {
    engine::Log::Error(kLog, message);
    if (error) *error = message;
    return std::nullopt;
}

// Entries keep the file's order, and their ids are neither sorted nor checked for repeats.
std::optional<ContinentIndex> ReadIndex(const Json& root) {
    ContinentIndex index;
    index.Entries = ReadList<ContinentIndex::Entry>(root, "continents", [](const Json& e, const std::string& p) {
        return ContinentIndex::Entry{Int(Field(e, p, "id"), Join(p, "id")), String(Field(e, p, "file"), Join(p, "file"))};
    });
    return index;
}

// The file's text, or nothing with error naming the path: only a regular file is read.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& error) {
    std::string text;
    switch (engine::ReadTextFile(path, text, error)) {
    case engine::TextFileStatus::Ok: return text;
    // A missing file gets its own message here, while on Failed the text in error stays as
    // ReadTextFile left it.
    case engine::TextFileStatus::Missing: error = path.generic_string() + ": cannot be opened (the file is not there)"; break;
    case engine::TextFileStatus::Failed: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<ValidContinentMap> ContinentMapLoader::LoadText(std::string_view text, const std::string& sourceName,
                                                              std::string* error, const ContinentMapValidator& validator) {
    // The one parse of the game: too deep a nesting, and every fault of the JSON library (a number such
    // as 1e999 that no double holds among them), refuses the file; nothing leaves the loader as an exception.
    Json root;
    std::string parseError;
    if (!engine::JsonText::Parse(text, root, parseError, sourceName)) return Fail<ValidContinentMap>(parseError, error);
    ContinentMap map;
    try {
        // Both calls can throw, and the map goes on to the validator only when neither did.
        map = Read(root);
        CheckIdsAndSort(map);
    } catch (const Json::exception& e) {
        return Fail<ValidContinentMap>(fmt::format("{}: {}", sourceName, e.what()), error);
    } catch (const Refusal& refusal) {
        return Fail<ValidContinentMap>(sourceName + ": " + refusal.Message, error);
    }
    std::vector<std::string> problems;
    // The map is moved away here, so it must not be read after this line.
    std::optional<ValidContinentMap> valid = validator.Check(std::move(map), &problems);
    if (!valid) {
        std::string message;
        // Every problem gets the source name and a line of its own: two problems in a.json become
        // two lines that each start with a.json.
        for (const std::string& problem : problems) message += (message.empty() ? "" : "\n") + sourceName + ": " + problem;
        return Fail<ValidContinentMap>(message, error);
    }
    return valid;
}

std::optional<ValidContinentMap> ContinentMapLoader::LoadFile(const std::filesystem::path& path, std::string* error,
                                                              const ContinentMapValidator& validator) {
    std::string readError;
    const std::optional<std::string> text = ReadText(path, readError);
    if (!text) return Fail<ValidContinentMap>(readError, error);
    // generic_string writes forward slashes on every platform, so messages name files alike.
    return LoadText(*text, path.generic_string(), error, validator);
}

std::optional<ContinentIndex> ContinentMapLoader::LoadIndex(const std::filesystem::path& path, std::string* error) {
    std::string readError;
    const std::optional<std::string> text = ReadText(path, readError);
    if (!text) return Fail<ContinentIndex>(readError, error);
    Json root;
    if (!engine::JsonText::Parse(*text, root, readError, path.generic_string())) return Fail<ContinentIndex>(readError, error);
    try {
        return ReadIndex(root);
    } catch (const Json::exception& e) {
        return Fail<ContinentIndex>(fmt::format("{}: {}", path.generic_string(), e.what()), error);
    } catch (const Refusal& refusal) {
        return Fail<ContinentIndex>(path.generic_string() + ": " + refusal.Message, error);
    }
}

// Gathers the maps that load and the errors of those that don't, so one refused file costs only
// itself. The steps are: list the files, load them in name order, sort by id, then compare with
// the index.
ContinentMapLoader::FolderResult ContinentMapLoader::LoadFolder(const std::filesystem::path& folder,
                                                                const ContinentMapValidator& validator) {
    FolderResult result;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Both the constructor and increment report through ec instead of throwing, and the loop stops
    // at their first failure.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json" && it->path().filename() != kIndexFile)
            files.push_back(it->path());
    }
    // A listing that broke off is given up entirely, files already found included, so no partial
    // set is returned.
    if (ec) {
        result.Errors.push_back(folder.generic_string() + ": cannot be read (" + ec.message() + ")");
        engine::Log::Error(kLog, result.Errors.back());
        return result;
    }
    // Directory order is unspecified; sorting makes it predictable which of two files with the
    // same id is kept.
    std::sort(files.begin(), files.end());
    std::map<int, std::string> idOwners;
    for (const std::filesystem::path& file : files) {
        std::string error;
        std::optional<ValidContinentMap> map = LoadFile(file, &error, validator);
        if (!map) {
            result.Errors.push_back(error);
            continue;
        }
        // emplace leaves an existing entry alone, so the first file keeps the id: with a.json and
        // b.json both holding 3, b.json is refused and the message names a.json.
        const auto [owner, isNew] = idOwners.emplace(map->Map().Id, file.filename().generic_string());
        if (!isNew) {
            // Called for the logging and to fill error; the empty optional it returns is dropped,
            // so the type int has no meaning.
            Fail<int>(fmt::format("{}: id: continent id {} is already taken by {}", file.generic_string(), map->Map().Id,
                                  owner->second),
                      &error);
            result.Errors.push_back(error);
            continue;
        }
        result.Maps.push_back(std::move(*map));
    }
    // Loading went by file name; from here on the order is ascending by continent id.
    std::sort(result.Maps.begin(), result.Maps.end(),
              [](const ValidContinentMap& a, const ValidContinentMap& b) { return a.Map().Id < b.Map().Id; });
    // A continent whose file is gone would simply not be there; the index says what the game ships, so
    // the player's record of it is left alone and the error names what is missing.
    std::string error;
    if (const std::optional<ContinentIndex> index = LoadIndex(folder / kIndexFile, &error)) {
        for (const ContinentIndex::Entry& entry : index->Entries) {
            // Only presence is tested, so a listed file that was refused above gets no second
            // error here.
            if (std::filesystem::is_regular_file(folder / entry.File, ec)) continue;
            Fail<int>(fmt::format("{}: continent {} is missing (the file is not there)", (folder / entry.File).generic_string(),
                                  entry.Id),
                      &error);
            result.Errors.push_back(error);
        }
    } else {
        // An unreadable index adds an error but takes nothing away from Maps.
        result.Errors.push_back(error);
    }
    return result;
}

} // namespace game
