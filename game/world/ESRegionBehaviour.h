#pragma once
// The region rules: a region's Unlocked mirrors its record; its key button opens it when the
// continent has the keys (exactly enough leaves 0), and an opening makes every area of the region
// re-evaluate its state. Too few keys: the tap does nothing.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CRegion.h"

namespace game {

class MData;
class MMeta;
class MSound;

class ESRegionBehaviour : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CRegion> {
public:
    void UnlockForKeys(CRegion& cRegion);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;

private:
    MData* _mData = nullptr;
    MMeta* _mMeta = nullptr;
    MSound* _mSound = nullptr;
};

} // namespace game
