#pragma once
// A road's link to its record in the continent's save record: the UniqueIDs of its two cities, in
// the record's order. A continent keeps one record per pair of cities (in either order), so the pair
// names the record for as long as it exists, whatever is appended or removed around it; the record
// list itself is a plain vector, so a pointer into it would not survive either.
namespace game {

struct RoadRecordKey {
    int City1 = -1;
    int City2 = -1;

    bool IsSet() const { return City1 >= 0 && City2 >= 0; }
    // The same pair, in either order.
    bool Names(int cityA, int cityB) const { return (City1 == cityA && City2 == cityB) || (City1 == cityB && City2 == cityA); }
};

} // namespace game
