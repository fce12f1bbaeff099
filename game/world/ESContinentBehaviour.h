#pragma once
// Gives each continent the look of its state. Active: the map, borders and sea collider on at once,
// the saved roads rebuilt one frame later, the fill emptied (0.25 s) and then the cover faded out
// (0.75 s), and every level gained while it stays Active adds an area unlock slot. Inactive: the map
// hidden, the cover shown and faded to the inactive colour (fill 0.25 s, then cover 0.5 s).
// Preview: the cover faded to the preview colour (0.5 s), then the fill grown to the share of
// connected cities (0.5 s). A continent registers Inactive. Each look starts from where the one
// before stopped (both run on scaled time with the EaseInOut curve and end with the state or the
// continent's stay). Border and fill colours follow the current colour scheme; that binding is
// tied to the continent's entity, so it ends with the continent and not only with the system.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CContinent.h"

namespace game {

class CContinent;
class MConfig;
class MData;
class MMeta;
class MRoadBuilder;

class ESContinentBehaviour : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CContinent> {
public:
    void SetActiveState(CContinent& continent);
    void SetInactiveState(CContinent& continent);
    void SetPreviewState(CContinent& continent);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    void ApplyColorScheme(CContinent& continent, int schemeId);

    MConfig* _mConf = nullptr;
    MData* _mData = nullptr;
    MMeta* _mMeta = nullptr;
    MRoadBuilder* _mRoadBuilder = nullptr;
};

} // namespace game
