#pragma once
// The looks the player can own (assets/config/SkinsConfig.json): city skins, car skins and colour
// schemes, keyed by the shop's skin ids that MData stores as the current ones.
// The Find* lookups take the stored id as it is: an id without a look (a save from another version,
// a hand-edited file) logs an error naming it and answers nullptr, so the caller keeps its own look.
#include "game/config/CarSkin.h"
#include "game/config/CitySkin.h"
#include "game/config/ColorSet.h"
#include "game/config/ConfigMapEntry.h"
#include "game/config/SkinType.h"

namespace game {

struct SkinsConfig {
    ConfigMap<CitiesSkinId, CitySkin> CitiesSkins;
    ConfigMap<CarsSkinId, CarSkin> CarsSkins;
    ConfigMap<ColorSchemeId, ColorSet> ColorSchemes;

    const CitySkin* FindCitySkin(int skinId) const;
    const CarSkin* FindCarSkin(int skinId) const;
    const ColorSet* FindColorScheme(int schemeId) const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("CitiesSkins", CitiesSkins);
        v("CarsSkins", CarsSkins);
        v("ColorSchemes", ColorSchemes);
    }
};

} // namespace game
