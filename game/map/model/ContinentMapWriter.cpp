/*
 * Builds an ordered JSON tree from a map and prints it by its own layout rules instead of
 * nlohmann's indentation. ToText fills the tree, passing coordinates through Coord, and Write
 * walks it recursively, asking IsFlat and IsOneLineObject what stays on one line. WriteFile puts
 * that text in a temporary file beside the target and renames it into place. The order of the
 * assignments in ToText is the order of the keys in the file, so moving one changes the output.
 */
#include "game/map/model/ContinentMapWriter.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"ContinentMapWriter"};

using Json = nlohmann::ordered_json;

// Rounded in double, so the text shows 15.429 and not the float's 15.428999900817871.
double Coord(float value) {
    return std::round(double(value) * 1000.0) / 1000.0;
}

Json Point(MapPoint p) {
    return Json::array({Coord(p.X), Coord(p.Y)});
}

Json Points(const std::vector<MapPoint>& points) {
    Json list = Json::array();
    for (const MapPoint& p : points) list.push_back(Point(p));
    return list;
}

// Scalars, points and lists of those stay on one line; objects of such values too.
bool IsFlat(const Json& v) {
    if (v.is_array()) {
        // The size limit of 2 admits points such as [1.5,2] but no longer inner lists, and an
        // object as element makes the list not flat. An empty array passes the loop and counts as
        // flat, so it prints as [].
        for (const Json& e : v) {
            if (!e.is_primitive() && !(e.is_array() && e.size() <= 2 && IsFlat(e))) return false;
        }
        return true;
    }
    return v.is_primitive();
}

// True when the values are scalars or flat arrays of at most 8 entries. A border with 8 points
// fits on one line; with 9 it opens up, though the point list itself stays on one. A nested object
// also fails, so the camera opens up while its bounds do not.
bool IsOneLineObject(const Json& v) {
    if (!v.is_object()) return false;
    for (const auto& [key, value] : v.items()) {
        if (!IsFlat(value) || (value.is_array() && value.size() > 8)) return false;
    }
    return true;
}

// Appends v to out. The caller has already written whatever stands before v on its line, so only
// inner lines and the closing bracket are indented here: at depth 1 the entries get 4 spaces and
// the bracket 2.
void Write(const Json& v, int depth, std::string& out) {
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string outer(static_cast<std::size_t>(depth) * 2, ' ');
    if (v.is_object() && !IsOneLineObject(v)) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) out += ",\n";
            first = false;
            out += inner + Json(key).dump() + ": ";
            Write(value, depth + 1, out);
        }
        out += "\n" + outer + "}";
    } else if (v.is_object()) {
        out += "{";
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) out += ", ";
            first = false;
            out += Json(key).dump() + ": " + value.dump();
        }
        out += "}";
    } else if (v.is_array() && !IsFlat(v) && !v.empty()) {
        out += "[\n";
        for (std::size_t i = 0; i < v.size(); ++i) {
            out += inner;
            Write(v[i], depth + 1, out);
            out += i + 1 < v.size() ? ",\n" : "\n";
        }
        out += outer + "]";
    } else {
        out += v.dump();
    }
}

} // namespace

// Does the arithmetic of Coord but goes back to float: 1.23456 becomes the float nearest 1.235,
// and Coord later prints 1.235 from it. The two formulas have to change together, or a map rounded
// beforehand would differ from its file.
float ContinentMapWriter::Round(float value) {
    return static_cast<float>(std::round(double(value) * 1000.0) / 1000.0);
}

// Writes the frame by hand and only the entries through nlohmann. The separator goes before an
// entry, so the last one has no trailing comma and an empty index still gives valid JSON.
std::string ContinentMapWriter::IndexToText(const ContinentIndex& index) {
    std::string out = "{\n  \"continents\": [";
    for (std::size_t i = 0; i < index.Entries.size(); ++i) {
        const Json entry{{"id", index.Entries[i].Id}, {"file", index.Entries[i].File}};
        out += (i == 0 ? "\n    " : ",\n    ") + entry.dump(-1, ' ', false);
    }
    out += "\n  ]\n}\n";
    return out;
}

