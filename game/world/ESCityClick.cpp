/*
 * Routes taps on cities to the upgrade popup, which is resolved when the system is enabled and
 * kept as a handle; taps that come before that are ignored.
 */
#include "game/world/ESCityClick.h"

#include "framework/core/Entity.h"
#include "framework/ui/UIM.h"
#include "game/screens/UIPCityUpgradePopup.h"

namespace game {

engine::Task<void> ESCityClick::OnSystemEnable() {
    engine::Handle<ESCityClick> self(this);
    UIPCityUpgradePopup* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCityUpgradePopup>(30.0f);
    if (!self) co_return;
    _cityPopup = popup;
}

void ESCityClick::OnEntityRegistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    CClickable* clickable = entity->EComponent<CClickable>();
    if (city == nullptr || clickable == nullptr) return;
    engine::Handle<CCity> handle(city);
    AddToEntityDisposable(entity, clickable->OnClicked.Subscribe([this, handle](engine::PointerEventData* const&) {
        if (CCity* c = handle.Get()) OnCityClick(*c);
    }));
}

// Both conditions are read at the tap, so a city starts to respond as soon as it has a grade and a
// road, with no new subscription.
void ESCityClick::OnCityClick(CCity& city) {
    if (city.Grade.Value() == 0 || city.ConnectedRoads.empty()) return;
    if (UIPCityUpgradePopup* popup = _cityPopup.Get()) popup->ShowPopupForCity(city);
}

} // namespace game
