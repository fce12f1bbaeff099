/*
 * Computes the prices, rewards and speeds of the game and applies income, experience and keys to
 * the saved continent record. Once per update the record is copied into observable values, whose
 * subscribers set the next level's target, raise the level and save. A second chain watches the
 * booster's end time and sets the multiplier that AddIncome and AddExp apply. A third counts the
 * levels gained during continent gameplay. The formulas depend on the core configuration that
 * start-up stores.
 */
#include "game/world/MMeta.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/core/UtilityCalculations.h"
#include "game/feedback/MSound.h"
#include "game/map/CArea.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/map/CPairedRoad.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/progression/MMissions.h"
#include "game/save/MData.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/services/MAnalytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The place of an area in the unlock order, counted from 1; a city without an area counts as the first.
int UnlockPlace(const CCity& city) {
    const CArea* area = city.ParentArea.Get();
    return (area != nullptr ? area->UnlockedAtLevel : 0) + 1;
}

engine::Vector3 WorldPosition(const CCity& city) { return city.GetTransform()->GetPosition(); }

// Time differences are taken in UTC, since ticks alone do not tell a local date from a UTC one.
int64_t UtcTicks(const tessmark::DateTime& date) { return date.ToUniversalTime().Ticks(); }

} // namespace

// ---- formulas --------------------------------------------------------------------------------

ContinentSaveData* MMeta::Record() const { return _mData != nullptr ? _mData->CCData.get() : nullptr; }

float MMeta::ObjectsScale() const {
    const CContinent* continent = CurrentContinent.Value().Get();
    return continent != nullptr ? continent->ObjectsScale : 1.0f;
}

const FeaturesConfig& MMeta::Features() const {
    static const FeaturesConfig defaults;
    const FeaturesConfig* features = _mConfig != nullptr ? _mConfig->Features() : nullptr;
    return features != nullptr ? *features : defaults;
}

const CashShopConfig& MMeta::CashShop() const {
    static const CashShopConfig defaults;
    const CashShopConfig* shop = _mConfig != nullptr ? _mConfig->CashShop() : nullptr;
    return shop != nullptr ? *shop : defaults;
}

double MMeta::CalculateRoadCost(const CCity& city1, const CCity& city2) const {
    // The later of the two cities sets the price level. Distance is divided by the map's scale, so
    // a layout drawn twice as large costs the same: 10 per unit, scale 2 and length 6 give 10 / 2
    // x 6 = 30, which Pow then multiplies.
    const int n = std::max(UnlockPlace(city1), UnlockPlace(city2));
    const engine::Vector3 a = WorldPosition(city1);
    const engine::Vector3 b = WorldPosition(city2);
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float f = (_coreConf->RoadCostPerUnit / ObjectsScale()) * d;
    return UtilityCalculations::Pow(_coreConf->CostExponent, n) * static_cast<double>(f);
}

double MMeta::CalculateTripMoney(const CCity& city1, const CCity& city2) const {
    // A trip pays a share of the road's cost plus a flat bonus: cost 240, multiplier 0.1 and bonus
    // 5 give 29.
    return CalculateRoadCost(city1, city2) * static_cast<double>(_coreConf->RoadTripMoneyMultiplier) +
           static_cast<double>(_coreConf->RoadTripMoneyRawBonus);
}

double MMeta::CalculateCityUpgradeCost(const CCity& city) const {
    // The factor is the current grade plus one, so an upgrade from grade 1 costs 2 shares and one
    // from grade 2 costs 3.
    return UtilityCalculations::Pow(_coreConf->CostExponent, UnlockPlace(city)) *
           static_cast<double>(_coreConf->CostToUpgradeCity * (city.Grade.Value() + 1));
}

double MMeta::CalculateRoadUpgradeCost(const CPairedRoad& road) const {
    const CCity* city1 = road.ConnectedCities.Value().first.Get();
    const CCity* city2 = road.ConnectedCities.Value().second.Get();
    const int n = std::max(city1 != nullptr ? UnlockPlace(*city1) : 1, city2 != nullptr ? UnlockPlace(*city2) : 1);
    return UtilityCalculations::Pow(_coreConf->CostExponent, n) *
           static_cast<double>(Features().CostToUpgradeRoad * (road.Grade.Value() + 1));
}

