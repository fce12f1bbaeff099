/*
 * Describes a booster gift in its configured unit but grants it in seconds: 5 minutes reads "5
 * min" and adds 300. Without an MMeta, Grant logs an error and returns before the save.
 */
#include "game/progression/BoosterGift.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Managers.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {

std::string BoosterGift::Description() const {
    return _inSeconds ? fmt::format("{} sec", _durationInSeconds) : fmt::format("{} min", _durationInMinutes);
}

void BoosterGift::Grant(const std::string&) {
    MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    if (meta == nullptr) {
        LogError("BoosterGift", "no economy; nothing is granted");
        return;
    }
    meta->AddBoosterTime(Seconds());
    engine::PlayerPrefs::Save();
}

} // namespace game
