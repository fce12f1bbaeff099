#include "game/save/ContinentSaveData.h"

#include "game/map/CContinent.h"

#include <algorithm>

namespace game {

ContinentSaveData::ContinentSaveData(int continentId, int areasCount, int citiesCount, int regionsCount)
    : LastUnlockedArea(-1),
      CitiesData(static_cast<size_t>(std::max(citiesCount, 0))),
      AreasData(static_cast<size_t>(std::max(areasCount, 0))),
      RegionsData(static_cast<size_t>(std::max(regionsCount, 0))) {
    ContinentId = continentId;
}

ContinentSaveData::ContinentSaveData(const CContinent& continent)
    : ContinentSaveData(continent.UniqueID, continent.AreasCount, continent.CitiesCount, continent.RegionsCount) {}

} // namespace game
