#pragma once
// The old per-country state of the first continent, from before regions existed. Only read, so that
// MData can move it into the region entries; a repaired record no longer holds it.
namespace game {

struct CountrySaveData {
    bool Unlocked = false;
    int UnlockedAreasCount = 0;

    bool operator==(const CountrySaveData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("Unlocked", Unlocked);
        v("UnlockedAreasCount", UnlockedAreasCount);
    }
};

} // namespace game
