#pragma once
// The map component of a road between two cities, on a pooled road object: its lane and collider
// sizes, its two lanes, highlight and tap collider, and its live state (Grade, TripIncome,
// ConnectedCities, Selected, its cars) with the Delete, Despawn and OnClicked requests. A road is
// enabled and disabled many times in a run; every enable shows it unselected.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/EntityComponent.h"
#include "game/map/RoadLane.h"
#include "game/map/RoadRecordKey.h"

#include <utility>
#include <vector>

namespace game {

class CCity;

class CPairedRoad : public tessmark::EntityComponent<CPairedRoad> {
public:
    using CityPair = std::pair<engine::Handle<CCity>, engine::Handle<CCity>>;

    float LanesOffset = 0.09f;         // distance of each lane from the centre line
    float OnSpawnLaneWidth = 0.2f;     // lane width when the build animation starts
    float StaticLaneWidthGrade1 = 0.08f;
    float StaticLaneWidthGrade2 = 0.11f;
    float StaticLaneWidthGrade3 = 0.14f;
    float LanesFromCityOffset = 0.08f; // gap between a lane's end and the city
    float ClickColliderWidthMultiplier = 1.8f;
    float ClickColliderFromCityOffset = 0.5f;
    float SelectionSRWidthMultiplier = 1.2f;
    RoadLane Lane1;
    RoadLane Lane2;
    engine::Handle<engine::Transform> SelectionT;
    engine::Handle<engine::SpriteRenderer> SelectionSR;
    engine::Handle<engine::Transform> ClickColliderT;
    // Which record of the continent's road list is this road's: the pair of its cities' ids. A
    // pair has one record at most, so the key finds the same record after any append or removal.
    RoadRecordKey SaveData;
    engine::ReactiveProperty<int> Grade{0}; // 1 to 3 once built
    double TripIncome = 0.0;           // money of one trip between its cities
    bool AnimateBuilding = false;      // a new road plays its build animation, a rebuilt one does not
    std::vector<int> AssignedCarsEntities;
    engine::ReactiveProperty<CityPair> ConnectedCities;
    engine::ReactiveProperty<bool> Selected{false};
    engine::ReactiveCommand<> Delete;
    engine::ReactiveCommand<> Despawn;
    engine::ReactiveCommand<> OnClicked;

protected:
    void OnComponentEnable() override;
};

} // namespace game
