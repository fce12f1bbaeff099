#pragma once
// The summary of a continent that the continent selection shows without loading its whole record.
// Never stored. UpdateData copies the base fields from a full record, the last active time through
// LastActiveTime(), so a record without a stored time gives a summary stamped now.
#include "game/save/BaseContinentData.h"

namespace game {

class ContinentSaveData;

class SimplifiedContinentData : public BaseContinentData {
public:
    SimplifiedContinentData() = default;

    void UpdateData(const ContinentSaveData& notSimplifiedData);

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(*this, v);
    }
    template <class V>
    void VisitFields(V& v) const {
        VisitBaseFields(*this, v);
    }
};

} // namespace game
