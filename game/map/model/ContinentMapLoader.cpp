#include "game/map/model/ContinentMapLoader.h"

#include "engine/core/Log.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/map/model/MapGeometry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"ContinentMapLoader"};

using Json = nlohmann::json;

// Thrown only inside this file, to leave a half-read file at the first problem; never escapes the loader.
struct Refusal {
    std::string Message;
};

[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
    throw Refusal{path.empty() ? what : path + ": " + what};
}

std::string Join(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) {
    return fmt::format("{}[{}]", path, i);
}

const char* TypeName(const Json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) return "an integer";
    if (v.is_number()) return "a number";
    return v.type_name();
}

const Json& Field(const Json& object, const std::string& path, const char* key) {
    if (!object.is_object()) Refuse(path, fmt::format("expected an object, found {}", TypeName(object)));
    const auto it = object.find(key);
    if (it == object.end()) Refuse(Join(path, key), "missing field");
    return *it;
}

const Json& Array(const Json& v, const std::string& path) {
    if (!v.is_array()) Refuse(path, fmt::format("expected an array, found {}", TypeName(v)));
    return v;
}

int Int(const Json& v, const std::string& path) {
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Refuse(path, "integer is too large");
        return static_cast<int>(v.get<std::uint64_t>());
    }
    if (!v.is_number_integer()) Refuse(path, fmt::format("expected an integer, found {}", TypeName(v)));
    const std::int64_t value = v.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Refuse(path, "integer is out of the int range");
    return static_cast<int>(value);
}

float Number(const Json& v, const std::string& path) {
    if (!v.is_number()) Refuse(path, fmt::format("expected a number, found {}", TypeName(v)));
    const double value = v.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > 1e7) Refuse(path, "number is out of range");
    return static_cast<float>(value);
}

bool Bool(const Json& v, const std::string& path) {
    if (!v.is_boolean()) Refuse(path, fmt::format("expected true or false, found {}", TypeName(v)));
    return v.get<bool>();
}

std::string String(const Json& v, const std::string& path) {
    if (!v.is_string()) Refuse(path, fmt::format("expected a string, found {}", TypeName(v)));
    return v.get<std::string>();
}

MapPoint Point(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 2) Refuse(path, "expected a point [x, y]");
    return {Number(v[0], Index(path, 0)), Number(v[1], Index(path, 1))};
}

MapPolygon Polygon(const Json& v, const std::string& path) {
    MapPolygon polygon;
    Array(v, path);
    polygon.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) polygon.push_back(Point(v[i], Index(path, i)));
    if (polygon.size() < 3) Refuse(path, fmt::format("a shape needs 3 points or more, found {}", polygon.size()));
    return polygon;
}

std::vector<int> IntList(const Json& v, const std::string& path) {
    std::vector<int> list;
    Array(v, path);
    list.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) list.push_back(Int(v[i], Index(path, i)));
    return list;
}

// For references: what a field points at and how many of those exist.
void CheckReference(int id, int count, const std::string& path, const char* what) {
    if (id < 0 || id >= count) Refuse(path, fmt::format("{} id {} is out of range (0..{})", what, id, count - 1));
}

template <typename T>
void CheckIds(const std::vector<T>& list, const char* name) {
    std::vector<int> firstAt(list.size(), -1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int id = list[i].Id;
        const std::string path = Join(Index(name, i), "id");
        CheckReference(id, static_cast<int>(list.size()), path, name);
        if (firstAt[id] != -1) Refuse(path, fmt::format("duplicate id {} (also {}[{}])", id, name, firstAt[id]));
        firstAt[id] = static_cast<int>(i);
    }
}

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