double MMeta::CalculateAreaUnlockCost(int curLevel) const {
    return UtilityCalculations::Pow(_coreConf->CostExponent, curLevel) * static_cast<double>(_coreConf->CostToUnlock);
}

double MMeta::CalculateExpToLevel(int level) const {
    // The product is taken in single precision before Pow rounds it: 2 x 1.11 stays 2, 5 x 1.11 is 6.
    const float base = _coreConf->CostExponent * 1.11f;
    // With a rounded base of 2, level 3, 100 points per level and a boost of 50, the result is 8 x
    // 100 - 50 = 750.
    return UtilityCalculations::Pow(base, level) * static_cast<double>(_coreConf->PointsPerLevel) -
           static_cast<double>(_coreConf->PointsEarlyGameBoost);
}

double MMeta::CalculateUpgradeButtonCost(int lvl) const {
    return UtilityCalculations::Pow(_coreConf->CostExponent, lvl) * static_cast<double>(_coreConf->CostPerUpgrade);
}

double MMeta::CalculateMoneyForCrystals(int moneyRawAmount) const {
    const ContinentSaveData* record = Record();
    const int level = record != nullptr ? record->Level : 0;
    return UtilityCalculations::Pow(_coreConf->CostExponent, level) * static_cast<double>(moneyRawAmount);
}

float MMeta::GetCarVelocity(const CPairedRoad& cRoad) const {
    const ContinentSaveData* record = Record();
    const int speedLevel = record != nullptr ? record->SpeedUpgradeLevel : 0;
    // Grade 1 and speed level 0 each give a factor of 1. A road bonus of 0.1 at grade 3 and 0.05
    // per upgrade at level 4 both give 1.2, so a car of speed 2 at scale 1 drives at 2.88.
    const float roadFactor = Features().RoadsBonusSpeedPerUpgrade * static_cast<float>(cRoad.Grade.Value() - 1) + 1.0f;
    return roadFactor * ((_coreConf->CarSpeed * ObjectsScale()) *
                         (_coreConf->SpeedPerUpgrade * static_cast<float>(speedLevel) + 1.0f));
}

float MMeta::GetCarSendDelay() const {
    return engine::Random::Range(_coreConf->MinMaxCarDelay.x, _coreConf->MinMaxCarDelay.y);
}

double MMeta::CalculateActiveContinentAwayIncome(double awayTimeInSeconds, float incomePerSecondCoef) const {
    const ContinentSaveData* record = Record();
    const CArea* lastArea = nullptr;
    if (record != nullptr) {
        const auto& areas = CArea::GetAllComponents();
        for (int i = 0; i < areas.Count(); ++i)
            if (areas[i]->UniqueID == record->LastUnlockedArea) {
                lastArea = areas[i];
                break;
            }
    }
    // Also taken when there is no record, so past this check record is not null.
    if (lastArea == nullptr) {
        LogError("lastUnlockedArea[allAreas.FirstOrDefault(area => area.UniqueID == lastUnlockedAreaId)] is null!");
        return 0.0;
    }
    // A rate of 0.5 over 60 seconds with 4 cities in the last unlocked area gives 120; at level 1
    // that is multiplied by Pow(CostExponent, 2).
    return static_cast<double>(incomePerSecondCoef) * awayTimeInSeconds * static_cast<double>(lastArea->Cities.size()) *
           UtilityCalculations::Pow(_coreConf->CostExponent, record->Level + 1);
}

double MMeta::CalculateOfflineIncome(double awayTimeInSeconds) const {
    return CalculateActiveContinentAwayIncome(awayTimeInSeconds, _coreConf->OfflineIncomePerSecond);
}

double MMeta::CalculateAdIncome(float adDuration) const {
    return CalculateActiveContinentAwayIncome(static_cast<double>(adDuration), _coreConf->AdIncomePerSecond);
}

// ---- changes of the record -------------------------------------------------------------------

