#pragma once
// The stored state of one area, indexed by the area's UniqueID in the continent's record.
// UnlockedAtLevel is the area's place in the unlock order from 0 (the record's UnlockedAreasCount when
// it opened); the area prices grow with it. AllCitiesConnected is written, never read.
namespace game {

struct AreaSaveData {
    bool Unlocked = false;
    int UnlockedAtLevel = 0;
    bool AllCitiesConnected = false;

    bool operator==(const AreaSaveData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("Unlocked", Unlocked);
        v("UnlockedAtLevel", UnlockedAtLevel);
        v("AllCitiesConnected", AllCitiesConnected);
    }
};

} // namespace game