ContinentMap Read(const Json& root) {
    ContinentMap m;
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

    const Json& camera = Field(root, "", "camera");
    const Json& bounds = Field(camera, "camera", "bounds");
    m.Camera.Bounds = {Number(Field(bounds, "camera.bounds", "x"), "camera.bounds.x"),
                       Number(Field(bounds, "camera.bounds", "y"), "camera.bounds.y"),
                       Number(Field(bounds, "camera.bounds", "width"), "camera.bounds.width"),
                       Number(Field(bounds, "camera.bounds", "height"), "camera.bounds.height")};
    m.Camera.MinZoom = Number(Field(camera, "camera", "minZoom"), "camera.minZoom");
    m.Camera.MaxZoom = Number(Field(camera, "camera", "maxZoom"), "camera.maxZoom");
    m.Camera.DefaultZoom = Number(Field(camera, "camera", "defaultZoom"), "camera.defaultZoom");
    m.Camera.SelectionCentre = Point(Field(camera, "camera", "selectionCentre"), "camera.selectionCentre");
    m.Camera.SelectionZoom = Number(Field(camera, "camera", "selectionZoom"), "camera.selectionZoom");

    const Json& counts = Field(root, "", "counts");
    m.Counts.Regions = Int(Field(counts, "counts", "regions"), "counts.regions");
    m.Counts.Countries = Int(Field(counts, "counts", "countries"), "counts.countries");
    m.Counts.Areas = Int(Field(counts, "counts", "areas"), "counts.areas");
    m.Counts.Cities = Int(Field(counts, "counts", "cities"), "counts.cities");

    const Json& radii = Array(Field(root, "", "cityClickRadiusByGrade"), "cityClickRadiusByGrade");
    if (radii.size() != ContinentMap::kGradeCount)
        Refuse("cityClickRadiusByGrade", fmt::format("expected {} radii (grades 0 to {}), found {}",
                                                     ContinentMap::kGradeCount, ContinentMap::kGradeCount - 1,
                                                     radii.size()));
    for (int g = 0; g < ContinentMap::kGradeCount; ++g)
        m.ClickRadiusByGrade[g] = Number(radii[g], Index("cityClickRadiusByGrade", g));

    if (const auto it = root.find("generator"); it != root.end()) {
        const Json& g = *it;
        const Json& seed = Field(g, "generator", "seed");
        if (!seed.is_number_unsigned()) Refuse("generator.seed", "expected a non-negative integer");
        m.Generator = {true, seed.get<std::uint64_t>(), Int(Field(g, "generator", "cities"), "generator.cities")};
    }

    m.Coast = Polygon(Field(root, "", "coast"), "coast");

    const Json& blockers = Array(Field(root, "", "blockers"), "blockers");
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        const std::string p = Index("blockers", i);
        m.Blockers.push_back({Kind(Field(blockers[i], p, "kind"), Join(p, "kind")),
                              Polygon(Field(blockers[i], p, "shape"), Join(p, "shape"))});
    }

    const Json& borders = Array(Field(root, "", "countryBorders"), "countryBorders");
    for (std::size_t i = 0; i < borders.size(); ++i) {
        const std::string p = Index("countryBorders", i);
        const std::vector<int> pair = IntList(Field(borders[i], p, "countries"), Join(p, "countries"));
        if (pair.size() != 2) Refuse(Join(p, "countries"), "expected two country ids");
        MapBorder border{pair[0], pair[1], {}};
        const Json& points = Array(Field(borders[i], p, "points"), Join(p, "points"));
        for (std::size_t k = 0; k < points.size(); ++k) border.Points.push_back(Point(points[k], Index(Join(p, "points"), k)));
        m.CountryBorders.push_back(std::move(border));
    }

    const Json& regions = Array(Field(root, "", "regions"), "regions");
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const std::string p = Index("regions", i);
        const Json& r = regions[i];
        m.Regions.push_back({Int(Field(r, p, "id"), Join(p, "id")), String(Field(r, p, "name"), Join(p, "name")),
                             Int(Field(r, p, "keysToUnlock"), Join(p, "keysToUnlock")),
                             Point(Field(r, p, "unlockButton"), Join(p, "unlockButton")),
                             IntList(Field(r, p, "countries"), Join(p, "countries"))});
    }
    const Json& countries = Array(Field(root, "", "countries"), "countries");
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const std::string p = Index("countries", i);
        const Json& c = countries[i];
        m.Countries.push_back({Int(Field(c, p, "id"), Join(p, "id")), String(Field(c, p, "name"), Join(p, "name")),
                               Int(Field(c, p, "region"), Join(p, "region")),
                               Int(Field(c, p, "colorKey"), Join(p, "colorKey")),
                               IntList(Field(c, p, "areas"), Join(p, "areas"))});
    }
    const Json& areas = Array(Field(root, "", "areas"), "areas");
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string p = Index("areas", i);
        const Json& a = areas[i];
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
        m.Areas.push_back(std::move(area));
    }
    const Json& cities = Array(Field(root, "", "cities"), "cities");
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const std::string p = Index("cities", i);
        const Json& c = cities[i];
        m.Cities.push_back({Int(Field(c, p, "id"), Join(p, "id")), String(Field(c, p, "name"), Join(p, "name")),
                            Int(Field(c, p, "area"), Join(p, "area")),
                            Point(Field(c, p, "position"), Join(p, "position")),
                            Int(Field(c, p, "setColor"), Join(p, "setColor")),
                            Int(Field(c, p, "spriteSetNum"), Join(p, "spriteSetNum"))});
    }
    return m;
}

