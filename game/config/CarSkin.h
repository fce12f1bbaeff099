#pragma once
// A look of the cars: one sprite for every set colour, or one per colour. A colour the skin does not
// have logs an error and answers "" (no sprite).
#include "game/config/ConfigMapEntry.h"
#include "game/config/SkinType.h"

#include <string>

namespace game {

struct CarSprites {
    std::string Default;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Default", Default);
    }
};

class CarSkin {
public:
    bool OneForAllColors = false;
    CarSprites OneForAllSprite;
    ConfigMap<SpriteSetColor, CarSprites> ColoredSprites;

    std::string GetColorSetCarSprite(SpriteSetColor setColor) const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("OneForAllColors", OneForAllColors);
        v("OneForAllSprite", OneForAllSprite);
        v("ColoredSprites", ColoredSprites);
    }
};

} // namespace game
