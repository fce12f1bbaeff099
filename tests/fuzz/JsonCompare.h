#pragma once
// The fuzz checks' own reading of an input, apart from the game's readers: a parse that leaves
// text nested deeper than the game's limit alone, and a comparison of what a file held with what
// a reader kept of it ("no silent loss").
#include "engine/prefs/JsonText.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::fuzz {

struct ReferenceJson {
    bool Valid = false;   // well-formed JSON (UTF-8 checked)
    bool TooDeep = false; // nests deeper than kCheckedDepth: not parsed, and expected to be refused
    nlohmann::json Value;
};

// The game's own limit on nesting, far deeper than anything it writes or ships.
constexpr int kCheckedDepth = engine::JsonText::kMaxDepth;

ReferenceJson ParseReference(std::string_view text);

// A leaf the reader may change without it being a loss (a migration or repair of the format):
// path as "CitiesData[3].ConnectedCities[0]", the file's value and what the reader kept.
using LeafExcuse = std::function<bool(const std::string& path, const nlohmann::json& stored, const nlohmann::json* kept)>;

// Whether a member of an object that kept has no member of that name is lost: a reader that skips
// what its record does not name (a member another build of the game wrote) keeps nothing of it.
enum class UnknownMembers { Lost, Skipped };

// The paths of every leaf (number, string, bool, null) of stored that kept does not hold with the
// same value: missing in kept, or different. Numbers are equal when equal as doubles or as floats
// (float fields keep the float nearest the text). Lists in kept may be longer than stored.
std::vector<std::string> LostLeaves(const nlohmann::json& stored, const nlohmann::json& kept, const LeafExcuse& excuse = {},
                                    UnknownMembers unknown = UnknownMembers::Lost);

// "a, b, c (and 12 more)": a short list for a report line.
std::string ShortList(const std::vector<std::string>& items, size_t shown = 5);

} // namespace game::fuzz
