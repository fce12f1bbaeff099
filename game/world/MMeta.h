#pragma once
// The economy of the continent being played: every cost, income, speed, delay and experience
// formula, money, experience and keys added to the active record (MData::CCData), levels, the
// income booster's timer, the total of levels gained over all continents and the completion mark.
// Its mirrors (CCMoneyRx, CCLevelRx, CCKeysRx, CCCurrentLevelProgressRx) follow the record once a
// frame, in that order: money and progress only past a difference of 0.1, level and keys on any
// change, so many small incomes reach the screens at most once a frame. A level is gained when the
// mirrored progress is strictly above the level's need; the progress beyond it is dropped, and the
// record is saved when the new level reaches its mirror. Formulas keep the game's float and double
// steps exactly (prices must not drift from the ones players know). The record is saved only after
// each level gained. Without MData or MConfig it never registers. Main thread only.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Task.h"
#include "framework/core/Manager.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CCity;
class CContinent;
struct CoreConfig;
class CPairedRoad;
class ContinentSaveData;
class MConfig;
class MData;
class MGameMode;
class MGiftFxSpawn;
class MMissions;
class MSound;
class UIPBoosterTimer;
struct FeaturesConfig;
struct CashShopConfig;

class MMeta : public tessmark::Manager<MMeta> {
public:
    // Ticks of 100 ns, as the stored dates count them.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    engine::ReactiveProperty<engine::Handle<CContinent>> CurrentContinent;
    engine::ReactiveProperty<TimeSpan> TimeTillBoosterEnds{TimeSpan::zero()};
    engine::ReactiveProperty<double> CCMoneyRx{0.0};
    engine::ReactiveProperty<int> CCLevelRx{0};
    engine::ReactiveProperty<int> CCKeysRx{0};
    engine::ReactiveProperty<double> CCCurrentLevelProgressRx{0.0};
    double CCPointsToCompleteLevel = 0.0;
    std::vector<engine::Handle<CContinent>> AllContinents;

    // Formulas: pure reads of the configuration, the record and the map.
    double CalculateRoadCost(const CCity& city1, const CCity& city2) const;
    double CalculateTripMoney(const CCity& city1, const CCity& city2) const;
    double CalculateCityUpgradeCost(const CCity& city) const;
    double CalculateRoadUpgradeCost(const CPairedRoad& road) const;
    double CalculateAreaUnlockCost(int curLevel) const;
    double CalculateExpToLevel(int level) const;
    double CalculateUpgradeButtonCost(int lvl) const;
    double CalculateMoneyForCrystals(int moneyRawAmount) const;
    float GetCarVelocity(const CPairedRoad& cRoad) const;
    float GetCarSendDelay() const;
    double CalculateActiveContinentAwayIncome(double awayTimeInSeconds, float incomePerSecondCoef) const;
    double CalculateOfflineIncome(double awayTimeInSeconds) const;
    double CalculateAdIncome(float adDuration) const;

    // Changes of the active record; each answers what it added (0 without a record).
    double AddIncome(double income);
    double AddExp(double exp);
    double AddIncomeWithExp(double income);
    void AddIncomeRaw(double income);
    void AddExpRaw(double exp);
    // Adds the keys after their flight to the top bar (fire and forget); at once, silently, when
    // the top bar's key icon is not there to fly to.
    void AddKeys(int keysCount, engine::Transform* keySpawnT);
    void AddBoosterTime(int seconds);
    void CheckForContinentCompletion();
    void LogIncomeForFiveSeconds() const;
    void LogIncomeForFifteenSeconds() const;

    float CurrentBoosterMultiplier() const { return _currentBoosterMultiplier; }

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    ContinentSaveData* Record() const;
    float ObjectsScale() const;
    const FeaturesConfig& Features() const;
    const CashShopConfig& CashShop() const;
    void UpdateMirrors();
    engine::Task<void> AddKeysAsync(int keysCount, engine::Transform* keySpawnT);
    engine::Task<void> BindBooster();
    void BindBoosterTimer();
    void BindTotalLevelCounter();

    MData* _mData = nullptr;
    MConfig* _mConfig = nullptr;
    const CoreConfig* _coreConf = nullptr;
    MSound* _mSound = nullptr;
    MGiftFxSpawn* _mGiftFxSpawn = nullptr;
    MGameMode* _mGameMode = nullptr;
    MMissions* _mMissions = nullptr;
    engine::Handle<UIPBoosterTimer> _boosterTimer;
    float _currentBoosterMultiplier = 1.0f;
    engine::CompositeDisposable _boosterTimerDisposable;
    engine::CompositeDisposable _totalLevelCounterDisposable;
};

} // namespace game
