#pragma once
// Checks that a continent map can be played: the rules the map components and the unlock rules take for
// granted but never check themselves (ids that index the save record, references that point at an entry,
// symmetric neighbour links, a start area from which every area can be reached, cities inside their areas
// and apart from each other, cities of one area that roads inside the area can join around the lakes and
// mountains, keys that can be earned in region id order, names that fit a name plate, and, when the city
// skins are known, a sprite variation for every city in every skin). It only reads the map, and it is the
// one place these rules are checked: the loader runs it on every file, the generator on everything it
// writes, and the scene builder takes only the ValidContinentMap it hands out. A problem is reported as
// "<entry>: <what is wrong>", e.g. "areas[4].neighbours[1]: area 7 does not list area 4 back".
#include "game/map/model/ContinentMap.h"
#include "game/map/model/ValidContinentMap.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ContinentMapValidator {
public:
    // 1 world unit at objects scale 1: two city circles of the largest grade just stay apart.
    static constexpr float kDefaultMinCityDistance = 1.0f;
    // Bytes of a name (UTF-8): the longest generated name is 16, and a plate of 24 letters already spans
    // four world units. Longer text would only cost a huge name texture.
    static constexpr std::size_t kMaxNameBytes = 24;
    static constexpr int kSetColorCount = 5;  // SpriteSetColor: Blue 0 .. Orange 4
    // Per sprite-set colour, the number of sprite variations that every city skin offers.
    using CityVariations = std::array<int, kSetColorCount>;

    explicit ContinentMapValidator(float minCityDistance = kDefaultMinCityDistance);

    // The same rules, and a city's SpriteSetNum must be below the count of its set colour.
    ContinentMapValidator WithCityVariations(const CityVariations& variations) const;

    // Every problem found, in a stable order; empty when the map is sound.
    std::vector<std::string> Validate(const ContinentMap& map) const;

    // The map, once it has no problem; otherwise nothing, with the problems in problems.
    std::optional<ValidContinentMap> Check(ContinentMap map, std::vector<std::string>* problems = nullptr) const;

private:
    float _minCityDistance;
    std::optional<CityVariations> _cityVariations;
};

} // namespace game
