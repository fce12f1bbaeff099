#pragma once
// Opens the city upgrade popup when the player taps a connected city: one with a grade above 0 and
// at least one road. A tap on any other city opens nothing.
#include "framework/core/OnEntitySystem.h"
#include "game/map/CCity.h"
#include "game/map/CClickable.h"

namespace game {

class UIPCityUpgradePopup;

class ESCityClick : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CCity, CClickable> {
public:
    void OnCityClick(CCity& city);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    engine::Handle<UIPCityUpgradePopup> _cityPopup;
};

} // namespace game
