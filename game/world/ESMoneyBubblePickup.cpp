/*
 * Runs the reward sequence of a money bubble as one coroutine, started by the bubble's first
 * PickedUp and not awaited. Because it outlives the bubble, it copies the position it needs before
 * the first wait and afterwards uses only the system's own handles. Each wait is followed by a
 * check that the system still exists.
 */
#include "game/world/ESMoneyBubblePickup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/services/MAds.h"

namespace game {

engine::Task<void> ESMoneyBubblePickup::OnSystemEnable() {
    engine::Handle<ESMoneyBubblePickup> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGiftFxSpawn* fx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    // The managers wait in locals until this check, because the system may be gone when the last
    // lookup returns.
    if (!self) co_return;
    _mAds = ads;
    _mConfig = config;
    _mGiftFx = fx;
    // One start object under the system serves every bubble; the test keeps a second enable from
    // creating another.
    if (!_fxStart) _fxStart = engine::GameObject::Create("MoneyBubbleFxStart", GetGameObject())->GetTransform();
}

void ESMoneyBubblePickup::OnEntityRegistered(tessmark::Entity* entity) {
    COnCityBubble* bubble = entity->EComponent<COnCityBubble>();
    if (bubble == nullptr) return;
    engine::Handle<tessmark::Entity> handle(entity);
    AddToEntityDisposable(entity, bubble->PickedUp.First().Subscribe([this, handle](engine::Unit) {
        if (tessmark::Entity* e = handle.Get()) tessmark::TaskExtension::RunParallel(TryToActivate(e));
    }));
}

engine::Task<void> ESMoneyBubblePickup::TryToActivate(tessmark::Entity* entity) {
    engine::Handle<ESMoneyBubblePickup> self(this);
    // Everything the sequence needs of the bubble is read now, before the advertisement.
    const COnCityBubble* bubble = entity != nullptr ? entity->EComponent<COnCityBubble>() : nullptr;
    if (bubble == nullptr) co_return;
    const engine::Transform* from = bubble->PickUpFxSpawnT.Get();
    // Without a spawn point the bubble's own position is used. This is the last read of the
    // bubble.
    const engine::Vector3 start = from != nullptr ? from->GetPosition() : bubble->GetTransform()->GetPosition();
    MAds* ads = _mAds.Get();
    if (ads == nullptr) co_return;
    const bool earned = co_await ads->ShowRewarded(PLACEMENT);
    if (!self || !earned) co_return;
    MGiftFxSpawn* fx = _mGiftFx.Get();
    if (fx != nullptr && _fxStart) {
        _fxStart->SetPosition(start);
        tessmark::TaskExtension::RunParallel(fx->SpawnMoneyFx(_fxStart.Get(), kFlyingAmount));
    }
    // The effect runs in parallel, so this delay is what holds the gift back until the coins have
    // flown. Without the effect manager the delay is 0 and the gift is still granted.
    co_await engine::Tasks::Delay(fx != nullptr ? fx->AnimationDuration : 0.0f, engine::DelayType::Scaled);
    if (!self) co_return;
    const MConfig* config = _mConfig.Get();
    const FeaturesConfig* features = config != nullptr ? config->Features() : nullptr;
    if (features == nullptr) co_return;
    if (auto gift = GiftCatalogue::Get(features->MoneyBubbleGift)) gift->Grant("");
}

} // namespace game