double MMeta::AddIncome(double income) {
    ContinentSaveData* record = Record();
    if (record == nullptr) return 0.0;
    // Upgrades and booster multiply: 0.1 per upgrade at level 5 gives 1.5, and with a booster of 2
    // an income of 100 adds 300. The caller gets back the amount added, not the one it passed.
    const float m = _coreConf->IncomePerUpgrade * static_cast<float>(record->IncomeUpgradeLevel) + 1.0f;
    const double added = static_cast<double>(m) * income * static_cast<double>(_currentBoosterMultiplier);
    record->Money += added;
    return added;
}

double MMeta::AddExp(double exp) {
    ContinentSaveData* record = Record();
    if (record == nullptr) return 0.0;
    const float m = _coreConf->ExpPerUpgrade * static_cast<float>(record->ExpUpgradeLevel) + 1.0f;
    const double added = static_cast<double>(m) * exp * static_cast<double>(_currentBoosterMultiplier);
    // The level is not raised here; that happens when a mirror update publishes the progress.
    record->CurrentLevelProgress += added;
    return added;
}

double MMeta::AddIncomeWithExp(double income) {
    ContinentSaveData* record = Record();
    if (record == nullptr) return 0.0;
    // The boost covers the levels below this one, which also keeps the divisor positive for levels
    // from 0 up. With an end level of 11, level 4 and half its points gained, x is 4.5 / 10 =
    // 0.45. If the curve gives 0.5 there and the multiplier is 3, the factor is (3 - 1) x 0.5 + 1
    // = 2.
    const int boostEnd = _coreConf->EarlyGameBoostEndLevel - 1;
    if (record->Level < boostEnd) {
        const auto p = static_cast<float>(record->CurrentLevelProgress / CCPointsToCompleteLevel);
        const float x = std::clamp((static_cast<float>(record->Level) + p) / static_cast<float>(boostEnd), 0.0f, 1.0f);
        const float c = std::clamp(_coreConf->EarlyGameBoostCurve.Evaluate(x), 0.0f, 1.0f);
        const float factor = (_coreConf->EarlyGameBoostMultiplier - 1.0f) * c + 1.0f;
        income *= static_cast<double>(factor);
    }
    const double added = AddIncome(income);
    // Experience takes the boosted income, not the added amount: income upgrades stay out of it,
    // and the booster multiplier is applied once.
    AddExp(income);
    return added;
}

void MMeta::AddIncomeRaw(double income) {
    if (ContinentSaveData* record = Record()) record->Money += income;
}

void MMeta::AddExpRaw(double exp) {
    if (ContinentSaveData* record = Record()) record->CurrentLevelProgress += exp;
}

void MMeta::AddKeys(int keysCount, engine::Transform* keySpawnT) {
    tessmark::TaskExtension::RunParallel(AddKeysAsync(keysCount, keySpawnT));
}

engine::Task<void> MMeta::AddKeysAsync(int keysCount, engine::Transform* keySpawnT) {
    engine::Handle<MMeta> self(this);
    if (_mGiftFxSpawn == nullptr || !_mGiftFxSpawn->HasKeysTarget()) {
        if (ContinentSaveData* record = Record()) record->Keys += keysCount;
    } else {
        co_await _mGiftFxSpawn->SpawnKeysFx(keySpawnT, keysCount);
        if (!self) co_return;
        // The keys are credited when the effect has finished. The record is looked up again
        // because it may have been replaced during the wait.
        if (ContinentSaveData* record = Record()) record->Keys += keysCount;
        if (_mSound != nullptr) _mSound->PlaySound(SoundTypes::KeyReceived);
    }
    if (_mMissions != nullptr)
        for (int i = 0; i < keysCount; ++i) _mMissions->KeyGained.Execute();
}

void MMeta::AddBoosterTime(int seconds) {
    if (_mData == nullptr) return;
    const tessmark::DateTime now = tessmark::DateTime::Now();
    const tessmark::DateTime end = _mData->TimeBoosterEnds.Value();
    const int64_t add = static_cast<int64_t>(seconds) * tessmark::DateTime::TicksPerSecond;
    // Ended: the new booster runs from now; still running (or ending this instant): it is lengthened.
    const int64_t base = UtcTicks(now) - UtcTicks(end) > 0 ? now.Ticks() : end.ToLocalTime().Ticks();
    // Local ticks match the Local kind. With 40 seconds left, adding 60 leaves 100. The change
    // also notifies the subscription made in BindBooster, which restarts the timer.
    _mData->TimeBoosterEnds.SetValue(tessmark::DateTime(base + add, tessmark::DateTimeKind::Local));
}

