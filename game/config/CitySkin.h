#pragma once
// A look of the cities: per sprite-set colour (or one set for all colours) a list of variations,
// each with the sprites of the grades. Sprites are named by the sprite the map's art code draws.
// GetCityGradeSprite(setColor, variationNum, grade) takes the grade counted from 0 (callers pass
// the city's grade minus 1) and falls back to the highest grade sprite that is set. A colour or a
// variation the skin does not have logs an error and answers "" (no sprite) instead of failing.
#include "game/config/ConfigMapEntry.h"
#include "game/config/SkinType.h"

#include <string>
#include <vector>

namespace game {

struct CitySprites {
    std::string Grade1;
    std::string Grade2;
    std::string Grade3;
    std::string Grade4; // may be empty
    std::string Grade5; // may be empty

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Grade1", Grade1);
        v("Grade2", Grade2);
        v("Grade3", Grade3);
        v("Grade4", Grade4);
        v("Grade5", Grade5);
    }
};

struct CityColoredSpriteSet {
    std::vector<CitySprites> SpritesVariations;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("SpritesVariations", SpritesVariations);
    }
};

class CitySkin {
public:
    bool OneForAllColors = false;
    CityColoredSpriteSet OneForAllSpriteSet;
    ConfigMap<SpriteSetColor, CityColoredSpriteSet> ColoredSpriteSets;

    std::string GetCityGradeSprite(SpriteSetColor setColor, int variationNum, int grade) const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("OneForAllColors", OneForAllColors);
        v("OneForAllSpriteSet", OneForAllSpriteSet);
        v("ColoredSpriteSets", ColoredSpriteSets);
    }
};

} // namespace game
