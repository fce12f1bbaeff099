/*
 * Adds the gift's crystals to the player's balance, then reports the grant; a missing player state
 * stops both, while missing analytics stops only the report.
 */
#include "game/progression/CrystalsGift.h"

#include "framework/core/Managers.h"
#include "game/save/MData.h"
#include "game/services/MAnalytics.h"

namespace game {

void CrystalsGift::Grant(const std::string& source) {
    MData* data = tessmark::Managers::Resolve<MData>();
    if (data == nullptr) {
        LogError("CrystalsGift", "no player state; nothing is granted");
        return;
    }
    data->Crystals.SetValue(data->Crystals.Value() + _amount);
    if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>())
        analytics->TrackCrystalsReceived(source, Name(), _amount);
}

} // namespace game
