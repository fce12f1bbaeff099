#pragma once
// Gives every road object its shape and life on the map. When a road learns its two cities it
// computes the trip income and lays out two lanes, one per direction, each on the right-hand side of
// its own direction (offset along n = (d.y, -d.x) at z 0.15), then either grows them out of their
// start cities over 1 s (FastIn) or shows them at once; then it places the tap collider (active only
// with road management on) and the selection sprite. A grade change narrows the lanes (0.2 s),
// switches the drawn grade and rescales the travel time of the road's cars, and widens them again
// (0.2 s). The first Delete takes the road from its cities and its record, shrinks lanes and cars
// over 0.5 s (SlowIn), gives each car back to the city that holds it, ends the cars and returns the
// road to its pool. Each lane keeps a light-world view (LCRoadView) in step for instanced drawing.
// All animations run on scaled time and end with the road's stay or the next animation.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CPairedRoad.h"

#include <memory>
#include <unordered_map>

namespace engine {
class CompositeDisposable;
}

namespace game {

class MConfig;
class MData;
class MFastWorld;
class MMeta;
class MPool;

class ESRoadBehaviour : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CPairedRoad> {
public:
    void SetUpLane(RoadLane& lane, engine::Vector3 startCityPos, engine::Vector3 endCityPos, float laneOffsetFromPair,
                   float laneFromCityOffset, float laneWidth);
    void CreateLCView(CPairedRoad& road);
    void CreateLaneLCView(RoadLane& lane);
    void ReplaceWithLCView(CPairedRoad& road, float laneWidth);
    void ReplaceLaneWithLCView(RoadLane& lane, float laneWidth);
    void UpdateLCView(CPairedRoad& road);
    void UpdateLaneLCView(RoadLane& lane);
    void SetLCViewGrade(CPairedRoad& road, int newGrade);
    void UpdateClickCollider(CPairedRoad& road, float laneWidth, float lanesOffset, float fromCityOffset);
    void UpdateSelectiorSR(CPairedRoad& road, float laneWidth, float lanesOffset);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    float Scale() const;
    float LaneWidth(const CPairedRoad& road) const;
    void Layout(CPairedRoad& road);
    void FinishBuilding(CPairedRoad& road, float w, float o, float c);
    void ChangeGrade(CPairedRoad& road, int grade);
    void Remove(CPairedRoad& road);
    engine::CompositeDisposable& Bag(const CPairedRoad& road);

    MData* _mData = nullptr;
    MPool* _mPool = nullptr;
    MMeta* _mMeta = nullptr;
    MFastWorld* _mFastWorld = nullptr;
    MConfig* _mConfig = nullptr;
    std::unordered_map<const CPairedRoad*, std::unique_ptr<engine::CompositeDisposable>> _animationBags;
};

} // namespace game
