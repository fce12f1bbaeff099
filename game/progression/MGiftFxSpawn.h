#pragma once
// The flying-reward effects: a few icons of a reward's kind fly from where it was earned (a button,
// a card, a bubble over a city) to the matching icon of the interface (the top bar's money,
// crystals, level or key icon, or the booster timer's icon), and the effect completes
// AnimationDuration seconds of the engine's scaled time after it starts, so the caller grants the
// reward then. It grants nothing itself. The flight lasts a tenth longer than the wait: staggered
// icons land just after the reward is granted.
// Start forms: a UI rectangle asks the overlay for count + 1 (so count icons fly); a map object
// (through the map camera) asks for count + 1 too, except the money form, which passes its amount as
// it is (the money bubble passes 10 and gets 9 coins).
// The manager registers at once and finds the overlay, the top bar and the booster timer in the
// background; an effect asked for before they are there, or without a target, flies nothing and
// still completes after the duration. While the engine's time scale is 0 the wait stands still.
// Effects may overlap freely. Main thread only.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "framework/core/Manager.h"
#include "game/config/GiftType.h"

#include <memory>

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

class MConfig;
class UIPBoosterTimer;
class UIPFlyingItems;
class UIPInGameTopPanel;

class MGiftFxSpawn : public tessmark::Manager<MGiftFxSpawn> {
public:
    // Every icon scatters within half the overlay's width of its start.
    static constexpr float kScatterRadius = 0.5f;
    // Icons of one gift effect at most.
    static constexpr int kMaxGiftIcons = 9;

    // Seconds of every flying-reward effect (0.75 unless the scene sets another).
    float AnimationDuration = 0.75f;
    // Where keys land, when set (tests); else the top bar's key icon.
    engine::Handle<engine::Transform> KeysTarget;

    // Whether keys have an icon to fly to.
    bool HasKeysTarget() const;

    engine::Task<void> SpawnMoneyFx(const engine::RectTransform* fromRt, int count);
    engine::Task<void> SpawnMoneyFx(const engine::Transform* fromT, int amount);
    engine::Task<void> SpawnCrystalsFx(const engine::RectTransform* fromRt, int count);
    engine::Task<void> SpawnExpFx(const engine::RectTransform* fromRt, int count);
    engine::Task<void> SpawnIncomeBoosterFx(const engine::RectTransform* fromRt, int count);
    engine::Task<void> SpawnIncomeBoosterFx(const engine::Transform* fromT, int count);
    engine::Task<void> SpawnSpeedUpBoosterFx(const engine::RectTransform* fromRt, int count);
    engine::Task<void> SpawnSpeedUpBoosterFx(const engine::Transform* fromT, int count);
    engine::Task<void> SpawnKeysFx(const engine::RectTransform* fromRt, int count);
    engine::Task<void> SpawnKeysFx(const engine::Transform* fromT, int count);

    // By gift kind: money, experience and crystals fly 9 icons, booster, speed-up and keys 1; a skin,
    // None or any other kind completes at once. The count form clamps count to 1..9 first.
    engine::Task<void> SpawnGiftFx(GiftType giftType, const engine::RectTransform* fromRt);
    engine::Task<void> SpawnGiftFx(GiftType giftType, const engine::RectTransform* fromRt, int count);
    static bool HasAnimationForGiftType(GiftType giftType);

    // The flying-reward sprite of a kind (RewardsConfig.RewardsSprites), or nullptr.
    std::shared_ptr<engine::Sprite> SpriteFor(GiftType giftType);

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    enum class Target { Money, Crystals, Level, Keys, BoosterTimer };

    engine::Task<void> ResolveReferences();
    const engine::RectTransform* TargetRect(Target target) const;
    void FlyFromRect(GiftType kind, const engine::RectTransform* fromRt, Target target, int amount);
    void FlyFromMap(GiftType kind, const engine::Transform* fromT, Target target, int amount);
    engine::Task<void> WaitDuration();

    engine::Handle<MConfig> _mConfig;
    engine::Handle<UIPFlyingItems> _uipFlyingItems;
    engine::Handle<UIPInGameTopPanel> _uipTopPanel;
    engine::Handle<UIPBoosterTimer> _uipBoosterTimer;
    std::shared_ptr<engine::Sprite> _sprites[8]; // by GiftType 0..7, looked up once
};

} // namespace game
