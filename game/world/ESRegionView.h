#pragma once
// The key button of a locked region: both price labels show the keys it needs, and its affordable
// or unaffordable look follows the continent's keys; an open region's button is gone.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CRegion.h"

namespace game {

class MMeta;

class ESRegionView : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CRegion> {
public:
    void SetCanUnlock(tessmark::Entity* entity, CRegion& cRegion);
    void SetUnlocked(CRegion& cRegion);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    MMeta* _mMeta = nullptr;
};

} // namespace game
