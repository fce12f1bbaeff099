#include "game/progression/ExperienceGift.h"

#include "framework/core/Managers.h"
#include "game/save/MData.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace game {

std::string ExperienceGift::Description() const {
    if (_levelPercents % 100 != 0) return fmt::format("+{}% EXP", _levelPercents);
    std::string term = platform::Localization::Get("LOC_COMMON_LVL");
    for (char& c : term) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return fmt::format("+{} {}", _levelPercents / 100, term);
}

void ExperienceGift::Grant(const std::string&) {
    MData* data = tessmark::Managers::Resolve<MData>();
    const MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    if (data == nullptr || meta == nullptr || data->CCData == nullptr) {
        LogError("ExperienceGift", "no continent is played; nothing is granted");
        return;
    }
    ContinentSaveData& record = *data->CCData;
    // Single precision throughout, as the levels players know were reached with it.
    const float levels = static_cast<float>(_levelPercents) / 100.0f;
    int whole = static_cast<int>(levels);
    float fraction = std::fmod(levels, 1.0f);
    // A level that needs no points (a configuration of 0) has no fraction earned: dividing by it
    // would store NaN or infinity as the progress and the level could never be reached again.
    const double need = meta->CCPointsToCompleteLevel;
    const float earned = need > 0.0 ? static_cast<float>(record.CurrentLevelProgress / need) : 0.0f;
    if (std::isfinite(earned)) fraction += earned;
    if (fraction > 1.0f) {
        fraction = std::fmod(fraction, 1.0f);
        whole += 1;
    }
    if (whole >= 1) record.Level += whole;
    const double progress = meta->CalculateExpToLevel(record.Level + 1) * static_cast<double>(fraction);
    record.CurrentLevelProgress = std::isfinite(progress) ? progress : 0.0;
}

} // namespace game
