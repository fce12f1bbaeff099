#pragma once
// Income booster time: DurationInSeconds when InSeconds, else DurationInMinutes x 60. It reads
// "{0} sec" or "{0} min"; its grant extends the booster (MMeta::AddBoosterTime) and writes the
// preference store at once, so a booster taken is never lost to a kill.
#include "game/progression/GiftBase.h"

namespace game {

class BoosterGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::Booster; }
    std::string Description() const override;
    void Grant(const std::string& source) override;

    int Seconds() const { return _inSeconds ? _durationInSeconds : _durationInMinutes * 60; }

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("InSeconds", _inSeconds);
        v("DurationInMinutes", _durationInMinutes);
        v("DurationInSeconds", _durationInSeconds);
    }

private:
    bool _inSeconds = false;
    int _durationInMinutes = 0;
    int _durationInSeconds = 0;
};

} // namespace game
