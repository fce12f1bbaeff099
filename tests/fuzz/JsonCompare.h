#pragma once
// The fuzz checks' own reading of an input, apart from the game's readers: a parse that cannot
// overflow the stack however deep the text nests, and a comparison of what a file held with what
// a reader kept of it ("no silent loss").
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game::fuzz {

struct ReferenceJson {
    bool Valid = false;   // well-formed JSON (UTF-8 checked), at any depth
    bool TooDeep = false; // nests deeper than kCheckedDepth: Value holds only the levels above
    nlohmann::json Value;
};

// Deeper than anything the game writes or ships by far; deeper input is expected to be refused.
constexpr int kCheckedDepth = 64;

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
