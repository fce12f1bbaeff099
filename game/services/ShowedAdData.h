#pragma once
// One answered advertisement request: its kind and the seconds of real time from the request to the
// end of the show (0 when the request was answered without an advertisement).
#include "game/services/AdType.h"

namespace game {

struct ShowedAdData {
    ShowedAdData() = default;
    ShowedAdData(AdType type, float duration) : Type(type), Duration(duration) {}
    AdType Type = AdType::Interstitial;
    float Duration = 0.0f;
};

} // namespace game
