#pragma once
// One car and its trip: where it is drawn, the leg it drives (start, finish, duration, time spent),
// the income of each arrival, the way home and the cities and road it belongs to.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/map/CCity.h"
#include "game/map/CPairedRoad.h"

#include <algorithm>

namespace game {

// Aligned to a cache line: the movement step reads the first 44 bytes of every car each frame, and
// on a line of its own they cost one line a car.
struct alignas(64) LCCarMovement {
    engine::Vector3 Position;
    engine::Vector3 StartPos;
    engine::Vector3 FinishPos;
    float TravelTime = 0.0f;
    float CurrentTravelTime = 0.0f;
    double TripIncome = 0.0;
    bool BackTrip = false;
    float BackTripDelay = 0.0f;
    engine::Vector3 BackTripStartPos;
    engine::Vector3 BackTripFinishPos;
    engine::Handle<CCity> ParentCity;
    engine::Handle<CCity> TripCity;
    engine::Handle<CPairedRoad> Road;

    // A new leg time that keeps the share of the leg already driven.
    void UpdateTravelTime(float newTravelTime) {
        const float done = TravelTime > 0.0f ? std::clamp(CurrentTravelTime / TravelTime, 0.0f, 1.0f) : 0.0f;
        CurrentTravelTime = done * newTravelTime;
        TravelTime = newTravelTime;
    }
};

} // namespace game
