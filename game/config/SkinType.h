#pragma once
// The ids and colours of looks: skin kinds, the skin ids of cities, cars and colour schemes (the
// shop's item numbers), a city's sprite-set colour and a country's colour. Stored as these integers.
namespace game {

enum class SkinType { Cities = 1, Cars = 2, ColorScheme = 3 };

enum class CitiesSkinId { CitySkinDefault = 1000, CitySkinRainbow = 1001, CitySkinGold = 1002, CitySkinDailyReward = 1003 };

enum class CarsSkinId { CarSkinDefault = 1100, CarSkinLuxury = 1101, CarSkinSport = 1102, CarSkinDailyReward = 1103 };

enum class ColorSchemeId { ColorSchemeDefault = 1200, ColorSchemeDark = 1201, ColorSchemeDailyReward = 1202 };

enum class SpriteSetColor { Blue = 0, Green = 1, Pink = 2, Purple = 3, Orange = 4 };

enum class CountryColors {
    ColorLightGreen = 1,
    ColorBlue = 2,
    ColorLightOrange = 3,
    ColorPink = 4,
    ColorOrange = 5,
    ColorLightBlue = 6,
    ColorGrayishBlue = 7,
};

} // namespace game
