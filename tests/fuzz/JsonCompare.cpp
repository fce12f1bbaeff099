/*
 * Finds what a reader lost of a JSON text and reports it by path. ParseReference measures the
 * nesting before it parses, so the recursive Walk can be given a value of bounded depth.
 * LostLeaves starts Walk on the stored and the kept value, and ShortList turns the collected paths
 * into one line.
 */
#include "tests/fuzz/JsonCompare.h"

#include <algorithm>
#include <cmath>

namespace game::fuzz {
namespace {

bool SameNumber(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number_integer() && b.is_number_integer()) {
        // As int64_t, 18446744073709551615 would wrap to -1 and match a stored -1; the printed
        // digits keep the two apart.
        if (a.is_number_unsigned() || b.is_number_unsigned()) return a.dump() == b.dump();
        return a.get<int64_t>() == b.get<int64_t>();
    }
    const double x = a.get<double>();
    const double y = b.get<double>();
    // A 0.1 kept in a float field comes back as 0.10000000149011612: unequal as doubles, equal
    // once both are narrowed.
    return x == y || static_cast<float>(x) == static_cast<float>(y);
}

bool SameLeaf(const nlohmann::json& stored, const nlohmann::json& kept) {
    if (stored.is_number() && kept.is_number()) return SameNumber(stored, kept);
    // A bool field written as 0/1 by an older writer reads as the bool.
    if (stored.is_number_integer() && kept.is_boolean()) return (stored.get<int64_t>() != 0) == kept.get<bool>();
    return stored == kept;
}

// Follows stored alone, so extra members or elements in kept go unnoticed. A null kept means the
// reader has no counterpart; the walk still goes on, so that each leaf below is excused or
// reported by its own path.
void Walk(const nlohmann::json& stored, const nlohmann::json* kept, const std::string& path, const LeafExcuse& excuse,
          UnknownMembers unknown, std::vector<std::string>& lost) {
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            const nlohmann::json* child = nullptr;
            if (kept != nullptr && kept->is_object()) {
                // Skipping needs kept to be an object without the key. When kept is a number, say,
                // the members count as lost whatever unknown says.
                if (auto it = kept->find(key); it != kept->end()) child = &*it;
                else if (unknown == UnknownMembers::Skipped) continue;
            }
            Walk(value, child, path.empty() ? key : path + "." + key, excuse, unknown, lost);
        }
        return;
    }
    if (stored.is_array()) {
        for (size_t i = 0; i < stored.size(); ++i) {
            const nlohmann::json* child = kept != nullptr && kept->is_array() && i < kept->size() ? &(*kept)[i] : nullptr;
            Walk(stored[i], child, path + "[" + std::to_string(i) + "]", excuse, unknown, lost);
        }
        return;
    }
    if (kept != nullptr && SameLeaf(stored, *kept)) return;
    if (excuse && excuse(path, stored, kept)) return;
    lost.push_back(path);
}

} // namespace

// The deepest nesting of the text, strings skipped: a quick look that spares parsing a hostile file.
int MaxDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

ReferenceJson ParseReference(std::string_view text) {
    ReferenceJson result;
    // Deeper text is not parsed at all: the library's parse is safe, but a walk over its result would recurse.
    if (MaxDepth(text) > kCheckedDepth) {
        result.TooDeep = true;
        return result;
    }
    result.Value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    result.Valid = !result.Value.is_discarded();
    // A failed parse gives a discarded value instead of throwing; callers get a plain null in its
    // place.
    if (!result.Valid) result.Value = nullptr;
    return result;
}

std::vector<std::string> LostLeaves(const nlohmann::json& stored, const nlohmann::json& kept, const LeafExcuse& excuse,
                                    UnknownMembers unknown) {
    std::vector<std::string> lost;
    // The root's path is empty, so a lone number that differs is reported as an empty string.
    Walk(stored, &kept, "", excuse, unknown, lost);
    return lost;
}

std::string ShortList(const std::vector<std::string>& items, size_t shown) {
    std::string text;
    for (size_t i = 0; i < items.size() && i < shown; ++i) {
        if (i > 0) text += ", ";
        // An item of 81 bytes becomes its first 77 plus the dots, 80 in all.
        text += items[i].size() > 80 ? items[i].substr(0, 77) + "..." : items[i];
    }
    if (items.size() > shown) text += " (and " + std::to_string(items.size() - shown) + " more)";
    return text;
}

} // namespace game::fuzz
