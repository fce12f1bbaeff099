#pragma once
// Experience in hundredths of a level (100 = one whole level). It reads "+{0}% EXP", or, for a
// multiple of 100, "+{n} " and the upper-cased term "LOC_COMMON_LVL" (100 reads "+1 LVL").
// Its grant writes the active record's level and progress and calls no level-up: the economy's
// mirrors pick the new values up on the next frame (save, unlock slots and screens follow there).
#include "game/progression/GiftBase.h"

namespace game {

class ExperienceGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::Experience; }
    std::string Description() const override;
    void Grant(const std::string& source) override;

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("LevelPercents", _levelPercents);
    }

private:
    int _levelPercents = 0;
};

} // namespace game
