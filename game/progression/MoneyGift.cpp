/*
 * A money reward authored as an amount in crystals and converted through MMeta on each call;
 * nothing is cached, so the text and the grant each use the conversion of their moment.
 */
#include "game/progression/MoneyGift.h"

#include "framework/core/Managers.h"
#include "game/core/UtilityCalculations.h"
#include "game/world/MMeta.h"

namespace game {

double MoneyGift::Value() const {
    const MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    // Without an MMeta the value is 0, so Description still has a number to format.
    return meta != nullptr ? meta->CalculateMoneyForCrystals(_rawAmount) : 0.0;
}

std::string MoneyGift::Description() const { return UtilityCalculations::FormatDoubleLong(Value()); }

void MoneyGift::Grant(const std::string&) {
    if (MMeta* meta = tessmark::Managers::Resolve<MMeta>()) meta->AddIncomeRaw(Value());
}

} // namespace game
