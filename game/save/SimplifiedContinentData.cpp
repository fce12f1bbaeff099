/*
 * Refreshes a continent's summary from its full record, one assignment per field; a base field
 * added later needs its own line here, or summaries keep its old value after an update.
 */
#include "game/save/SimplifiedContinentData.h"

#include "game/save/ContinentSaveData.h"

namespace game {

void SimplifiedContinentData::UpdateData(const ContinentSaveData& notSimplifiedData) {
    ContinentId = notSimplifiedData.ContinentId;
    Level = notSimplifiedData.Level;
    Keys = notSimplifiedData.Keys;
    Money = notSimplifiedData.Money;
    ConnectedCitiesCount = notSimplifiedData.ConnectedCitiesCount;
    SpeedUpgradeLevel = notSimplifiedData.SpeedUpgradeLevel;
    IncomeUpgradeLevel = notSimplifiedData.IncomeUpgradeLevel;
    ExpUpgradeLevel = notSimplifiedData.ExpUpgradeLevel;
    SetLastActiveTime(notSimplifiedData.LastActiveTime());
}

} // namespace game
