/*
 * Adds the amount to the keys of the continent record in play, or logs an error when there is no
 * record.
 */
#include "game/progression/KeysGift.h"

#include "framework/core/Managers.h"
#include "game/save/MData.h"

namespace game {

void KeysGift::Grant(const std::string&) {
    MData* data = tessmark::Managers::Resolve<MData>();
    if (data == nullptr || data->CCData == nullptr) {
        LogError("KeysGift", "no continent is played; nothing is granted");
        return;
    }
    data->CCData->Keys += _amount;
}

} // namespace game