std::string ContinentMapWriter::ToText(const ContinentMap& map) {
    Json root;
    root["format"] = ContinentMap::kFormatVersion;
    root["id"] = map.Id;
    root["name"] = map.Name;
    root["localizedNameKey"] = map.LocalizedNameKey;
    root["comingSoon"] = map.ComingSoon;
    root["objectsScale"] = Coord(map.ObjectsScale);
    root["startArea"] = map.StartArea;
    const MapCamera& c = map.Camera;
    root["camera"] = {
        {"bounds", {{"x", Coord(c.Bounds.X)}, {"y", Coord(c.Bounds.Y)}, {"width", Coord(c.Bounds.Width)},
                    {"height", Coord(c.Bounds.Height)}}},
        {"minZoom", Coord(c.MinZoom)},
        {"maxZoom", Coord(c.MaxZoom)},
        {"defaultZoom", Coord(c.DefaultZoom)},
        {"selectionCentre", Point(c.SelectionCentre)},
        {"selectionZoom", Coord(c.SelectionZoom)}};
    root["counts"] = {{"regions", map.Counts.Regions},
                      {"countries", map.Counts.Countries},
                      {"areas", map.Counts.Areas},
                      {"cities", map.Counts.Cities}};
    Json radii = Json::array();
    for (float r : map.ClickRadiusByGrade) radii.push_back(Coord(r));
    root["cityClickRadiusByGrade"] = radii;
    if (map.Generator.Present)
        root["generator"] = {{"seed", map.Generator.Seed}, {"cities", map.Generator.TargetCities}};
    root["coast"] = Points(map.Coast);
    // Made an array before the loop, so a map without blockers writes [] instead of lacking the
    // key. The lists below do the same.
    root["blockers"] = Json::array();
    for (const MapBlocker& b : map.Blockers)
        root["blockers"].push_back({{"kind", ToString(b.Kind)}, {"shape", Points(b.Shape)}});
    root["countryBorders"] = Json::array();
    for (const MapBorder& b : map.CountryBorders)
        root["countryBorders"].push_back(
            {{"countries", Json::array({b.CountryA, b.CountryB})}, {"points", Points(b.Points)}});
    root["regions"] = Json::array();
    for (const MapRegion& r : map.Regions)
        root["regions"].push_back({{"id", r.Id},
                                   {"name", r.Name},
                                   {"keysToUnlock", r.KeysToUnlock},
                                   {"unlockButton", Point(r.UnlockButton)},
                                   {"countries", r.Countries}});
    root["countries"] = Json::array();
    for (const MapCountry& c2 : map.Countries)
        root["countries"].push_back({{"id", c2.Id},
                                     {"name", c2.Name},
                                     {"region", c2.Region},
                                     {"colorKey", c2.ColorKey},
                                     {"areas", c2.Areas}});
    root["areas"] = Json::array();
    for (const MapArea& a : map.Areas) {
        // Decor entries are objects, so a single one makes this list not flat and spreads the area
        // over several lines.
        Json decor = Json::array();
        for (const MapDecor& d : a.Decor) decor.push_back({{"kind", d.Kind}, {"position", Point(d.Position)}});
        root["areas"].push_back({{"id", a.Id},
                                 {"name", a.Name},
                                 {"country", a.Country},
                                 {"unlockButton", Point(a.UnlockButton)},
                                 {"neighbours", a.Neighbours},
                                 {"cities", a.Cities},
                                 {"decor", decor},
                                 {"shape", Points(a.Shape)}});
    }
    root["cities"] = Json::array();
    for (const MapCity& city : map.Cities)
        root["cities"].push_back({{"id", city.Id},
                                  {"name", city.Name},
                                  {"area", city.Area},
                                  {"position", Point(city.Position)},
                                  {"setColor", city.SetColor},
                                  {"spriteSetNum", city.SpriteSetNum}});
    std::string out;
    Write(root, 0, out);
    out += "\n";
    return out;
}

bool ContinentMapWriter::WriteFile(const ContinentMap& map, const std::filesystem::path& path) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // Binary mode stops Windows from turning \n into \r\n, so the file holds exactly the bytes
        // of ToText.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << ToText(map);
        // Flushed before the check, so that a write error held back by buffering shows up. A
        // failed open also sets the stream state and ends in the same branch.
        file.flush();
        if (!file) {
            engine::Log::Error(kLog, temporary.generic_string() + ": cannot be written");
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream, which Windows needs before a rename. The rename
    // replaces an existing file, so a failure while writing the text leaves the old map untouched
    // at path.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        engine::Log::Error(kLog, path.generic_string() + ": cannot be replaced (" + ec.message() + ")");
        return false;
    }
    return true;
}

} // namespace game
