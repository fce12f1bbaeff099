#pragma once
// The save record of one continent, stored as JSON under "CD[<ContinentId>]": the base fields, then
// the continent's progress and one entry per area, city and region, indexed by their UniqueIDs.
// A default-made record is all zeros and empty arrays: that is what a stored record's missing fields
// read as. A new record for a continent (the counts constructor) has one empty entry per area, city
// and region, no roads and LastUnlockedArea -1; the start state of a new game is MData's.
// CountriesData is the old form of the regions: read, never written once it is gone.
#include "game/save/AreaSaveData.h"
#include "game/save/BaseContinentData.h"
#include "game/save/CitySaveData.h"
#include "game/save/CountrySaveData.h"
#include "game/save/IntReactiveProperty.h"
#include "game/save/RegionSaveData.h"
#include "game/save/RoadSaveData.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

class CContinent;

class ContinentSaveData : public BaseContinentData {
public:
    bool WasLaunchedBefore = false;
    bool Completed = false;
    double CurrentLevelProgress = 0.0;
    int UnlockedAreasCount = 0;
    IntReactiveProperty CanUnlockNewAreasCount;
    int LastUnlockedArea = 0;
    std::vector<RoadSaveData> RoadsData;
    std::vector<CitySaveData> CitiesData;
    std::vector<AreaSaveData> AreasData;
    std::vector<RegionSaveData> RegionsData;
    std::optional<std::vector<CountrySaveData>> CountriesData;

    ContinentSaveData() = default;
    // A new record sized by the continent's counts (negative counts make no entries).
    ContinentSaveData(int continentId, int areasCount, int citiesCount, int regionsCount);
    explicit ContinentSaveData(const CContinent& continent);

    // The first road record joining the two cities, in either order, or nullptr.
    RoadSaveData* FindRoad(int cityA, int cityB);
    // Removes the first such record; false when there is none.
    bool RemoveRoad(int cityA, int cityB);
    // Puts right what a stored record may hold that the map cannot use, and answers one line per
    // entry it changed: a road naming a city outside CitiesData, the second record of a pair, or a
    // road grade outside 1 to 3 (the road is dropped, the pair's later record dropped, the grade
    // clamped), and a city grade below 0 (set to 0).
    std::vector<std::string> RepairRoadsAndGrades();

    template <class V>
    void VisitFields(V& v) {
        Visit(*this, v);
    }
    template <class V>
    void VisitFields(V& v) const {
        Visit(*this, v);
    }

private:
    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        VisitBaseFields(self, v);
        v("WasLaunchedBefore", self.WasLaunchedBefore);
        v("Completed", self.Completed);
        v("CurrentLevelProgress", self.CurrentLevelProgress);
        v("UnlockedAreasCount", self.UnlockedAreasCount);
        v("CanUnlockNewAreasCount", self.CanUnlockNewAreasCount);
        v("LastUnlockedArea", self.LastUnlockedArea);
        v("RoadsData", self.RoadsData);
        v("CitiesData", self.CitiesData);
        v("AreasData", self.AreasData);
        v("RegionsData", self.RegionsData);
        // Written only while present, so a record whose countries were moved is saved without them.
        if constexpr (std::is_const_v<Self>) {
            if (self.CountriesData.has_value()) v("CountriesData", *self.CountriesData);
        } else {
            v("CountriesData", self.CountriesData);
        }
    }
};

} // namespace game
