/*
 * Ties one offer panel to the money bubbles' lifetime. The panel and config are looked up when the
 * system is enabled; registration then shows the panel, fills in the bubble's text and subscribes
 * to the two commands that hide it.
 */
#include "game/world/ESMoneyBubbleUIPSync.h"

#include "engine/ui/Text.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/screens/UIPMoneyForAdOffer.h"

namespace game {

engine::Task<void> ESMoneyBubbleUIPSync::OnSystemEnable() {
    engine::Handle<ESMoneyBubbleUIPSync> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    UIPMoneyForAdOffer* panel = co_await tessmark::UIM::ResolveUIEntityAsync<UIPMoneyForAdOffer>(30.0f);
    // One check after both lookups is enough, since nothing of the system is touched between them.
    if (!self) co_return;
    _mConfig = config;
    _uipMoneyForAdOffer = panel;
}

void ESMoneyBubbleUIPSync::OnEntityRegistered(tessmark::Entity* entity) {
    COnCityBubble* bubble = entity->EComponent<COnCityBubble>();
    if (bubble == nullptr) return;
    // A bubble that registers before the panel has been found gets no panel, but its hide
    // subscriptions are still made.
    if (UIPMoneyForAdOffer* panel = _uipMoneyForAdOffer.Get()) panel->ShowForBubble(entity);
    const CMoneyBubble* money = entity->EComponent<CMoneyBubble>();
    const MConfig* config = _mConfig.Get();
    if (money != nullptr && money->RewardAmountText && config != nullptr && config->Features() != nullptr)
        if (auto gift = GiftCatalogue::Get(config->Features()->MoneyBubbleGift))
            money->RewardAmountText.Get()->SetText(gift->Description());
    // A tap fires PickedUp and then DespawnWithAnimation, and unregistering follows, so one bubble
    // can ask for the hide three times. The panel's Hide has to cope with repeats.
    AddToEntityDisposable(entity, bubble->PickedUp.Subscribe([this](engine::Unit) { HidePanel(); }));
    AddToEntityDisposable(entity, bubble->DespawnWithAnimation.Subscribe([this](engine::Unit) { HidePanel(); }));
}

void ESMoneyBubbleUIPSync::OnEntityUnregistered(tessmark::Entity*) { HidePanel(); }

void ESMoneyBubbleUIPSync::HidePanel() {
    if (UIPMoneyForAdOffer* panel = _uipMoneyForAdOffer.Get()) tessmark::TaskExtension::RunParallel(panel->Hide(true));
}

} // namespace game
