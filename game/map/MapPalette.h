#pragma once
// The colours the scene builder gives a new map: each country's fill and outline by its colour key
// (1..7), the borders, water, cover and city colours. They are the first look only: once the map
// systems run, the colour scheme of the skins configuration recolours everything from its own values.
#include "engine/math/Color.h"

#include <array>

namespace game {

struct CountryPaint {
    engine::Color Fill;
    engine::Color Outline;
};

struct MapPalette {
    // Index = colour key (ColorLightGreen 1 .. ColorGrayishBlue 7); 0 serves keys out of range.
    std::array<CountryPaint, 8> Countries{};
    engine::Color CountryBorder;
    engine::Color Water;
    engine::Color Lake;
    engine::Color Mountain;
    engine::Color Cover;          // the inactive continent's flat cover
    engine::Color ProgressFill;
    engine::Color CityCircle;
    engine::Color CityName;
    engine::Color NamePlate;
    engine::Color Selection;
    engine::Color ButtonEnough;
    engine::Color ButtonNotEnough;
    engine::Color Lock;
    engine::Color KeyButton;      // a region's key button, apart from the green price buttons
    engine::Color Road;           // the lanes of a road of grade 1
    std::array<engine::Color, 5> CitySets{}; // by SpriteSetColor: Blue, Green, Pink, Purple, Orange

    const CountryPaint& Country(int colorKey) const {
        return Countries[colorKey >= 1 && colorKey <= 7 ? colorKey : 0];
    }
    static MapPalette Default();
};

} // namespace game
