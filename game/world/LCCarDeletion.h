#pragma once
// A car whose road is being removed: it no longer moves, and shrinks with the road.
namespace game {

struct LCCarDeletion {
    float OnDeletionScale = 0.0f;
};

} // namespace game
