/*
 * Starts a timed speed-up on the gameplay clock, which is resolved at the moment of the grant;
 * without a clock the grant only logs an error.
 */
#include "game/progression/SpeedUpGift.h"

#include "framework/core/Managers.h"
#include "game/core/MGameplayTime.h"

#include <fmt/format.h>

namespace game {

std::string SpeedUpGift::Description() const { return fmt::format("{} sec", _durationInSeconds); }

void SpeedUpGift::Grant(const std::string&) {
    MGameplayTime* clock = tessmark::Managers::Resolve<MGameplayTime>();
    if (clock == nullptr) {
        LogError("SpeedUpGift", "no gameplay clock; nothing is granted");
        return;
    }
    clock->SpeedUpForFixedTime(Factor(), _durationInSeconds);
}

} // namespace game
