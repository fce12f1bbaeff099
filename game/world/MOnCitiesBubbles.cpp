/*
 * Picks a free city at random, spawns a pooled bubble in front of it and tracks it until it is
 * picked up or starts to despawn. The list of spawned bubbles is the shared state: SpawnBubble
 * adds to it, Forget removes from it, and IsCityUsedInAnyBubble reads it to keep two bubbles off
 * one city. Two subscriptions per bubble lead to Forget, and they are dropped together when
 * continent gameplay ends.
 */
#include "game/world/MOnCitiesBubbles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/Managers.h"
#include "framework/utilities/IEnumerableExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/core/Pool.h"
#include "game/map/CArea.h"
#include "game/map/CCity.h"
#include "game/map/COnCityBubble.h"
#include "game/save/MData.h"

#include <algorithm>

namespace game {
namespace {
// A bubble stands a unit nearer than its city, so a tap on it is the bubble's and not the city's.
constexpr float kNearerThanCity = 1.0f;
} // namespace

engine::Task<void> MOnCitiesBubbles::ManagerInitialization() {
    engine::Handle<MOnCitiesBubbles> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mData = data;
    _mGameMode = mode;
    _mConfig = config;
    _citiesBuffer.reserve(100);
    if (mode == nullptr) co_return;
    // The mode is reduced to "in gameplay or not" before repeats are filtered, so moving between
    // two other modes does not run the handler again.
    LifetimeDisposables.Add(mode->CurrentGameMode.Select([](GameMode m) { return m == GameMode::ContinentGameplay; })
                                .DistinctUntilChanged()
                                .Where([](bool inGameplay) { return !inGameplay; })
                                .Subscribe([this](bool) {
                                    // This must come first: a live subscription would call Forget,
                                    // which erases from the list DespawnAllBubbles is walking.
                                    _bubblesSpawnDisposable.Clear();
                                    DespawnAllBubbles();
                                }));
}

COnCityBubble* MOnCitiesBubbles::SpawnRewardOfferBubble(const tessmark::ObjectTemplate& bubblePrefab) {
    const MConfig* config = _mConfig.Get();
    // Without a loaded configuration the lifetime falls back to the default written in
    // FeaturesConfig itself.
    const float lifetime = config != nullptr && config->Features() != nullptr
                               ? static_cast<float>(config->Features()->OfferBubblesAutoDespawnInTime)
                               : static_cast<float>(FeaturesConfig{}.OfferBubblesAutoDespawnInTime);
    return SpawnBubble(bubblePrefab, true, lifetime);
}

// Cities are compared by address, and handles whose bubble is gone are skipped, so a dead entry
// does not block its city.
bool MOnCitiesBubbles::IsCityUsedInAnyBubble(const CCity& city) const {
    return std::any_of(_spawnedBubbles.begin(), _spawnedBubbles.end(), [&city](const engine::Handle<COnCityBubble>& bubble) {
        return bubble && bubble->ConnectedToCity.Get() == &city;
    });
}

COnCityBubble* MOnCitiesBubbles::SpawnBubble(const tessmark::ObjectTemplate& bubblePrefab, bool onLastArea, float autoDespawnIn) {
    const MGameMode* mode = _mGameMode.Get();
    if (mode == nullptr || mode->CurrentGameMode.Value() != GameMode::ContinentGameplay) return nullptr;
    // The buffer is a member only to reuse its memory. It holds raw pointers from the previous
    // call, so it is emptied before anything reads it.
    _citiesBuffer.clear();
    const MData* data = _mData.Get();
    const auto& cities = CCity::GetAllComponents();
    if (onLastArea && data != nullptr && data->CCData != nullptr) {
        const int lastArea = data->CCData->LastUnlockedArea;
        for (CCity* city : cities)
            if (city->Grade.Value() > 0 && city->ParentArea && city->ParentArea->UniqueID == lastArea && !IsCityUsedInAnyBubble(*city))
                _citiesBuffer.push_back(city);
    }
    // This pass runs when the last area gave no free city, and also when the area was not asked
    // for or there is no record, since the buffer is then still empty.
    if (_citiesBuffer.empty())
        for (CCity* city : cities)
            if (city->Grade.Value() > 0 && !IsCityUsedInAnyBubble(*city)) _citiesBuffer.push_back(city);
    if (_citiesBuffer.empty()) return nullptr;

    CCity* city = tessmark::IEnumerableExtension::GetRandomElement(_citiesBuffer);
    engine::Vector3 at = city->GetTransform()->GetPosition();
    at.z -= kNearerThanCity;
    engine::Transform* spawned = Pool::Spawn(bubblePrefab, at, engine::Quaternion::Identity());
    COnCityBubble* bubble = spawned != nullptr ? spawned->GetGameObject()->GetComponent<COnCityBubble>() : nullptr;
    // An object without the bubble component goes straight back to the pool; otherwise it would
    // stay on the map with nothing tracking it.
    if (bubble == nullptr) {
        LogError("the template \"" + bubblePrefab.Name + "\" is no offer bubble");
        if (spawned != nullptr) Pool::Despawn(spawned->GetGameObject());
        return nullptr;
    }
    bubble->ConnectedToCity = city;
    bubble->AutoDespawnIn = autoDespawnIn;
    _spawnedBubbles.emplace_back(bubble);

    // The callbacks hold a handle and not the raw pointer, so one that fires after the bubble is
    // destroyed passes null, which Forget ignores.
    engine::Handle<COnCityBubble> handle(bubble);
    auto forget = [this, handle] { Forget(handle.Get()); };
    const engine::Disposable picked = bubble->PickedUp.First().Subscribe([forget](engine::Unit) { forget(); });
    const engine::Disposable despawn = bubble->DespawnWithAnimation.First().Subscribe([forget](engine::Unit) { forget(); });
    // Each subscription has two owners: one set is cleared on leaving gameplay, the other ends
    // with this manager.
    _bubblesSpawnDisposable.Add(picked);
    _bubblesSpawnDisposable.Add(despawn);
    LifetimeDisposables.Add(picked);
    LifetimeDisposables.Add(despawn);
    return bubble;
}

void MOnCitiesBubbles::Forget(const COnCityBubble* bubble) {
    if (bubble == nullptr) return;
    const auto at = std::find_if(_spawnedBubbles.begin(), _spawnedBubbles.end(),
                                 [bubble](const engine::Handle<COnCityBubble>& listed) { return listed.Get() == bubble; });
    // A bubble that is picked up and then despawns can arrive here twice. The second time it is no
    // longer listed, and erasing at end() would be undefined behaviour.
    if (at != _spawnedBubbles.end()) _spawnedBubbles.erase(at);
}

// Asks each living bubble to despawn and empties the list at once, without waiting for animations,
// so the cities count as free as soon as this returns.
void MOnCitiesBubbles::DespawnAllBubbles() {
    // The removal subscriptions are cleared first, so the list does not change while it is walked.
    for (const engine::Handle<COnCityBubble>& bubble : _spawnedBubbles)
        if (COnCityBubble* b = bubble.Get()) b->DespawnWithAnimation.Execute();
    _spawnedBubbles.clear();
}

} // namespace game
