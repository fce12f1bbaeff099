#pragma once
// The looks the player can own (assets/config/SkinsConfig.json): city skins, car skins and colour
// schemes, keyed by the shop's skin ids that MData stores as the current ones.
#include "game/app/CarSkin.h"
#include "game/app/CitySkin.h"
#include "game/app/ColorSet.h"
#include "game/app/ConfigMapEntry.h"
#include "game/app/SkinType.h"

namespace game {

struct SkinsConfig {
    ConfigMap<CitiesSkinId, CitySkin> CitiesSkins;
    ConfigMap<CarsSkinId, CarSkin> CarsSkins;
    ConfigMap<ColorSchemeId, ColorSet> ColorSchemes;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("CitiesSkins", CitiesSkins);
        v("CarsSkins", CarsSkins);
        v("ColorSchemes", ColorSchemes);
    }
};

} // namespace game