void MMeta::CheckForContinentCompletion() {
    ContinentSaveData* record = Record();
    const CContinent* continent = CurrentContinent.Value().Get();
    if (record == nullptr || continent == nullptr) return;
    // Once the flag is set, later calls return here, so completion is reported once per record.
    // Without an analytics manager the record is still marked.
    if (record->Completed || record->ConnectedCitiesCount < continent->CitiesCount) return;
    if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>()) analytics->TrackContinentCompleted(continent->Name);
    record->Completed = true;
}

void MMeta::LogIncomeForFiveSeconds() const { Log(fmt::format("Ad income for {0} = {1}", 5, CalculateAdIncome(5.0f))); }

void MMeta::LogIncomeForFifteenSeconds() const { Log(fmt::format("Ad income for {0} = {1}", 15, CalculateAdIncome(15.0f))); }

// ---- mirrors, levels, booster, level total -----------------------------------------------------

void MMeta::UpdateMirrors() {
    const ContinentSaveData* record = Record();
    if (record == nullptr) return;
    // Compared with the last published value, so small gains add up: two gains of 0.06 are
    // published together as 0.12. The level goes before the progress, so that the new target is in
    // place when the progress is compared with it.
    if (std::abs(CCMoneyRx.Value() - record->Money) > 0.1) CCMoneyRx.SetValue(record->Money);
    if (CCLevelRx.Value() != record->Level) CCLevelRx.SetValue(record->Level);
    if (CCKeysRx.Value() != record->Keys) CCKeysRx.SetValue(record->Keys);
    if (std::abs(CCCurrentLevelProgressRx.Value() - record->CurrentLevelProgress) > 0.1)
        CCCurrentLevelProgressRx.SetValue(record->CurrentLevelProgress);
}

engine::Task<void> MMeta::ManagerInitialization() {
    engine::Handle<MMeta> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    // These are required; the four managers resolved next may be null and are checked where they
    // are used.
    if (data == nullptr || config == nullptr || config->Core() == nullptr) {
        LogError("MData or MConfig is not registered; the economy cannot work");
        AbortRegistration();
        co_return;
    }
    _mData = data;
    _mConfig = config;
    _mSound = co_await tessmark::Managers::ResolveAsync<MSound>();
    if (!self) co_return;
    _mGiftFxSpawn = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    if (!self) co_return;
    _mGameMode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    if (!self) co_return;
    _mMissions = co_await tessmark::Managers::ResolveAsync<MMissions>();
    if (!self) co_return;
    // The formulas read this pointer without a check, so they may be called only from here on.
    _coreConf = config->Core();

    UpdateMirrors();
    LifetimeDisposables.Add(engine::Observable<>::EveryUpdate().Subscribe([this] { UpdateMirrors(); }));
    // Subscribing delivers the current value, which sets the target before the progress
    // subscription below first compares against it. At level 0 the target is
    // CalculateExpToLevel(1).
    LifetimeDisposables.Add(CCLevelRx.Subscribe([this](int) {
        const ContinentSaveData* record = Record();
        CCPointsToCompleteLevel = CalculateExpToLevel((record != nullptr ? record->Level : CCLevelRx.Value()) + 1);
    }));
    LifetimeDisposables.Add(CCCurrentLevelProgressRx.Subscribe([this](double progress) {
        ContinentSaveData* record = Record();
        // An exact hit does not raise the level. At a target of 100, progress 130 gives one level
        // and restarts from 0, without carrying over the 30. Only the record changes here; the
        // mirrors follow at the next update.
        if (record == nullptr || !(progress > CCPointsToCompleteLevel)) return;
        record->CurrentLevelProgress = 0.0;
        record->Level += 1;
    }));
    // Skip(1) drops the value delivered on subscribing, so only later level changes save.
    LifetimeDisposables.Add(CCLevelRx.Skip(1).Subscribe([this](int) { _mData->SaveContinentData(); }));

    // Not awaited, because it waits for a UI entity and would hold up the rest of start-up.
    tessmark::TaskExtension::RunParallel(BindBooster());
    BindTotalLevelCounter();
}

