#pragma once
// Checks that a continent map can be played: the rules the map components and the unlock rules take for
// granted but never check themselves (ids that index the save record, symmetric neighbour links, a start
// area from which every area can be reached, cities inside their areas and apart from each other, keys
// that can be earned in region id order). It only reads the map. The loader runs it on every file; the generator runs it
// on everything it writes. A problem is reported as "<entry>: <what is wrong>", e.g.
// "areas[4].neighbours[1]: area 7 does not list area 4 back".
#include "game/map/model/ContinentMap.h"

#include <string>
#include <vector>

namespace game {

class ContinentMapValidator {
public:
    // 1 world unit at objects scale 1: two city circles of the largest grade just stay apart.
    static constexpr float kDefaultMinCityDistance = 1.0f;

    explicit ContinentMapValidator(float minCityDistance = kDefaultMinCityDistance);

    // Every problem found, in a stable order; empty when the map is sound.
    std::vector<std::string> Validate(const ContinentMap& map) const;

private:
    float _minCityDistance;
};

} // namespace game
