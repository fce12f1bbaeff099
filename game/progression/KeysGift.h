#pragma once
// Keys added straight to the active record: unlike MMeta::AddKeys no sound, no flying key, no
// key-gained mission and no save; the top bar's key count follows the record on the next frame.
#include "game/progression/GiftBase.h"

namespace game {

class KeysGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::Keys; }
    std::string Description() const override { return std::to_string(_amount); }
    void Grant(const std::string& source) override;

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("Amount", _amount);
    }

private:
    int _amount = 0;
};

} // namespace game
