#pragma once
// Crystals: added to MData.Crystals (bound to the preference store) and reported to analytics with
// the grant's source and the asset's name when the analytics manager is there.
#include "game/progression/GiftBase.h"

namespace game {

class CrystalsGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::Crystals; }
    std::string Description() const override { return std::to_string(_amount); }
    void Grant(const std::string& source) override;

    int Amount() const { return _amount; }

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("Amount", _amount);
    }

private:
    int _amount = 0;
};

} // namespace game
