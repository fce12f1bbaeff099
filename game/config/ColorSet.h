#pragma once
// A colour scheme of the map: the selection looks, the open areas by their country's colour, roads,
// borders, water and the locked looks. Defaults are the code's; a scheme's file sets the real ones.
#include "game/config/ConfigColor.h"
#include "game/config/ConfigMapEntry.h"
#include "game/config/SkinType.h"

namespace game {

struct CountrySpriteColors {
    ConfigColor StateColor{0.5f, 0.5f, 0.5f, 1.0f};
    ConfigColor BorderColor{0.5f, 0.5f, 0.5f, 1.0f};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("StateColor", StateColor);
        v("BorderColor", BorderColor);
    }
};

struct ColorSet {
    ConfigColor ContinentSelectionInactiveColor{0.0f, 0.0f, 0.0f, 0.0f};
    ConfigColor ContinentSelectionPreviewColor{0.0f, 0.0f, 0.0f, 0.0f};
    ConfigColor ContinentSelectionPreviewFillColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Qualified: inside the class the member's name hides the enumeration's.
    ConfigMap<game::CountryColors, CountrySpriteColors> CountryColors;
    ConfigColor RoadColor{1.0f, 1.0f, 1.0f, 1.0f};
    ConfigColor RoadBuildingColor{0.0f, 0.0f, 1.0f, 1.0f};
    ConfigColor RoadBuildingBlockedColor{1.0f, 0.0f, 0.0f, 1.0f};
    ConfigColor CountryBorderColor{0.5f, 0.5f, 0.5f, 1.0f};
    ConfigColor WaterColor{0.0f, 0.0f, 1.0f, 1.0f};
    ConfigColor LockedStateColor{0.5f, 0.5f, 0.5f, 1.0f};
    ConfigColor LockedStateBorderColor{0.5f, 0.5f, 0.5f, 1.0f};
    ConfigColor LockedRegionColor{0.5f, 0.5f, 0.5f, 1.0f};
    ConfigColor LockedRegionBorderColor{0.5f, 0.5f, 0.5f, 1.0f};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("ContinentSelectionInactiveColor", ContinentSelectionInactiveColor);
        v("ContinentSelectionPreviewColor", ContinentSelectionPreviewColor);
        v("ContinentSelectionPreviewFillColor", ContinentSelectionPreviewFillColor);
        v("CountryColors", CountryColors);
        v("RoadColor", RoadColor);
        v("RoadBuildingColor", RoadBuildingColor);
        v("RoadBuildingBlockedColor", RoadBuildingBlockedColor);
        v("CountryBorderColor", CountryBorderColor);
        v("WaterColor", WaterColor);
        v("LockedStateColor", LockedStateColor);
        v("LockedStateBorderColor", LockedStateBorderColor);
        v("LockedRegionColor", LockedRegionColor);
        v("LockedRegionBorderColor", LockedRegionBorderColor);
    }
};

} // namespace game
