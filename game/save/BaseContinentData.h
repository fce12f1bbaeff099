#pragma once
// The fields a continent's save record and its summary share, in their stored order. The last
// active time is kept as text, the decimal form of the date's 64-bit binary encoding, empty for
// none; LastActiveTime() reads an empty text as now. Not stored by itself.
#include "framework/modules/DateTime.h"

#include <string>

namespace game {

class BaseContinentData {
public:
    int ContinentId = 0;
    int Level = 0;
    int Keys = 0;
    double Money = 0.0;
    int ConnectedCitiesCount = 0;
    int SpeedUpgradeLevel = 0;
    int IncomeUpgradeLevel = 0;
    int ExpUpgradeLevel = 0;
    std::string _lastActiveTimeString;

    // Now when no time is stored (or the stored text is no date, which is logged).
    tessmark::DateTime LastActiveTime() const;
    void SetLastActiveTime(tessmark::DateTime value);

protected:
    BaseContinentData() = default;
    ~BaseContinentData() = default;
    BaseContinentData(const BaseContinentData&) = default;
    BaseContinentData& operator=(const BaseContinentData&) = default;

    // Self is the record or its const form: the writer gets the const one.
    template <class Self, class V>
    static void VisitBaseFields(Self& self, V& v) {
        v("ContinentId", self.ContinentId);
        v("Level", self.Level);
        v("Keys", self.Keys);
        v("Money", self.Money);
        v("ConnectedCitiesCount", self.ConnectedCitiesCount);
        v("SpeedUpgradeLevel", self.SpeedUpgradeLevel);
        v("IncomeUpgradeLevel", self.IncomeUpgradeLevel);
        v("ExpUpgradeLevel", self.ExpUpgradeLevel);
        v("_lastActiveTimeString", self._lastActiveTimeString);
    }
};

} // namespace game
