/*
 * Finds a city's sprite name in two steps: first the list of variations, shared or by colour, then
 * the grade within the chosen variation.
 */
#include "game/config/CitySkin.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"CitySkin"};
} // namespace


std::string CitySkin::GetCityGradeSprite(SpriteSetColor setColor, int variationNum, int grade) const {
    // Points into this skin without copying. The shared set is never null, so the error below
    // concerns only the colour lookup.
    const CityColoredSpriteSet* set = OneForAllColors ? &OneForAllSpriteSet : FindConfigEntry(ColoredSpriteSets, setColor);
    if (set == nullptr) {
        engine::Log::Error(kLog, fmt::format("no sprite set for colour {}", static_cast<int>(setColor)));
        return {};
    }
    // Negative numbers are ruled out before the cast to size_t, which would turn -1 into a huge
    // index.
    if (variationNum < 0 || variationNum >= static_cast<int>(set->SpritesVariations.size())) {
        engine::Log::Error(kLog, fmt::format("no sprite variation {} (the set has {})", variationNum,
                                       set->SpritesVariations.size()));
        return {};
    }
    const CitySprites& sprites = set->SpritesVariations[static_cast<size_t>(variationNum)];
    // Grades outside 0 to 4 take the nearest end: 7 becomes 4, which tries Grade5, then Grade4,
    // then Grade3.
    switch (std::clamp(grade, 0, 4)) {
    case 0: return sprites.Grade1;
    case 1: return sprites.Grade2;
    case 2: return sprites.Grade3;
    case 3: return !sprites.Grade4.empty() ? sprites.Grade4 : sprites.Grade3;
    default:
        if (!sprites.Grade5.empty()) return sprites.Grade5;
        return !sprites.Grade4.empty() ? sprites.Grade4 : sprites.Grade3;
    }
}

} // namespace game
