#pragma once
// The stored state of one region, indexed by the region's UniqueID: open or not, and how many of
// its areas are open.
namespace game {

struct RegionSaveData {
    bool Unlocked = false;
    int UnlockedAreasCount = 0;

    bool operator==(const RegionSaveData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("Unlocked", Unlocked);
        v("UnlockedAreasCount", UnlockedAreasCount);
    }
};

} // namespace game
