#pragma once
// Places offer bubbles on cities and keeps the list of bubbles on the map. A reward-offer bubble goes
// to a random connected city (grade above 0) of the last unlocked area that carries no bubble, else
// to any connected city without one; with none left nothing is spawned. A bubble leaves the list at
// its PickedUp or at the start of its despawn; leaving continent gameplay despawns every bubble.
// Only in continent gameplay. There is no cap on the number of bubbles. Main thread only.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/Manager.h"
#include "framework/core/ObjectTemplate.h"

#include <vector>

namespace game {

class CCity;
class COnCityBubble;
class MConfig;
class MData;
class MGameMode;

class MOnCitiesBubbles : public tessmark::Manager<MOnCitiesBubbles> {
public:
    // A bubble of the template with FeaturesConfig's lifetime, preferring the last unlocked area.
    COnCityBubble* SpawnRewardOfferBubble(const tessmark::ObjectTemplate& bubblePrefab);
    COnCityBubble* SpawnBubble(const tessmark::ObjectTemplate& bubblePrefab, bool onLastArea, float autoDespawnIn);
    bool IsCityUsedInAnyBubble(const CCity& city) const;
    void DespawnAllBubbles();

    const std::vector<engine::Handle<COnCityBubble>>& SpawnedBubbles() const { return _spawnedBubbles; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    void Forget(const COnCityBubble* bubble);

    engine::Handle<MData> _mData;
    engine::Handle<MGameMode> _mGameMode;
    engine::Handle<MConfig> _mConfig;
    std::vector<CCity*> _citiesBuffer;
    std::vector<engine::Handle<COnCityBubble>> _spawnedBubbles;
    engine::CompositeDisposable _bubblesSpawnDisposable;
};

} // namespace game
