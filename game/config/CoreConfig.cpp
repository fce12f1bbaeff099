/*
 * Checks two loaded values against their ranges and puts the code's default back for one outside,
 * with an error naming the file. It has to run after the file's values are read in, since reading
 * would overwrite the repair.
 */
#include "game/config/CoreConfig.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

void CoreConfig::ValidateRanges(const std::string& fileName) {
    const CoreConfig defaults;
    if (OfflineIncomeMaxInterval <= 0) {
        engine::Log::Error(fmt::format("{}: OfflineIncomeMaxInterval {} must be above 0; the default {} is used", fileName,
                                       OfflineIncomeMaxInterval, defaults.OfflineIncomeMaxInterval));
        OfflineIncomeMaxInterval = defaults.OfflineIncomeMaxInterval;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is replaced too; 0 and
    // 1 themselves are accepted.
    if (!(MaxExperienceAfterIncomeApply >= 0.0f && MaxExperienceAfterIncomeApply <= 1.0f)) {
        engine::Log::Error(fmt::format("{}: MaxExperienceAfterIncomeApply {} must lie within 0 to 1; the default {} is used",
                                       fileName, MaxExperienceAfterIncomeApply, defaults.MaxExperienceAfterIncomeApply));
        MaxExperienceAfterIncomeApply = defaults.MaxExperienceAfterIncomeApply;
    }
}

} // namespace game