void MMeta::OnManagerDisable() {
    _boosterTimerDisposable.Clear();
    _totalLevelCounterDisposable.Clear();
    // With the timer's subscription gone, nothing else would bring the multiplier back to 1.
    _currentBoosterMultiplier = 1.0f;
}

engine::Task<void> MMeta::BindBooster() {
    engine::Handle<MMeta> self(this);
    UIPBoosterTimer* timer = co_await tessmark::UIM::ResolveUIEntityAsync<UIPBoosterTimer>(30.0f);
    if (!self) co_return;
    _boosterTimer = timer;
    co_await engine::Tasks::Frames(2, engine::Tasks::DestroyToken(this));
    if (!self || _mData == nullptr) co_return;
    // Also runs for the current end time, so a booster still running in the saved data resumes.
    LifetimeDisposables.Add(_mData->TimeBoosterEnds.Subscribe([this](const tessmark::DateTime&) { BindBoosterTimer(); }));
}

void MMeta::BindBoosterTimer() {
    auto remaining = [this] {
        return TimeSpan(UtcTicks(_mData->TimeBoosterEnds.Value()) - UtcTicks(tessmark::DateTime::Now()));
    };
    // duration_cast cuts off the fraction, so 0.9 seconds left counts as 0 and the booster as
    // ended.
    auto wholeSeconds = [](TimeSpan span) { return std::chrono::duration_cast<std::chrono::seconds>(span).count(); };
    // A watcher still running from an earlier booster is not cleared here; it reads the same end
    // time and stops itself at its next update.
    if (wholeSeconds(remaining()) <= 0) {
        _currentBoosterMultiplier = 1.0f;
        TimeTillBoosterEnds.SetValue(TimeSpan::zero());
        return;
    }
    // A lengthened booster replaces its watcher, so that only one runs at a time.
    _boosterTimerDisposable.Clear();
    if (UIPBoosterTimer* timer = _boosterTimer.Get()) tessmark::TaskExtension::RunParallel(timer->Show(true));
    _boosterTimerDisposable.Add(engine::Observable<>::EveryUpdate().Subscribe([this, remaining, wholeSeconds] {
        const TimeSpan left = remaining();
        if (wholeSeconds(left) <= 0) {
            _currentBoosterMultiplier = 1.0f;
            TimeTillBoosterEnds.SetValue(TimeSpan::zero());
            if (UIPBoosterTimer* timer = _boosterTimer.Get()) tessmark::TaskExtension::RunParallel(timer->Hide(true));
            _boosterTimerDisposable.Clear();
            return;
        }
        _currentBoosterMultiplier = CashShop().BoosterMultiplier;
        TimeTillBoosterEnds.SetValue(left);
    }));
}

void MMeta::BindTotalLevelCounter() {
    if (_mGameMode == nullptr) return;
    LifetimeDisposables.Add(_mGameMode->CurrentGameMode.Select([](GameMode mode) { return mode == GameMode::ContinentGameplay; })
                                .DistinctUntilChanged()
                                .Delay(0.5)
                                .Subscribe([this](bool playing) {
                                    if (!playing) {
                                        _totalLevelCounterDisposable.Clear();
                                        return;
                                    }
                                    // Lifts the total to the current level but does not lower it:
                                    // total 3 at level 5 becomes 5, total 9 stays 9.
                                    if (_mData->TotalLevelsGained.Value() < CCLevelRx.Value())
                                        _mData->TotalLevelsGained.SetValue(CCLevelRx.Value());
                                    // The current level is already covered above, hence Skip(1);
                                    // each level published later adds one to the total until
                                    // gameplay is left.
                                    engine::Disposable counter = CCLevelRx.Skip(1).Subscribe(
                                        [this](int) { _mData->TotalLevelsGained.SetValue(_mData->TotalLevelsGained.Value() + 1); });
                                    _totalLevelCounterDisposable.Add(counter);
                                    LifetimeDisposables.Add(counter);
                                }));
}

} // namespace game
