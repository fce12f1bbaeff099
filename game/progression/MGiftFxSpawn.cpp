/*
 * Plays reward icons flying to an interface icon and gives the caller a task that ends after
 * AnimationDuration. Each effect pairs a sprite kind with a target and a count, passes them to
 * FlyFromRect or FlyFromMap, and returns WaitDuration; SpawnGiftFx chooses among the effects by
 * gift kind. The flight and the wait are independent, so callers can await an effect without
 * asking whether it could fly. The screen handles are filled in the background by
 * ResolveReferences and read afresh for every effect.
 */
#include "game/progression/MGiftFxSpawn.h"

#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/RewardIcons.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/screens/UIPFlyingItems.h"
#include "game/screens/UIPInGameTopPanel.h"

#include <algorithm>

namespace game {

engine::Task<void> MGiftFxSpawn::ManagerInitialization() {
    // Registers at once; the screens come later, in the background.
    tessmark::TaskExtension::RunParallel(ResolveReferences());
    return engine::Tasks::CompletedTask();
}

// The handles are filled one at a time, so money can fly as soon as the overlay and the top bar
// are found, while the booster timer is still awaited. After each await the handle is tested
// before a member is written, because the manager may have been destroyed meanwhile.
engine::Task<void> MGiftFxSpawn::ResolveReferences() {
    engine::Handle<MGiftFxSpawn> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mConfig = config;
    // Every reward the configuration names is one of these effects' gifts: a name without a gift
    // is said once, at start-up, with its file and field.
    if (config != nullptr) GiftCatalogue::CheckConfigNames(*config);
    UIPFlyingItems* flyingItems = co_await tessmark::UIM::ResolveUIEntityAsync<UIPFlyingItems>();
    if (!self) co_return;
    _uipFlyingItems = flyingItems;
    UIPInGameTopPanel* topPanel = co_await tessmark::UIM::ResolveUIEntityAsync<UIPInGameTopPanel>();
    if (!self) co_return;
    _uipTopPanel = topPanel;
    UIPBoosterTimer* boosterTimer = co_await tessmark::UIM::ResolveUIEntityAsync<UIPBoosterTimer>();
    if (!self) co_return;
    _uipBoosterTimer = boosterTimer;
}

// Without KeysTarget this stays false until the top bar has been found, so the answer can change
// during start-up.
bool MGiftFxSpawn::HasKeysTarget() const { return static_cast<bool>(KeysTarget) || TargetRect(Target::Keys) != nullptr; }

// The range test keeps the index inside the 8 entries of _sprites. Only a found sprite is kept:
// after a null result the entry is still empty, so the next call looks it up again, and a kind
// missing from the configuration is logged again.
std::shared_ptr<engine::Sprite> MGiftFxSpawn::SpriteFor(GiftType giftType) {
    const int index = static_cast<int>(giftType);
    if (index < 0 || index >= 8) return nullptr;
    if (_sprites[index]) return _sprites[index];
    const MConfig* config = _mConfig.Get();
    const RewardsConfig* rewards = config != nullptr ? config->Rewards() : nullptr;
    const std::string* name = rewards != nullptr ? FindConfigEntry(rewards->RewardsSprites, giftType) : nullptr;
    if (name == nullptr) {
        LogError(std::string("RewardsConfig.json: RewardsSprites has no sprite for ") + std::string(ToString(giftType)));
        return nullptr;
    }
    _sprites[index] = RewardIcons::Get(*name);
    return _sprites[index];
}

// The booster timer is answered first because it does not need the top bar, so booster effects can
// fly before that bar is found.
const engine::RectTransform* MGiftFxSpawn::TargetRect(Target target) const {
    if (target == Target::BoosterTimer) {
        const UIPBoosterTimer* timer = _uipBoosterTimer.Get();
        return timer != nullptr ? timer->IconRt() : nullptr;
    }
    const UIPInGameTopPanel* top = _uipTopPanel.Get();
    if (top == nullptr) return nullptr;
    switch (target) {
    case Target::Money: return top->MoneyIconRt();
    case Target::Crystals: return top->CrystalsIconRt();
    case Target::Level: return top->LevelIconRt();
    case Target::Keys: return top->KeyIconRt();
    case Target::BoosterTimer: break;
    }
    return nullptr;
}

void MGiftFxSpawn::FlyFromRect(GiftType kind, const engine::RectTransform* fromRt, Target target, int amount) {
    UIPFlyingItems* overlay = _uipFlyingItems.Get();
    const engine::RectTransform* to = TargetRect(target);
    if (overlay == nullptr || fromRt == nullptr || to == nullptr) return;
    overlay->AnimateItemsFly(fromRt, to, SpriteFor(kind), amount, AnimationDuration, kScatterRadius);
}

// With KeysTarget set both ends are map objects, so the overlay first turns each into a viewport
// position. That branch comes before TargetRect, so keys can fly there even without a top bar.
void MGiftFxSpawn::FlyFromMap(GiftType kind, const engine::Transform* fromT, Target target, int amount) {
    UIPFlyingItems* overlay = _uipFlyingItems.Get();
    if (overlay == nullptr || fromT == nullptr) return;
    if (target == Target::Keys && KeysTarget) {
        overlay->AnimateItemsFly(overlay->ViewportOf(*fromT), overlay->ViewportOf(*KeysTarget.Get()), SpriteFor(kind), amount,
                                 AnimationDuration, kScatterRadius);
        return;
    }
    const engine::RectTransform* to = TargetRect(target);
    if (to == nullptr) return;
    overlay->AnimateItemsFly(fromT, to, SpriteFor(kind), amount, AnimationDuration, kScatterRadius);
}

// The destroy token ties the delay to this manager's lifetime.
engine::Task<void> MGiftFxSpawn::WaitDuration() {
    co_await engine::Tasks::Delay(AnimationDuration, engine::DelayType::Scaled, engine::Tasks::DestroyToken(this));
}

// This and the effects below are plain functions, not coroutines: the flight starts during the
// call, and the returned task covers only the wait. For a count of 9 the overlay is asked for 10.
engine::Task<void> MGiftFxSpawn::SpawnMoneyFx(const engine::RectTransform* fromRt, int count) {
    FlyFromRect(GiftType::Money, fromRt, Target::Money, count + 1);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnMoneyFx(const engine::Transform* fromT, int amount) {
    FlyFromMap(GiftType::Money, fromT, Target::Money, amount);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnCrystalsFx(const engine::RectTransform* fromRt, int count) {
    FlyFromRect(GiftType::Crystals, fromRt, Target::Crystals, count + 1);
    return WaitDuration();
}

// Experience icons land on the level icon, as Target has no entry for experience.
engine::Task<void> MGiftFxSpawn::SpawnExpFx(const engine::RectTransform* fromRt, int count) {
    FlyFromRect(GiftType::Experience, fromRt, Target::Level, count + 1);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnIncomeBoosterFx(const engine::RectTransform* fromRt, int count) {
    FlyFromRect(GiftType::Booster, fromRt, Target::BoosterTimer, count + 1);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnIncomeBoosterFx(const engine::Transform* fromT, int count) {
    FlyFromMap(GiftType::Booster, fromT, Target::BoosterTimer, count + 1);
    return WaitDuration();
}

// Speed-up shares the booster timer as its target with the income booster; the two differ by
// sprite.
engine::Task<void> MGiftFxSpawn::SpawnSpeedUpBoosterFx(const engine::RectTransform* fromRt, int count) {
    FlyFromRect(GiftType::SpeedUp, fromRt, Target::BoosterTimer, count + 1);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnSpeedUpBoosterFx(const engine::Transform* fromT, int count) {
    FlyFromMap(GiftType::SpeedUp, fromT, Target::BoosterTimer, count + 1);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnKeysFx(const engine::RectTransform* fromRt, int count) {
    FlyFromRect(GiftType::Keys, fromRt, Target::Keys, count + 1);
    return WaitDuration();
}

engine::Task<void> MGiftFxSpawn::SpawnKeysFx(const engine::Transform* fromT, int count) {
    FlyFromMap(GiftType::Keys, fromT, Target::Keys, count + 1);
    return WaitDuration();
}

// The kinds listed here are the ones both SpawnGiftFx forms handle. A new kind needs a case in all
// three switches, or callers are told of an animation that ends at once.
bool MGiftFxSpawn::HasAnimationForGiftType(GiftType giftType) {
    switch (giftType) {
    case GiftType::Money:
    case GiftType::Experience:
    case GiftType::Crystals:
    case GiftType::Booster:
    case GiftType::SpeedUp:
    case GiftType::Keys: return true;
    default: return false;
    }
}

engine::Task<void> MGiftFxSpawn::SpawnGiftFx(GiftType giftType, const engine::RectTransform* fromRt) {
    switch (giftType) {
    case GiftType::Money: return SpawnMoneyFx(fromRt, kMaxGiftIcons);
    case GiftType::Experience: return SpawnExpFx(fromRt, kMaxGiftIcons);
    case GiftType::Crystals: return SpawnCrystalsFx(fromRt, kMaxGiftIcons);
    case GiftType::Booster: return SpawnIncomeBoosterFx(fromRt, 1);
    case GiftType::SpeedUp: return SpawnSpeedUpBoosterFx(fromRt, 1);
    case GiftType::Keys: return SpawnKeysFx(fromRt, 1);
    default: return engine::Tasks::CompletedTask();
    }
}

engine::Task<void> MGiftFxSpawn::SpawnGiftFx(GiftType giftType, const engine::RectTransform* fromRt, int count) {
    // A count of 0 becomes 1 and asks the overlay for 2 icons; a count of 50 becomes 9 and asks
    // for 10.
    count = std::clamp(count, 1, kMaxGiftIcons);
    switch (giftType) {
    case GiftType::Money: return SpawnMoneyFx(fromRt, count);
    case GiftType::Experience: return SpawnExpFx(fromRt, count);
    case GiftType::Crystals: return SpawnCrystalsFx(fromRt, count);
    case GiftType::Booster: return SpawnIncomeBoosterFx(fromRt, count);
    case GiftType::SpeedUp: return SpawnSpeedUpBoosterFx(fromRt, count);
    case GiftType::Keys: return SpawnKeysFx(fromRt, count);
    default: return engine::Tasks::CompletedTask();
    }
}

} // namespace game
