/*
 * Builds new continent records and edits or repairs their road lists. A road is an unordered pair
 * of cities, so 2-5 and 5-2 are the same road, and lookup, removal and repair all compare both
 * orders. The repair builds a new list from the usable roads and reports each entry it changed.
 */
#include "game/save/ContinentSaveData.h"

#include "game/map/CContinent.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

ContinentSaveData::ContinentSaveData(int continentId, int areasCount, int citiesCount, int regionsCount)
    : LastUnlockedArea(-1),
      CitiesData(static_cast<size_t>(std::max(citiesCount, 0))),
      AreasData(static_cast<size_t>(std::max(areasCount, 0))),
      RegionsData(static_cast<size_t>(std::max(regionsCount, 0))) {
    // ContinentId is a member of the base class, so it cannot stand in the initialiser list above.
    ContinentId = continentId;
}

ContinentSaveData::ContinentSaveData(const CContinent& continent)
    : ContinentSaveData(continent.UniqueID, continent.AreasCount, continent.CitiesCount, continent.RegionsCount) {}

// The answer points into RoadsData and is invalid once a road is added or removed there.
RoadSaveData* ContinentSaveData::FindRoad(int cityA, int cityB) {
    for (RoadSaveData& road : RoadsData)
        if ((road.City1 == cityA && road.City2 == cityB) || (road.City1 == cityB && road.City2 == cityA)) return &road;
    return nullptr;
}

bool ContinentSaveData::RemoveRoad(int cityA, int cityB) {
    RoadSaveData* road = FindRoad(cityA, cityB);
    if (road == nullptr) return false;
    // The pointer's distance from data() is the road's index, which gives the iterator to erase.
    RoadsData.erase(RoadsData.begin() + (road - RoadsData.data()));
    return true;
}

std::vector<std::string> ContinentSaveData::RepairRoadsAndGrades() {
    std::vector<std::string> problems;
    const int cities = static_cast<int>(CitiesData.size());
    std::vector<RoadSaveData> kept;
    kept.reserve(RoadsData.size());
    for (size_t i = 0; i < RoadsData.size(); ++i) {
        RoadSaveData road = RoadsData[i];
        // The text is built before the grade is clamped, so the message shows the stored value.
        const std::string entry = fmt::format("RoadsData[{}] ({}-{}, grade {})", i, road.City1, road.City2, road.Grade);
        if (road.City1 < 0 || road.City1 >= cities || road.City2 < 0 || road.City2 >= cities || road.City1 == road.City2) {
            problems.push_back(entry + " names a city the continent does not have; the road is dropped");
            continue;
        }
        // Only roads already kept are compared, so a dropped entry cannot push out a usable one
        // after it.
        const bool twice = std::any_of(kept.begin(), kept.end(), [&](const RoadSaveData& k) {
            return (k.City1 == road.City1 && k.City2 == road.City2) || (k.City1 == road.City2 && k.City2 == road.City1);
        });
        if (twice) {
            problems.push_back(entry + " joins a pair that already has a road; it is dropped");
            continue;
        }
        if (road.Grade < 1 || road.Grade > 3) {
            problems.push_back(entry + " has a grade outside 1 to 3; it is set to " + std::to_string(std::clamp(road.Grade, 1, 3)));
            // A grade of 5 becomes 3, and 0 becomes 1.
            road.Grade = std::clamp(road.Grade, 1, 3);
        }
        kept.push_back(road);
    }
    RoadsData = std::move(kept);
    for (size_t i = 0; i < CitiesData.size(); ++i)
        if (CitiesData[i].Grade < 0) {
            problems.push_back(fmt::format("CitiesData[{}] has grade {}, below 0; it is set to 0", i, CitiesData[i].Grade));
            CitiesData[i].Grade = 0;
        }
    return problems;
}

} // namespace game
