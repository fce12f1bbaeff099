#pragma once
// Puts a reward-offer bubble over a connected city every few minutes of continent gameplay, a money
// bubble and a booster bubble in turn (the first kind by a coin flip), the booster bubbles of
// FeaturesConfig in turn. Each entry into gameplay waits for the continent level
// OfferBubblesSpawnFromLevel, then OfferBubblesFirstSpawnDelay s, then spawns at once and every
// OfferBubblesSpawnInterval s. A tick without a ready rewarded advertisement spawns nothing and
// looks again every 10 s, kind unchanged; the first success spawns at once and restarts the
// interval. A booster turn while the booster timer is open spawns money and keeps the booster
// next. Leaving gameplay cancels whatever waits. Timers run on the engine's scaled clock.
// At enable every bubble and gift name of FeaturesConfig is checked: one that names nothing is
// logged with its field, and that kind never spawns; an empty booster list spawns money at booster
// turns (logged once). Without one of its managers or the timer panel it logs which and stays off.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/BaseSystem.h"
#include "framework/core/ObjectTemplate.h"

#include <vector>

namespace game {

class MAds;
class MConfig;
class MGameMode;
class MMeta;
class MOnCitiesBubbles;
class UIPBoosterTimer;

class SRewardOfferBubbleSpawn : public tessmark::BaseSystem {
public:
    // s between two looks for a rewarded advertisement while none is ready.
    static constexpr double kRetryDelay = 10.0;

    int StartWithBoosterType() const { return _startWithBoosterType; }
    bool NextSpawnIsBooster() const { return _nextSpawnIsBooster; }
    // The booster templates that can spawn, in FeaturesConfig's order.
    size_t UsableBoosterBubbles() const { return _boosterBubbles.size(); }
    bool MoneyBubbleUsable() const { return _moneyBubble != nullptr; }
    // Draws the start state again (tests choose the first kind and booster).
    void SetStartState(bool nextSpawnIsBooster, int startWithBoosterType);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnSystemDisable() override {}

private:
    void CheckConfiguration();
    void OnGameplayChanged(bool inGameplay);
    void BindBubblesSpawn();
    void SpawnTick();
    void AddSpawn(const engine::Disposable& disposable);

    engine::Handle<MAds> _mAds;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MGameMode> _mGameMode;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MOnCitiesBubbles> _mOnCitiesBubbles;
    engine::Handle<UIPBoosterTimer> _uipBoosterTimer;
    int _startWithBoosterType = 0;
    bool _nextSpawnIsBooster = false;
    engine::CompositeDisposable _bubblesSpawnDisposable;
    const tessmark::ObjectTemplate* _moneyBubble = nullptr;
    std::vector<const tessmark::ObjectTemplate*> _boosterBubbles;
    bool _reportedNoBoosters = false;
};

} // namespace game
