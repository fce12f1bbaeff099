#pragma once
// Reads continent map files (assets/continents/*.json) into ContinentMap through the game's one text-file
// reader, its one depth-limited JSON parse and its JSON field reader, and refuses any file that is not
// exactly right: a missing field, a wrong type, text that is not JSON (or holds a number no double
// holds), an id that is duplicate or out of range, or anything ContinentMapValidator finds. Each problem
// is one line "<file>: <entry>: <what>", e.g. "assets/continents/a.json: areas[12].cities[3]: city id 57
// is out of range (0..41)", and is logged as an error. A refused file yields no map at all, never a
// half-read one; nothing here throws. The loader only reads: every rule is the validator's, so a map is
// checked once and handed on as a ValidContinentMap whose lists are indexed by id.
#include "game/map/model/ContinentMap.h"
#include "game/map/model/ContinentMapValidator.h"
#include "game/map/model/ValidContinentMap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ContinentMapLoader {
public:
    // The list of the continents the game ships (written by the generator beside the maps), so a file
    // that has gone missing is named instead of silently absent.
    static constexpr const char* kIndexFile = "index.json";
    struct FolderResult {
        std::vector<ValidContinentMap> Maps;  // sorted by continent id
        std::vector<std::string> Errors;      // one entry per refused or missing file (its problem lines)
    };

    static std::optional<ValidContinentMap> LoadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                     const ContinentMapValidator& validator = ContinentMapValidator());

    // sourceName stands for the file in messages.
    static std::optional<ValidContinentMap> LoadText(std::string_view text, const std::string& sourceName,
                                                     std::string* error = nullptr,
                                                     const ContinentMapValidator& validator = ContinentMapValidator());

    static std::optional<ContinentIndex> LoadIndex(const std::filesystem::path& path, std::string* error = nullptr);

    // Every *.json map of the folder, in name order. A bad file, or one whose continent id an earlier file
    // already took, is skipped with its error; the others still load. Each continent of the folder's
    // index whose file is not there is an error of its own; an unreadable index is one too.
    static FolderResult LoadFolder(const std::filesystem::path& folder,
                                   const ContinentMapValidator& validator = ContinentMapValidator());
};

} // namespace game
