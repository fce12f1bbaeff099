/*
 * Creates roads between cities, either as a new purchase or from the saved records, with both ways
 * meeting in SpawnRoad. BuildNewRoad writes the record first, because SpawnRoad reads grade and
 * city ids from it, and takes it back if no object results. SpawnRoad fills in the pooled object
 * and enters it in both cities' lists, which later serve as the check against a second road.
 * RecordOf leads from a road object back to its saved record.
 */
#include "game/world/MRoadBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/core/MPool.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/map/CPairedRoad.h"
#include "game/progression/MMissions.h"
#include "game/save/MData.h"

#include <fmt/format.h>

namespace game {
namespace {

std::string NameOf(const CCity& city) { return city.GetGameObject()->GetName(); }

} // namespace

engine::Task<void> MRoadBuilder::ManagerInitialization() {
    engine::Handle<MRoadBuilder> self(this);
    _mData = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mPool = co_await tessmark::Managers::ResolveAsync<MPool>();
    if (!self) co_return;
    _mConfig = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mMissions = co_await tessmark::Managers::ResolveAsync<MMissions>();
}

// Everything that can be refused early is checked before the record list is touched, so those
// exits leave nothing to undo.
bool MRoadBuilder::BuildNewRoad(CCity* city1, CCity* city2) {
    if (city1 == nullptr) {
        LogError("city1 is null");
        return false;
    }
    if (city2 == nullptr) {
        LogError("city2 is null");
        return false;
    }
    if (_mData == nullptr || _mData->CCData == nullptr) {
        LogError("Failed to build new road! There is no continent record");
        return false;
    }
    std::vector<RoadSaveData>& roads = _mData->CCData->RoadsData;
    if (const RoadSaveData* existing = _mData->CCData->FindRoad(city1->UniqueID, city2->UniqueID)) {
        Log(fmt::format("roadData: {0}-{1}-{2}", existing->Grade, existing->City1, existing->City2));
        LogError("Failed to build new road! RoadSaveData data for '" + NameOf(*city1) + " -> " + NameOf(*city2) + "' already exist!");
        return false;
    }
    // The reference from back() holds only while the list does not grow. SpawnRoad reads the
    // record before it sets the cities or fires an event, so a handler cannot disturb those reads.
    roads.emplace_back(1, city1->UniqueID, city2->UniqueID);
    if (SpawnRoad(city1, city2, roads.back(), true) == nullptr) {
        // A record without its road would be rebuilt next time, paid for by nobody: it goes again.
        _mData->CCData->RemoveRoad(city1->UniqueID, city2->UniqueID);
        return false;
    }
    if (_mMissions != nullptr) {
        _mMissions->RoadBuilt.Execute();
        // SpawnRoad has already entered the road in both lists, so the counts include it: a city
        // that had two roads reports 3.
        _mMissions->CityWithTotalRoadsCreated.Execute(static_cast<int>(city1->ConnectedRoads.size()));
        _mMissions->CityWithTotalRoadsCreated.Execute(static_cast<int>(city2->ConnectedRoads.size()));
    }
    return true;
}

// Goes to SpawnRoad directly and not through BuildNewRoad, so loading a continent adds no records
// and does not report the roads to the missions again.
void MRoadBuilder::BuildExistingContinentRoads(CContinent& continent) {
    if (_mData == nullptr || _mData->CCData == nullptr) return;
    // Spawning does not touch the list, but a copy keeps the walk safe whatever a handler does.
    const std::vector<RoadSaveData> records = _mData->CCData->RoadsData;
    for (const RoadSaveData& record : records) {
        CCity* city1 = continent.CitiesById.TryGet(record.City1);
        CCity* city2 = continent.CitiesById.TryGet(record.City2);
        // Only the spawning is skipped; the record itself stays in the list.
        if (city1 == nullptr || city2 == nullptr) continue;
        SpawnRoad(city1, city2, record, false);
    }
}

CPairedRoad* MRoadBuilder::SpawnRoad(CCity* city1, CCity* city2, const RoadSaveData& roadSaveData, bool animateBuilding) {
    if (city1 == nullptr) {
        LogError("city1 is null");
        return nullptr;
    }
    if (city2 == nullptr) {
        LogError("city2 is null");
        return nullptr;
    }
    // Looking through one city's list is enough, since each road is entered with both of its
    // cities. Both ends of the pair are compared, so a road built from B to A is also found when A
    // to B is asked for.
    for (const engine::Handle<CPairedRoad>& handle : city1->ConnectedRoads) {
        const CPairedRoad* road = handle.Get();
        if (road == nullptr) continue;
        const CPairedRoad::CityPair& pair = road->ConnectedCities.Value();
        if (pair.first.Get() == city2 || pair.second.Get() == city2) return nullptr;
    }
    const tessmark::ObjectTemplate* roadTemplate =
        _mConfig != nullptr && _mConfig->Core() != nullptr && _mPool != nullptr ? _mPool->FindTemplate(_mConfig->Core()->RoadPrefab) : nullptr;
    if (roadTemplate == nullptr) {
        LogError("_mConfig.Core.RoadPrefab is null");
        return nullptr;
    }
    if (_mPool->RoadsPool() == nullptr) {
        LogError("_mPool.RoadsPool is null");
        return nullptr;
    }
    engine::Transform* spawned = _mPool->Spawn(*roadTemplate, _mPool->RoadsPool());
    if (spawned == nullptr) {
        LogError("Failed to build new road! Failed to spawn road from pool!");
        return nullptr;
    }
    const engine::Vector3 at = spawned->GetPosition();
    // The object is parked far off the map, with its depth kept, while it is being filled in. This
    // method itself gives it no other position.
    spawned->SetPosition({-10000.0f, -10000.0f, at.z});
    auto* road = spawned->GetGameObject()->GetComponent<CPairedRoad>();
    if (road == nullptr) {
        LogError("Failed to build new road! Failed to get CPairedRoad component!");
        // The object is already out of the pool, so it has to be handed back before giving up.
        _mPool->Despawn(spawned->GetGameObject(), _mPool->RoadsPool());
        return nullptr;
    }
    // Key, grade and animation flag are set before ConnectedCities, so whatever reacts to the
    // cities finds them in place.
    road->SaveData = {roadSaveData.City1, roadSaveData.City2};
    road->Grade.SetValue(roadSaveData.Grade);
    road->AnimateBuilding = animateBuilding;
    road->ConnectedCities.SetValue({city1, city2});
    // Each city gets the road before its event fires, so a listener sees the new count. During the
    // first city's event the second city does not list the road yet.
    city1->ConnectedRoads.emplace_back(road);
    city1->ConnectedNewRoad.Execute();
    city2->ConnectedRoads.emplace_back(road);
    city2->ConnectedNewRoad.Execute();
    return road;
}

// A road whose key is not set has no record to look up. Ask again after roads were added or
// removed and do not keep the pointer, because the vector of records may move its elements.
RoadSaveData* MRoadBuilder::RecordOf(const CPairedRoad& road) const {
    if (_mData == nullptr || _mData->CCData == nullptr || !road.SaveData.IsSet()) return nullptr;
    return _mData->CCData->FindRoad(road.SaveData.City1, road.SaveData.City2);
}

} // namespace game
