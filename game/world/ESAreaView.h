#pragma once
// The look of every area of the played continent, by its state: fill and outline colours from the
// colour scheme, the outline's depth (an open area's lies over its locked neighbours'), its cities
// and decorations shown only while open, and over a closed area the one unlock icon its state needs
// (the lock, the price button in its affordable or unaffordable look, or the free button).
//
// What runs when: at registration and at every colour scheme change the look of the current state is
// put on at once; each later state change animates it, step by step in this order: colours, outline
// depth, cities, decorations, icon object, icons, extras. Colours change in two halves (fill and a
// flash of the outline, then the outline settles), the cities and decorations of an area that opens
// grow in, and an icon that appears grows in past its size and settles. The running look (colour
// halves, icon grow-in, price bindings) lives in the area's StateDisposable, so the next state stops
// it where it stands; the cities' grow-in is not part of it and always runs to its end.
//
// The view registers areas before the area rules do, so an area shows Hidden first and then
// animates to the state the rules give it. A stored colour scheme id the skins do not have keeps the
// current colours (logged with the file and field).
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CArea.h"

namespace game {

class MConfig;
class MData;
class MMeta;
struct ColorSet;

class ESAreaView : public tessmark::OnEntitySystem,
                   tessmark::OnEntitiesWithComponents<CArea>,
                   tessmark::SystemExecutionOrder<-75> {
public:
    // Scene values.
    float LerpDuration = 0.5f;        // seconds of the animated colour change and of the cities' grow-in
    float IconsUpsizeDuration = 1.0f; // seconds of an unlock icon's grow-in

    static constexpr float kOpenOutlineZ = 3.5f;
    static constexpr float kClosedOutlineZ = 4.0f;

    void SetStateHidden(tessmark::Entity* entity);
    void SetStateUnlocked(tessmark::Entity* entity);
    void SetStateUnlockedAnimated(tessmark::Entity* entity);
    void SetStateLocked(tessmark::Entity* entity);
    void SetStateLockedAnimated(tessmark::Entity* entity);
    void SetStateCanUnlockForMoney(tessmark::Entity* entity);
    void SetStateCanUnlockForMoneyAnimated(tessmark::Entity* entity);
    void SetStateCanUnlockForFree(tessmark::Entity* entity);
    void SetStateCanUnlockForFreeAnimated(tessmark::Entity* entity);

    static void ColorAreaSprites(CArea& cArea, engine::Color areaColor, engine::Color outlineColor);
    static void SetOutlineZPos(CArea& cArea, float newZ);
    void ColorAreaSpritesAnimated(tessmark::Entity* entity, engine::Color areaColor, engine::Color outlineColor, float duration);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    enum class Icon { None, Lock, Money, Free };

    void ApplyState(tessmark::Entity* entity, AreaState state, bool animated);
    // The steps every look shares, in the table's order; animated colours when duration > 0.
    void ApplyLook(tessmark::Entity* entity, bool open, bool hiddenColors, bool animated, Icon icon);
    void ShowCitiesAndDecor(CArea& cArea, bool shown, bool growIn);
    void ShowIcon(tessmark::Entity* entity, CArea& cArea, Icon icon, bool growIn);
    void BindPrice(tessmark::Entity* entity, CArea& cArea);
    // Held in StateDisposable and tied to the entity's stay.
    void HoldInState(tessmark::Entity* entity, CArea& cArea, const engine::Disposable& disposable);

    MConfig* _mConfig = nullptr;
    MMeta* _mMeta = nullptr;
    MData* _mData = nullptr;
    const ColorSet* _scheme = nullptr; // the current colour scheme; nullptr keeps the colours
};

} // namespace game
