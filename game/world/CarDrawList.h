#pragma once
// The cars to draw in a frame, in dense arrays of their own so that the car view's batching reads
// them straight through (one record after another) instead of looking up each car's movement, view and removal records. The
// movement system writes it as it moves the cars; the car view fills it from the records itself
// when the list is stale, i.e. when cars, views, stops or removals were added or removed since it
// was written (the world's stamp of those record types has moved on), which covers every frame the
// movement did not run (an advertisement in progress, say).
// A car's rotation is its view's cosine and sine (its quad turns only about the view axis).
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"

#include <cstdint>
#include <vector>

namespace game {

class LightWorld;

class CarDrawList {
public:
    // The stamp of a list never written: no world has it.
    static constexpr uint64_t kNeverWritten = ~uint64_t{0};

    // One car as the batching reads it: half a cache line.
    struct alignas(32) Car {
        float X, Y, Z;
        float Progress; // the unclamped share of its leg driven
        float Cos, Sin;
        float RemovalScale;
        int Color; // a SpriteSetColor value, unchecked
    };

    // Room for as many cars as the light world's filters start with, so a map that is still filling
    // up does not allocate in the frames it adds a car.
    static constexpr int kStartingRoom = 512;

    CarDrawList() : _cars(static_cast<size_t>(kStartingRoom)) {}

    // Starts a new list with room for that many cars (a count of cars that may be listed); the array
    // only grows, so a steady frame allocates nothing.
    void Start(int room);
    // One car: where it is, the unclamped progress of its leg, its rotation, its removal scale (1
    // for a car whose road stays) and its colour set. At most `room` cars.
    void Add(const LCCarMovement& movement, const LCCarView& view, float removalScale) {
        Add(movement, movement.CurrentTravelTime / movement.TravelTime, view, removalScale);
    }
    // The same with the leg's share driven (CurrentTravelTime / TravelTime) worked out already.
    void Add(const LCCarMovement& movement, float driven, const LCCarView& view, float removalScale) {
        _cars[static_cast<size_t>(_count++)] = {movement.Position.x, movement.Position.y, movement.Position.z,
                                                 movement.TravelTime > 0.0f ? driven : 0.0f, view.Cos, view.Sin,
                                                 removalScale, view.ColorIndex};
    }
    int Count() const { return _count; }
    const Car* Cars() const { return _cars.data(); }

    // Marks the list as written for the world as it is now.
    void Written(LightWorld& world) { _stamp = Stamp(world); }
    bool UpToDate(LightWorld& world) const { return _stamp == Stamp(world); }
    // Counts the records of the car types added and removed: it moves on with every car that
    // starts, ends, stops, drives on or starts shrinking.
    static uint64_t Stamp(LightWorld& world);

private:
    std::vector<Car> _cars; // elements past _count are left over from earlier frames
    int _count = 0;
    uint64_t _stamp = kNeverWritten;
};

} // namespace game
