/*
 * Turns a picked-up booster bubble into a gift, paid for with a rewarded advertisement. The pickup
 * signal starts TryToActivate, which copies what it needs from the bubble, shows the
 * advertisement, plays the effect for the booster type and grants the gift once the effect has had
 * its time. The bubble may be gone after the first await, so nothing past that point may read it.
 */
#include "game/world/ESBoosterBubblePickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/services/MAds.h"

namespace game {

// Returns null when the configuration has no features or the type is unknown; the caller then
// stops before the advertisement.
std::shared_ptr<GiftBase> ESBoosterBubblePickup::GiftFor(const MConfig* config, CBoosterBubble::BoosterType type) {
    const FeaturesConfig* features = config != nullptr ? config->Features() : nullptr;
    if (features == nullptr) return nullptr;
    switch (type) {
    case CBoosterBubble::BoosterType::IncomeX2: return GiftCatalogue::Get(features->BoosterBubbleIncomeGift);
    case CBoosterBubble::BoosterType::SpeedUp: return GiftCatalogue::Get(features->BoosterBubbleSpeedUpGift);
    }
    engine::Log::Error("<b>[ESBoosterBubblePickup]:</b> type " + std::to_string(static_cast<int>(type)) +
                       " is out of range (IncomeX2 0, SpeedUp 1)");
    return nullptr;
}

engine::Task<void> ESBoosterBubblePickup::OnSystemEnable() {
    engine::Handle<ESBoosterBubblePickup> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGiftFxSpawn* fx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    if (!self) co_return;
    _mAds = ads;
    _mConfig = config;
    _mGiftFx = fx;
    // Made once and moved for each pickup. It belongs to this system's object, so the effects have
    // a start point that does not vanish with the bubble.
    if (!_fxStart) _fxStart = engine::GameObject::Create("BoosterBubbleFxStart", GetGameObject())->GetTransform();
}

void ESBoosterBubblePickup::OnEntityRegistered(tessmark::Entity* entity) {
    COnCityBubble* bubble = entity->EComponent<COnCityBubble>();
    if (bubble == nullptr) return;
    engine::Handle<tessmark::Entity> handle(entity);
    // First lets one pickup through, so a bubble cannot start a second advertisement. The sequence
    // runs on its own and is not tied to the entity's subscriptions.
    AddToEntityDisposable(entity, bubble->PickedUp.First().Subscribe([this, handle](engine::Unit) {
        if (tessmark::Entity* e = handle.Get()) tessmark::TaskExtension::RunParallel(TryToActivate(e));
    }));
}

engine::Task<void> ESBoosterBubblePickup::TryToActivate(tessmark::Entity* entity) {
    engine::Handle<ESBoosterBubblePickup> self(this);
    // Everything the sequence needs of the bubble is read now, before the advertisement.
    const COnCityBubble* bubble = entity != nullptr ? entity->EComponent<COnCityBubble>() : nullptr;
    const CBoosterBubble* booster = entity != nullptr ? entity->EComponent<CBoosterBubble>() : nullptr;
    if (bubble == nullptr || booster == nullptr) co_return;
    const CBoosterBubble::BoosterType type = booster->Type;
    const engine::Transform* from = bubble->PickUpFxSpawnT.Get();
    const engine::Vector3 start = from != nullptr ? from->GetPosition() : bubble->GetTransform()->GetPosition();
    std::shared_ptr<GiftBase> gift = GiftFor(_mConfig.Get(), type);
    MAds* ads = _mAds.Get();
    // Checked before the advertisement, so the player does not watch one when there is no gift to
    // give.
    if (gift == nullptr || ads == nullptr) co_return;
    const bool earned = co_await ads->ShowRewarded(std::string(PLACEMENT_PREFIX) + std::string(ToString(gift->Type())));
    if (!self || !earned) co_return;
    // Fetched from the handle only now, since the spawner may have gone during the advertisement.
    // The gift is still granted without it.
    MGiftFxSpawn* fx = _mGiftFx.Get();
    if (fx != nullptr && _fxStart) {
        _fxStart->SetPosition(start);
        if (type == CBoosterBubble::BoosterType::SpeedUp)
            tessmark::TaskExtension::RunParallel(fx->SpawnSpeedUpBoosterFx(_fxStart.Get(), 1));
        else
            tessmark::TaskExtension::RunParallel(fx->SpawnIncomeBoosterFx(_fxStart.Get(), 1));
    }
    // The gift arrives after the animation's duration, or with a delay of 0 when there is no
    // spawner.
    co_await engine::Tasks::Delay(fx != nullptr ? fx->AnimationDuration : 0.0f, engine::DelayType::Scaled);
    if (!self) co_return;
    gift->Grant("");
}

} // namespace game
