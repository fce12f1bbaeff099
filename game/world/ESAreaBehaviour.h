#pragma once
// The area rules of the continent being played. Each area's state comes from the record: open,
// hidden (its region is locked), locked (no slot, or no open neighbour), for money (a slot and an
// open neighbour; the price is set before the state), or for free (an opened region with no open
// area yet, other than the start region). The first matching rule wins. The money button buys an
// area only in CanUnlockForMoney and with enough money; the free button opens it without a slot and
// re-publishes the slot count so every area re-evaluates. An area's blocker stands while it is not
// open. A key is paid once when all of an area's cities get connected. Runs after the city data
// system, so grades hold their stored values when an area registers.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CArea.h"

namespace game {

class MConfig;
class MData;
class MMeta;
class MMissions;
class MSound;

class ESAreaBehaviour : public tessmark::OnEntitySystem,
                        tessmark::OnEntitiesWithComponents<CArea>,
                        tessmark::SystemExecutionOrder<-50> {
public:
    static constexpr const char* BELOW_ZERO_ERROR = "CCData.CanUnlockNewAreasCount is somehow below zero";

    void UpdateAreaState(CArea& cArea);
    void UnlockForMoney(CArea& cArea);
    void UnlockForFree(CArea& cArea);
    void UnlockNewArea(CArea& cArea);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    void BindCitiesProgressTrack(tessmark::Entity* entity, CArea& cArea);

    MData* _mData = nullptr;
    MConfig* _mConfig = nullptr;
    MMeta* _mMeta = nullptr;
    MSound* _mSound = nullptr;
    MMissions* _mMissions = nullptr;
};

} // namespace game
