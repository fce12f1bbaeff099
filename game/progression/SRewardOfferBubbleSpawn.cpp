/*
 * Alternates money and booster bubbles on a repeating clock while continent gameplay lasts.
 * Enabling resolves the managers, turns the configured names into usable templates and subscribes
 * to the game mode; entering gameplay then chains the level wait, the first delay and the
 * interval, and a tick picks the kind and asks MOnCitiesBubbles to spawn it. The pending waits
 * share one disposable bag, which is emptied when gameplay starts or ends and when the clock
 * changes over to retrying. The turn flag and the booster counter outlive gameplay, so a new entry
 * continues the sequence.
 */
#include "game/progression/SRewardOfferBubbleSpawn.h"

#include "engine/core/Random.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/BoolExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/progression/GiftCatalogue.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/services/MAds.h"
#include "game/world/MMeta.h"
#include "game/world/MOnCitiesBubbles.h"
#include "game/world/OfferBubbleTemplates.h"

namespace game {

engine::Task<void> SRewardOfferBubbleSpawn::OnSystemEnable() {
    // Taken before the first co_await, because the system may be destroyed while a manager is
    // still being resolved; after the waits no member is touched until this handle has been
    // tested.
    engine::Handle<SRewardOfferBubbleSpawn> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MOnCitiesBubbles* bubbles = co_await tessmark::Managers::ResolveAsync<MOnCitiesBubbles>();
    UIPBoosterTimer* timer = co_await tessmark::UIM::ResolveUIEntityAsync<UIPBoosterTimer>(30.0f);
    if (!self) co_return;
    const char* missing = ads == nullptr      ? "MAds"
                          : meta == nullptr   ? "MMeta"
                          : mode == nullptr   ? "MGameMode"
                          : config == nullptr ? "MConfig"
                          : bubbles == nullptr ? "MOnCitiesBubbles"
                          : timer == nullptr  ? "UIPBoosterTimer"
                                              : nullptr;
    if (missing != nullptr) {
        LogError(std::string("no ") + missing + "; no offer bubble is spawned");
        co_return;
    }
    _mAds = ads;
    _mMeta = meta;
    _mGameMode = mode;
    _mConfig = config;
    _mOnCitiesBubbles = bubbles;
    _uipBoosterTimer = timer;
    // Must run before the draw below, which takes its range from the list filled here.
    CheckConfiguration();
    const int count = static_cast<int>(_boosterBubbles.size());
    // The last entry is never the start (a range whose ends are equal answers its lower end).
    _startWithBoosterType = engine::Random::Range(0, count - 1);
    _nextSpawnIsBooster = tessmark::BoolExtension::RandomBool(0.5f);
    // DistinctUntilChanged drops a switch between two modes that are both outside gameplay, so
    // OnGameplayChanged sees real entries and exits and a repeated value cannot restart the waits.
    LifetimeDisposables.Add(mode->CurrentGameMode.Select([](GameMode m) { return m == GameMode::ContinentGameplay; })
                                .DistinctUntilChanged()
                                .Subscribe([this](bool inGameplay) { OnGameplayChanged(inGameplay); }));
}

void SRewardOfferBubbleSpawn::AddSpawn(const engine::Disposable& disposable) {
    // Also in the lifetime bag, so disabling the system ends every wait.
    _bubblesSpawnDisposable.Add(disposable);
    LifetimeDisposables.Add(disposable);
}

// OnSystemEnable overwrites both values, so call this after it has finished. The index needs no
// range check here: SpawnTick wraps it, negative numbers included.
void SRewardOfferBubbleSpawn::SetStartState(bool nextSpawnIsBooster, int startWithBoosterType) {
    _nextSpawnIsBooster = nextSpawnIsBooster;
    _startWithBoosterType = startWithBoosterType;
}

void SRewardOfferBubbleSpawn::CheckConfiguration() {
    const FeaturesConfig* features = _mConfig->Features();
    // Both results are reset first, so running the check again does not append the boosters a
    // second time.
    _moneyBubble = nullptr;
    _boosterBubbles.clear();
    if (features == nullptr) {
        LogError("FeaturesConfig is not stated; no offer bubble is spawned");
        return;
    }
    auto giftExists = [](const std::string& field, const std::string& name) {
        if (GiftCatalogue::Has(name)) return true;
        engine::Log::Error("<b>[SRewardOfferBubbleSpawn]:</b> FeaturesConfig.json: " + field + ": gift \"" + name +
                           "\" does not exist; its bubbles never spawn");
        return false;
    };
    const tessmark::ObjectTemplate* money = OfferBubbleTemplates::Find(features->MoneyBubblePrefab);
    if (money == nullptr)
        LogError("FeaturesConfig.json: MoneyBubblePrefab: \"" + features->MoneyBubblePrefab + "\" names no bubble; money bubbles never spawn");
    else if (giftExists("MoneyBubbleGift", features->MoneyBubbleGift))
        _moneyBubble = money;
    // A name listed twice is added twice and gets two turns per round. A rejected entry is skipped
    // without ending the loop, so indices can shift: with entry 0 rejected, BoosterBubbles[1]
    // lands at index 0 of _boosterBubbles.
    for (size_t i = 0; i < features->BoosterBubbles.size(); ++i) {
        const std::string& name = features->BoosterBubbles[i];
        const std::string field = "BoosterBubbles[" + std::to_string(i) + "]";
        const tessmark::ObjectTemplate* booster = OfferBubbleTemplates::Find(name);
        const auto kind = OfferBubbleTemplates::BoosterKindOf(name);
        if (booster == nullptr || !kind) {
            LogError("FeaturesConfig.json: " + field + ": \"" + name + "\" names no booster bubble; it never spawns");
            continue;
        }
        // IncomeX2 depends on the income gift and any other kind on the speed-up gift, so one
        // missing gift drops each booster that relies on it.
        const bool income = *kind == CBoosterBubble::BoosterType::IncomeX2;
        if (giftExists(income ? "BoosterBubbleIncomeGift" : "BoosterBubbleSpeedUpGift",
                       income ? features->BoosterBubbleIncomeGift : features->BoosterBubbleSpeedUpGift))
            _boosterBubbles.push_back(booster);
    }
}

void SRewardOfferBubbleSpawn::OnGameplayChanged(bool inGameplay) {
    // Cleared on entry as well as on exit, so waits from an earlier entry cannot run beside the
    // new ones.
    _bubblesSpawnDisposable.Clear();
    if (!inGameplay) return;
    const FeaturesConfig* features = _mConfig ? _mConfig->Features() : nullptr;
    MMeta* meta = _mMeta.Get();
    if (features == nullptr || meta == nullptr) return;
    const int fromLevel = features->OfferBubblesSpawnFromLevel;
    const double firstDelay = features->OfferBubblesFirstSpawnDelay;
    // The level's wait, then the first delay; leaving gameplay ends either.
    AddSpawn(meta->CCLevelRx.First([fromLevel](const int& level) { return level >= fromLevel; }).Subscribe([this, firstDelay](int) {
        // Added from inside the level callback, because the delay counts from the moment the level
        // is reached; it goes into the same bag so that leaving gameplay finds it too.
        AddSpawn(engine::Observable<>::Timer(firstDelay).Subscribe([this](int64_t) { BindBubblesSpawn(); }));
    }));
}

void SRewardOfferBubbleSpawn::BindBubblesSpawn() {
    const FeaturesConfig* features = _mConfig ? _mConfig->Features() : nullptr;
    if (features == nullptr) return;
    // An interval whose first tick comes at once.
    const double interval = features->OfferBubblesSpawnInterval;
    // The interval is added before the immediate tick on purpose of order: without an
    // advertisement SpawnTick clears the bag and adds a retry timer. Were the interval added
    // afterwards, it would survive that clear and run beside the retry.
    AddSpawn(engine::Observable<>::Interval(interval).Subscribe([this](int64_t) { SpawnTick(); }));
    SpawnTick();
}

void SRewardOfferBubbleSpawn::SpawnTick() {
    MAds* ads = _mAds.Get();
    if (ads == nullptr) return;
    // Tested before the turn is looked at, so a tick without an advertisement uses up neither the
    // turn nor a booster index.
    if (!ads->RewardedAvailable()) {
        _bubblesSpawnDisposable.Clear();
        AddSpawn(engine::Observable<>::Timer(kRetryDelay).Subscribe([this](int64_t) { BindBubblesSpawn(); }));
        return;
    }
    const tessmark::ObjectTemplate* chosen = _moneyBubble;
    if (_nextSpawnIsBooster) {
        // A timer panel that is gone counts as closed, and the booster gets its turn.
        const UIPBoosterTimer* timer = _uipBoosterTimer.Get();
        if (timer != nullptr && timer->IsOpen.Value()) {
            // Money now, and the booster stays next (flipped here, flipped back below).
            _nextSpawnIsBooster = !_nextSpawnIsBooster;
        } else if (_boosterBubbles.empty()) {
            if (!_reportedNoBoosters)
                LogError("FeaturesConfig.json: BoosterBubbles: no booster bubble can spawn; money bubbles come in their turns");
            _reportedNoBoosters = true;
        } else {
            const int count = static_cast<int>(_boosterBubbles.size());
            // Wraps the running counter into the list: with 3 boosters and a start of 1 the picks
            // are 1, 2, 0, 1. Adding count before the second modulo keeps a negative counter in
            // range: -1 gives (-1 + 3) % 3 = 2.
            chosen = _boosterBubbles[static_cast<size_t>(((_startWithBoosterType % count) + count) % count)];
            _startWithBoosterType += 1;
        }
    }
    // No city free, or a kind that cannot spawn: nothing, but the turn still counts.
    if (chosen != nullptr && _mOnCitiesBubbles) _mOnCitiesBubbles->SpawnRewardOfferBubble(*chosen);
    // When an open timer displaced a booster, the flag went from true to false above and returns
    // to true here, so the booster is still due.
    _nextSpawnIsBooster = !_nextSpawnIsBooster;
}

} // namespace game
