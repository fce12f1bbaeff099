/*
 * Listens to each city's grade and new roads and asks MEmojis for an emoji after a delay; a start
 * timer puts off both subscriptions, and the entity owns the timer and what it subscribes, so they
 * end with the city.
 */
#include "game/world/ESCitiesEmojisSpawn.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "game/world/MEmojis.h"

namespace game {

engine::Task<void> ESCitiesEmojisSpawn::OnSystemEnable() {
    engine::Handle<ESCitiesEmojisSpawn> self(this);
    MEmojis* emojis = co_await tessmark::Managers::ResolveAsync<MEmojis>();
    if (!self) co_return;
    _mEmojis = emojis;
}

void ESCitiesEmojisSpawn::OnEntityRegistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    if (city == nullptr) return;
    engine::Handle<CCity> handle(city);
    engine::Handle<tessmark::Entity> owner(entity);
    AddToEntityDisposable(entity, engine::Observable<int64_t>::Timer(kWatchAfter).Subscribe([this, handle, owner](const int64_t&) {
        CCity* c = handle.Get();
        tessmark::Entity* e = owner.Get();
        if (c == nullptr || e == nullptr) return;
        // Grade hands its current value to a new subscriber; Skip(1) drops it, or each city
        // already above grade 1 would show an emoji without an upgrade.
        AddToEntityDisposable(e, c->Grade.Skip(1)
                                     .Where([](const int& grade) { return grade > 1; })
                                     .Delay(OnLevelUpgradeSpawnDelay)
                                     .Subscribe([this, handle](const int&) { Spawn(handle); }));
        AddToEntityDisposable(e, c->ConnectedNewRoad.AsObservable().Delay(OnNewRoadConnectedSpawnDelay).Subscribe([this, handle](const engine::Unit&) {
            Spawn(handle);
        }));
    }));
}

// City and manager are checked here, since either may be missing when the delay ends.
void ESCitiesEmojisSpawn::Spawn(const engine::Handle<CCity>& city) {
    if (CCity* c = city.Get(); c != nullptr && _mEmojis != nullptr) _mEmojis->SpawnPositiveEmoji(c->GetTransform()->GetPosition());
}

} // namespace game