// References are checked against the file's own entries, so messages can name the entry as it is written.
void CheckReferences(const ContinentMap& m) {
    CheckIds(m.Regions, "regions");
    CheckIds(m.Countries, "countries");
    CheckIds(m.Areas, "areas");
    CheckIds(m.Cities, "cities");
    const int regions = static_cast<int>(m.Regions.size());
    const int countries = static_cast<int>(m.Countries.size());
    const int areas = static_cast<int>(m.Areas.size());
    const int cities = static_cast<int>(m.Cities.size());
    CheckReference(m.StartArea, areas, "startArea", "area");
    for (std::size_t i = 0; i < m.CountryBorders.size(); ++i) {
        const std::string p = Join(Index("countryBorders", i), "countries");
        CheckReference(m.CountryBorders[i].CountryA, countries, Index(p, 0), "country");
        CheckReference(m.CountryBorders[i].CountryB, countries, Index(p, 1), "country");
    }
    for (std::size_t i = 0; i < m.Regions.size(); ++i) {
        const std::string p = Join(Index("regions", i), "countries");
        for (std::size_t k = 0; k < m.Regions[i].Countries.size(); ++k)
            CheckReference(m.Regions[i].Countries[k], countries, Index(p, k), "country");
    }
    for (std::size_t i = 0; i < m.Countries.size(); ++i) {
        const std::string p = Index("countries", i);
        CheckReference(m.Countries[i].Region, regions, Join(p, "region"), "region");
        for (std::size_t k = 0; k < m.Countries[i].Areas.size(); ++k)
            CheckReference(m.Countries[i].Areas[k], areas, Index(Join(p, "areas"), k), "area");
    }
    for (std::size_t i = 0; i < m.Areas.size(); ++i) {
        const std::string p = Index("areas", i);
        CheckReference(m.Areas[i].Country, countries, Join(p, "country"), "country");
        for (std::size_t k = 0; k < m.Areas[i].Neighbours.size(); ++k)
            CheckReference(m.Areas[i].Neighbours[k], areas, Index(Join(p, "neighbours"), k), "area");
        for (std::size_t k = 0; k < m.Areas[i].Cities.size(); ++k)
            CheckReference(m.Areas[i].Cities[k], cities, Index(Join(p, "cities"), k), "city");
    }
    for (std::size_t i = 0; i < m.Cities.size(); ++i) {
        CheckReference(m.Cities[i].Area, areas, Join(Index("cities", i), "area"), "area");
    }
    // A city that no area holds could never be reached by a road, whatever area it claims.
    std::vector<MapRect> boxes;
    boxes.reserve(m.Areas.size());
    for (const MapArea& a : m.Areas) boxes.push_back(MapGeometry::Bounds(a.Shape));
    for (std::size_t i = 0; i < m.Cities.size(); ++i) {
        const MapPoint p = m.Cities[i].Position;
        bool held = false;
        for (std::size_t a = 0; a < m.Areas.size() && !held; ++a)
            held = MapGeometry::RectContains(boxes[a], p) && MapGeometry::Contains(m.Areas[a].Shape, p);
        if (!held)
            Refuse(Index("cities", i), fmt::format("city {} at ({}, {}) is outside every area", m.Cities[i].Id, p.X, p.Y));
    }
}

std::optional<ContinentMap> Fail(const std::string& message, std::string* error) {
    engine::Log::Error(kLog, message);
    if (error) *error = message;
    return std::nullopt;
}

} // namespace

std::optional<ContinentMap> ContinentMapLoader::LoadText(std::string_view text, const std::string& sourceName,
                                                         std::string* error) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        return Fail(fmt::format("{}: not valid JSON (byte {}: {})", sourceName, e.byte, e.what()), error);
    }
    ContinentMap map;
    try {
        map = Read(root);
        CheckReferences(map);
    } catch (const Refusal& refusal) {
        return Fail(sourceName + ": " + refusal.Message, error);
    }
    SortById(map.Regions);
    SortById(map.Countries);
    SortById(map.Areas);
    SortById(map.Cities);
    const std::vector<std::string> problems = ContinentMapValidator().Validate(map);
    if (!problems.empty()) {
        std::string message;
        for (const std::string& problem : problems) message += (message.empty() ? "" : "\n") + sourceName + ": " + problem;
        return Fail(message, error);
    }
    return map;
}

std::optional<ContinentMap> ContinentMapLoader::LoadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path.generic_string() + ": cannot be opened", error);
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path.generic_string(), error);
}

ContinentMapLoader::FolderResult ContinentMapLoader::LoadFolder(const std::filesystem::path& folder) {
    FolderResult result;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) {
        result.Errors.push_back(folder.generic_string() + ": cannot be read (" + ec.message() + ")");
        engine::Log::Error(kLog, result.Errors.back());
        return result;
    }
    std::sort(files.begin(), files.end());
    std::map<int, std::string> idOwners;
    for (const std::filesystem::path& file : files) {
        std::string error;
        std::optional<ContinentMap> map = LoadFile(file, &error);
        if (!map) {
            result.Errors.push_back(error);
            continue;
        }
        const auto [owner, isNew] = idOwners.emplace(map->Id, file.filename().generic_string());
        if (!isNew) {
            Fail(fmt::format("{}: id: continent id {} is already taken by {}", file.generic_string(), map->Id,
                             owner->second),
                 &error);
            result.Errors.push_back(error);
            continue;
        }
        result.Maps.push_back(std::move(*map));
    }
    SortById(result.Maps);
    return result;
}

} // namespace game
