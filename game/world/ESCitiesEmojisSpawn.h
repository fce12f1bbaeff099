#pragma once
// Shows a positive emoji over a city half a second after its grade rises above 1 and half a second
// after a new road joins it, at the city's place when the emoji is due. A city is watched from 0.2 s
// after it registers, so the grades read from the record and the roads rebuilt at launch show none.
// A pending emoji is dropped when the city leaves.
#include "framework/core/OnEntitySystem.h"
#include "game/map/CCity.h"

namespace game {

class MEmojis;

class ESCitiesEmojisSpawn : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CCity> {
public:
    // Scene values.
    float OnLevelUpgradeSpawnDelay = 0.5f;
    float OnNewRoadConnectedSpawnDelay = 0.5f;
    static constexpr float kWatchAfter = 0.2f;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    void Spawn(const engine::Handle<CCity>& city);

    MEmojis* _mEmojis = nullptr;
};

} // namespace game
