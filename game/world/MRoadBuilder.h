#pragma once
// Turns a pair of cities into a road and keeps the active continent's road records
// (MData::CCData->RoadsData) and the road objects on the map in step:
//  - BuildNewRoad appends a record of grade 1 and spawns the road, animated; then fires RoadBuilt
//    and CityWithTotalRoadsCreated for the first city, then for the second. A pair that already
//    has a record (in either order) is refused with its two log lines. When the road object cannot
//    be made the new record is dropped again, nothing fires and the answer is false, so the caller
//    can give the player's money back.
//  - BuildExistingContinentRoads spawns, without animation, a road for every record whose two
//    cities the continent has; other records are skipped.
//  - SpawnRoad makes one road object from the "Road" template of the roads pool (the template is
//    found by CoreConfig::RoadPrefab's name) unless the first city already has a road to the second.
// A road finds its record through its SaveData key (RecordOf). Records are saved with the
// continent record at its usual moments, not here. Main thread only.
#include "framework/core/Manager.h"

namespace game {

class CCity;
class CContinent;
class CPairedRoad;
class MConfig;
class MData;
class MMissions;
class MPool;
struct RoadSaveData;

class MRoadBuilder : public tessmark::Manager<MRoadBuilder> {
public:
    // True when the road stands with its new record.
    bool BuildNewRoad(CCity* city1, CCity* city2);
    void BuildExistingContinentRoads(CContinent& continent);
    // The new road, or nullptr when none was made (the reason is logged unless a road to city2 exists).
    CPairedRoad* SpawnRoad(CCity* city1, CCity* city2, const RoadSaveData& roadSaveData, bool animateBuilding);

    // The road's record in the active continent's record, or nullptr.
    RoadSaveData* RecordOf(const CPairedRoad& road) const;

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    MData* _mData = nullptr;
    MPool* _mPool = nullptr;
    MConfig* _mConfig = nullptr;
    MMissions* _mMissions = nullptr;
};

} // namespace game
