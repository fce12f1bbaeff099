/*
 * Reads the manifest JSON into a list of entries, each a file name plus the settings for one
 * continent. Opening, parsing and shape checks come first, then the entries are checked and
 * converted in list order. The first problem ends the load through one shared failure path, so a
 * caller gets either the full list or nothing.
 */
#include "tools/continentgen/ContinentManifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace game {

std::optional<ContinentManifest> ContinentManifest::Load(const std::filesystem::path& path, std::string* error) {
    const std::string name = path.generic_string();
    const auto fail = [&](const std::string& what) -> std::optional<ContinentManifest> {
        if (error) *error = name + ": " + what;
        return std::nullopt;
    };
    std::ifstream in(path);
    if (!in) return fail("cannot be opened");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        return fail(fmt::format("not valid JSON ({})", e.what()));
    }
    // The contains test has to come before root["continents"], because indexing a non-const object
    // with an absent key would insert a null there.
    if (!root.is_object() || !root.contains("continents") || !root["continents"].is_array())
        return fail("continents: missing array");
    ContinentManifest manifest;
    std::set<std::string> files;
    std::set<int> ids;
    const nlohmann::json& list = root["continents"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        const std::string at = fmt::format("continents[{}]", i);
        // The order within this chain matters: e is const, and reading an absent key from a const
        // object is undefined, so contains guards each lookup. A seed of -1 fails
        // is_number_unsigned.
        const bool sound = e.is_object() && e.contains("file") && e["file"].is_string() && e.contains("id") &&
                           e["id"].is_number_integer() && e.contains("seed") && e["seed"].is_number_unsigned() &&
                           e.contains("cities") && e["cities"].is_number_integer() && e.contains("origin") &&
                           e["origin"].is_array() && e["origin"].size() == 2 && e["origin"][0].is_number() &&
                           e["origin"][1].is_number() && e.contains("comingSoon") && e["comingSoon"].is_boolean();
        if (!sound) return fail(at + ": needs file, id, seed, cities, origin [x, y] and comingSoon of the right types");
        Entry entry;
        entry.File = e["file"].get<std::string>();
        entry.Settings.Id = e["id"].get<int>();
        entry.Settings.Seed = e["seed"].get<std::uint64_t>();
        entry.Settings.Cities = e["cities"].get<int>();
        entry.Settings.Origin = {e["origin"][0].get<float>(), e["origin"][1].get<float>()};
        entry.Settings.ComingSoon = e["comingSoon"].get<bool>();
        // insert reports false in .second for a name already seen, so the error points at the
        // later of the two entries.
        if (!files.insert(entry.File).second) return fail(at + ".file: " + entry.File + " is listed twice");
        if (!ids.insert(entry.Settings.Id).second) return fail(fmt::format("{}.id: {} is listed twice", at, entry.Settings.Id));
        manifest.Entries.push_back(std::move(entry));
    }
    return manifest;
}

} // namespace game
