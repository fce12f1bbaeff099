#pragma once
// Money in raw units, scaled by the continent level when shown or granted:
// MMeta::CalculateMoneyForCrystals(RawAmount) at each call, granted with no upgrade, booster or
// early-game factor (MMeta::AddIncomeRaw).
#include "game/progression/GiftBase.h"

namespace game {

class MoneyGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::Money; }
    std::string Description() const override;
    void Grant(const std::string& source) override;

    // Without the economy (or a record) 0.
    double Value() const;
    int RawAmount() const { return _rawAmount; }

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("RawAmount", _rawAmount);
    }

private:
    int _rawAmount = 0;
};

} // namespace game
