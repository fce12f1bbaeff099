/*
 * Ties one offer panel to the life of booster bubbles: a registering bubble opens it and its
 * pickup, despawn or removal closes it, while showing and hiding both do nothing until the panel
 * has been resolved into its handle.
 */
#include "game/world/ESBoosterBubbleUIPSync.h"

#include "framework/core/Entity.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/UIPBoosterForAdOffer.h"

namespace game {

engine::Task<void> ESBoosterBubbleUIPSync::OnSystemEnable() {
    engine::Handle<ESBoosterBubbleUIPSync> self(this);
    UIPBoosterForAdOffer* panel = co_await tessmark::UIM::ResolveUIEntityAsync<UIPBoosterForAdOffer>(30.0f);
    if (!self) co_return;
    _uipBoosterForAdOffer = panel;
}

void ESBoosterBubbleUIPSync::OnEntityRegistered(tessmark::Entity* entity) {
    COnCityBubble* bubble = entity->EComponent<COnCityBubble>();
    if (bubble == nullptr) return;
    if (UIPBoosterForAdOffer* panel = _uipBoosterForAdOffer.Get()) panel->ShowForBubble(entity);
    // The entity owns both subscriptions, so a bubble that has left can no longer close the panel
    // through them.
    AddToEntityDisposable(entity, bubble->PickedUp.Subscribe([this](engine::Unit) { HidePanel(); }));
    AddToEntityDisposable(entity, bubble->DespawnWithAnimation.Subscribe([this](engine::Unit) { HidePanel(); }));
}

void ESBoosterBubbleUIPSync::OnEntityUnregistered(tessmark::Entity*) { HidePanel(); }

void ESBoosterBubbleUIPSync::HidePanel() {
    if (UIPBoosterForAdOffer* panel = _uipBoosterForAdOffer.Get()) tessmark::TaskExtension::RunParallel(panel->Hide(true));
}

} // namespace game
