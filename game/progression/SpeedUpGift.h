#pragma once
// A timed gameplay speed-up: factor 3, 5, 10 or 1.5 by SpeedUp (any other value 1) for
// DurationInSeconds; it reads "{0} sec" with the duration in its shortest form (30 sec, 1.5 sec).
#include "game/config/SpeedMultiplication.h"
#include "game/progression/GiftBase.h"

namespace game {

class SpeedUpGift : public GiftBase {
public:
    GiftType Type() const override { return GiftType::SpeedUp; }
    std::string Description() const override;
    void Grant(const std::string& source) override;

    float Factor() const { return SpeedFactor(_speedUp); }
    float DurationInSeconds() const { return _durationInSeconds; }

    template <class V>
    void VisitFields(V& v) {
        VisitBaseFields(v);
        v("SpeedUp", _speedUp);
        v("DurationInSeconds", _durationInSeconds);
    }

private:
    SpeedMultiplication _speedUp{};
    float _durationInSeconds = 0.0f;
};

} // namespace game
