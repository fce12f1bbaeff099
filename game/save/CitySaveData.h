#pragma once
// The stored state of one city, indexed by the city's UniqueID: its grade (0 not connected, 1
// connected, higher after upgrades). ConnectedCities is the old per-city road list: still read so
// that MData can turn it into road records, and emptied afterwards.
#include <vector>

namespace game {

struct CitySaveData {
    int Grade = 0;
    std::vector<int> ConnectedCities;

    bool operator==(const CitySaveData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("Grade", Grade);
        v("ConnectedCities", ConnectedCities);
    }
};

} // namespace game
