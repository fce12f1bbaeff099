#pragma once
// Reads continent map files (assets/continents/*.json) into ContinentMap and refuses any file that is not
// exactly right: a missing field, a wrong type, a duplicate or out-of-range id, a reference to nothing,
// a city outside every area, or anything ContinentMapValidator finds. Each problem is one line
// "<file>: <entry>: <what>", e.g. "assets/continents/a.json: areas[12].cities[3]: city id 57 is out of
// range (0..41)", and is logged as an error. A refused file yields no map at all, never a half-read one;
// nothing here throws. The returned map's lists are indexed by id.
#include "game/map/model/ContinentMap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ContinentMapLoader {
public:
    struct FolderResult {
        std::vector<ContinentMap> Maps;   // sorted by continent id
        std::vector<std::string> Errors;  // one entry per refused file (its problem lines)
    };

    static std::optional<ContinentMap> LoadFile(const std::filesystem::path& path, std::string* error = nullptr);

    // sourceName stands for the file in messages.
    static std::optional<ContinentMap> LoadText(std::string_view text, const std::string& sourceName,
                                                std::string* error = nullptr);

    // Every *.json file of the folder, in name order. A bad file, or one whose continent id an earlier
    // file already took, is skipped with its error; the others still load.
    static FolderResult LoadFolder(const std::filesystem::path& folder);
};

} // namespace game
