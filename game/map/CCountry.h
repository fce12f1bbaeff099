#pragma once
// The map component of a country: its id, the key of its colours in the colour scheme, its region and
// its areas. Scene data only.
#include "engine/core/Handle.h"
#include "framework/core/EntityComponent.h"
#include "game/config/SkinType.h"

#include <vector>

namespace game {

class CArea;
class CRegion;

class CCountry : public tessmark::EntityComponent<CCountry> {
public:
    int UniqueID = -1;
    CountryColors AreaColors = CountryColors::ColorLightGreen; // key of its colours in the colour scheme
    engine::Handle<CRegion> ParentRegion;
    std::vector<engine::Handle<CArea>> ChildAreas;
};

} // namespace game
