#pragma once
// Turns a ContinentMap into the text of a continent map file, in the one layout the loader reads.
// The text is a pure function of the map: fields in a fixed order, coordinates rounded to 1/1000 of a
// world unit, one entry per line, so generated files compare byte for byte and diff well.
// It does not validate; run ContinentMapValidator first.
#include "game/map/model/ContinentMap.h"

#include <filesystem>
#include <string>

namespace game {

class ContinentMapWriter {
public:
    static std::string ToText(const ContinentMap& map);
    // The text of the folder's index, one continent per line.
    static std::string IndexToText(const ContinentIndex& index);
    // Writes through a temporary file and a rename; false (with a logged error) when that fails.
    static bool WriteFile(const ContinentMap& map, const std::filesystem::path& path);
    // The rounding every written coordinate gets; the generator applies it before validating.
    static float Round(float value);
};

} // namespace game
