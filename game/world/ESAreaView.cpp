/*
 * Paints areas from their state and the current colour scheme. A change of either goes through
 * ApplyState, which stops what the previous look left running, then through a SetState method that
 * picks the flags, and into ApplyLook, which does the shared steps. Routines and price bindings
 * started there go through HoldInState into the area's StateDisposable, the bag that ApplyState
 * empties. All areas share _scheme, so the subscription that updates it has to be made before
 * those of the areas.
 */
#include "game/world/ESAreaView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "game/config/Curves.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCity.h"
#include "game/map/CCountry.h"
#include "game/save/MData.h"
#include "game/world/MMeta.h"

#include <algorithm>

namespace game {

using tessmark::CorCol;
using tessmark::Routine;
using tessmark::TimeScaleType;

namespace {

// Four frames after its managers the system counts as ready, as the other map views do.
constexpr int kInitFrames = 4;
// The outline flashes this much more opaque halfway through a colour change.
constexpr float kFlashAlpha = 0.1f;

// The bouncy curve may run past 1. Colours and city scales are clamped so that they stop at their
// target: 1.1 becomes 1.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The bouncy curve of the configuration; without one (logged by Curves) the change is linear.
CorCol::Curve Bouncy() {
    // Looked up once per call and then held as a bare pointer, so the curve has to outlive the
    // routines that use it.
    const AnimationCurve* curve = Curves::BouncyOvershoot();
    return [curve](float t) { return curve != nullptr ? curve->Evaluate(t) : t; };
}

// The engine's colour equality: the four components' squared distance below 1e-10.
bool SameColor(engine::Color a, engine::Color b) {
    // Alpha counts like the other components. A difference of 0.001 in one of them gives 1e-6 and
    // the colours differ; 0.000001 gives 1e-12 and they count as equal.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

engine::GameObject* ObjectOf(const engine::Handle<engine::GameObject>& handle) { return handle.Get(); }

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

} // namespace

engine::Task<void> ESAreaView::OnSystemEnable() {
    engine::Handle<ESAreaView> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    // Written only after the last await and its check, so a system destroyed while waiting is
    // never touched.
    _mConfig = config;
    _mMeta = meta;
    _mData = data;
    if (_mData != nullptr) {
        // Subscribed before any area's binding, so every area reads the scheme of the new id. An id
        // the skins lack is logged once by the lookup and keeps the colours of the scheme before it.
        _mData->CurrentColorSchemeId.DistinctUntilChanged()
            .Subscribe([this](int id) {
                const SkinsConfig* skins = _mConfig != nullptr ? _mConfig->Skins() : nullptr;
                if (const ColorSet* scheme = skins != nullptr ? skins->FindColorScheme(id) : nullptr) _scheme = scheme;
            })
            .AddTo(LifetimeDisposables);
    }
    co_await engine::Tasks::Frames(kInitFrames, engine::Tasks::DestroyToken(this));
}

void ESAreaView::OnEntityRegistered(tessmark::Entity* entity) {
    CArea* area = entity->EComponent<CArea>();
    if (area == nullptr || _mData == nullptr) return;
    engine::Handle<CArea> handle(area);
    // Skip(1) drops the value replayed on subscribing. The scheme subscription below paints that
    // first state without animation, so only later state changes animate.
    AddToEntityDisposable(entity, area->State.AsObservable().Skip(1).DistinctUntilChanged().Subscribe([this, entity, handle](AreaState state) {
        if (handle) ApplyState(entity, state, true);
    }));
    // Emits the current id on subscribing, which gives the area its first look. A later scheme
    // change also comes through here; it cuts a running animation short and puts the look of the
    // present state on at once.
    AddToEntityDisposable(entity, _mData->CurrentColorSchemeId.DistinctUntilChanged().Subscribe([this, entity, handle](int) {
        if (handle) ApplyState(entity, handle->State.Value(), false);
    }));
}

void ESAreaView::ApplyState(tessmark::Entity* entity, AreaState state, bool animated) {
    CArea* area = entity->EComponent<CArea>();
    if (area == nullptr) return;
    // Has to come before the new look. A colour routine or price binding left from the old state
    // would go on writing over it. The bag is emptied and not replaced, since the new look adds to
    // it.
    area->StateDisposable.Clear();
    switch (state) {
    case AreaState::Hidden: SetStateHidden(entity); return;
    case AreaState::Unlocked: animated ? SetStateUnlockedAnimated(entity) : SetStateUnlocked(entity); return;
    case AreaState::Locked: animated ? SetStateLockedAnimated(entity) : SetStateLocked(entity); return;
    case AreaState::CanUnlockForMoney: animated ? SetStateCanUnlockForMoneyAnimated(entity) : SetStateCanUnlockForMoney(entity); return;
    case AreaState::CanUnlockForFree: animated ? SetStateCanUnlockForFreeAnimated(entity) : SetStateCanUnlockForFree(entity); return;
    }
    // Reached only with a value outside the five states, as each case returns. The area then keeps
    // the look it has.
    LogError("Specified argument was out of the range of valid values. (Parameter 'state')");
}

// The flags are, in order: open, hidden colours, animated, icon. Hidden has no animated form, so
// ApplyState puts it on at once even when a state change asks for animation.
void ESAreaView::SetStateHidden(tessmark::Entity* entity) { ApplyLook(entity, false, true, false, Icon::None); }
void ESAreaView::SetStateUnlocked(tessmark::Entity* entity) { ApplyLook(entity, true, false, false, Icon::None); }
void ESAreaView::SetStateUnlockedAnimated(tessmark::Entity* entity) { ApplyLook(entity, true, false, true, Icon::None); }
void ESAreaView::SetStateLocked(tessmark::Entity* entity) { ApplyLook(entity, false, false, false, Icon::Lock); }
void ESAreaView::SetStateLockedAnimated(tessmark::Entity* entity) { ApplyLook(entity, false, false, true, Icon::Lock); }
void ESAreaView::SetStateCanUnlockForMoney(tessmark::Entity* entity) { ApplyLook(entity, false, false, false, Icon::Money); }
void ESAreaView::SetStateCanUnlockForMoneyAnimated(tessmark::Entity* entity) { ApplyLook(entity, false, false, true, Icon::Money); }
void ESAreaView::SetStateCanUnlockForFree(tessmark::Entity* entity) { ApplyLook(entity, false, false, false, Icon::Free); }
void ESAreaView::SetStateCanUnlockForFreeAnimated(tessmark::Entity* entity) { ApplyLook(entity, false, false, true, Icon::Free); }

void ESAreaView::ApplyLook(tessmark::Entity* entity, bool open, bool hiddenColors, bool animated, Icon icon) {
    CArea* area = entity->EComponent<CArea>();
    if (area == nullptr) return;
    // Colours.
    if (_scheme != nullptr) {
        // The colours come from one of three places: the hidden region pair, the locked pair, or
        // the pair of the area's country once it is open. Without a scheme only this block is
        // skipped; the steps after it still run.
        engine::Color fill, outline;
        if (hiddenColors) {
            fill = _scheme->LockedRegionColor.ToColor();
            outline = _scheme->LockedRegionBorderColor.ToColor();
        } else if (!open) {
            fill = _scheme->LockedStateColor.ToColor();
            outline = _scheme->LockedStateBorderColor.ToColor();
        } else {
            const CCountry* country = area->ParentCountry.Get();
            const CountrySpriteColors* pair = country != nullptr ? FindConfigEntry(_scheme->CountryColors, country->AreaColors) : nullptr;
            if (pair != nullptr) {
                fill = pair->StateColor.ToColor();
                outline = pair->BorderColor.ToColor();
            } else {
                // A scheme without this country's pair keeps the area's colours.
                fill = area->AreaSprites.empty() || !area->AreaSprites.front() ? engine::Color::White() : area->AreaSprites.front()->GetColor();
                outline = area->AreaOutlineSprites.empty() || !area->AreaOutlineSprites.front() ? fill
                                                                                                 : area->AreaOutlineSprites.front()->GetColor();
            }
        }
        if (animated)
            ColorAreaSpritesAnimated(entity, fill, outline, LerpDuration);
        else
            ColorAreaSprites(*area, fill, outline);
    }
    // Outline depth, cities, decorations.
    SetOutlineZPos(*area, open ? kOpenOutlineZ : kClosedOutlineZ);
    // Cities grow in only when an area opens through a state change. A scheme change on an open
    // area shows them at their present size.
    ShowCitiesAndDecor(*area, open, open && animated);
    // Icon object, icons and their extras.
    CAreaUnlock* unlock = area->AreaUnlock.Get();
    // With no icon to show, the parent object is switched off and the icons under it keep their
    // own flags. That does no harm, because ShowIcon sets all three again before the next one
    // appears.
    if (unlock != nullptr) SetActive(unlock->GetGameObject(), icon != Icon::None);
    if (icon == Icon::None) return;
    ShowIcon(entity, *area, icon, animated);
    if (icon == Icon::Money) BindPrice(entity, *area);
}

void ESAreaView::ColorAreaSprites(CArea& cArea, engine::Color areaColor, engine::Color outlineColor) {
    for (const auto& sprite : cArea.AreaSprites)
        if (engine::SpriteRenderer* r = sprite.Get()) r->SetColor(areaColor);
    for (const auto& sprite : cArea.AreaOutlineSprites)
        if (engine::SpriteRenderer* r = sprite.Get()) r->SetColor(outlineColor);
}

void ESAreaView::SetOutlineZPos(CArea& cArea, float newZ) {
    for (const auto& sprite : cArea.AreaOutlineSprites) {
        engine::SpriteRenderer* r = sprite.Get();
        if (r == nullptr) continue;
        engine::Transform* t = r->GetTransform();
        const engine::Vector3 p = t->GetPosition();
        t->SetPosition({p.x, p.y, newZ});
    }
}

void ESAreaView::ColorAreaSpritesAnimated(tessmark::Entity* entity, engine::Color areaColor, engine::Color outlineColor, float duration) {
    CArea* area = entity->EComponent<CArea>();
    if (area == nullptr) return;
    engine::SpriteRenderer* firstFill = area->AreaSprites.empty() ? nullptr : area->AreaSprites.front().Get();
    engine::SpriteRenderer* firstOutline = area->AreaOutlineSprites.empty() ? nullptr : area->AreaOutlineSprites.front().Get();
    // A change needs a starting colour from both lists. If the first sprite of either is missing,
    // the target colours are set at once.
    if (firstFill == nullptr || firstOutline == nullptr) {
        ColorAreaSprites(*area, areaColor, outlineColor);
        return;
    }
    // Read from the renderers, so a change that interrupts another goes on from the half-blended
    // colours without a jump. The first sprite speaks for its whole list: from the first step on,
    // all its sprites share one colour.
    const engine::Color fill0 = firstFill->GetColor();
    const engine::Color outline0 = firstOutline->GetColor();
    // Without this, a move between two locked looks, such as Locked to CanUnlockForMoney, would
    // flash the outline for no change of colour.
    if (SameColor(fill0, areaColor) && SameColor(outline0, outlineColor)) return;
    // An outline with alpha 0.5 peaks at 0.6 halfway and returns to 0.5.
    const engine::Color flash = outlineColor.WithAlpha(outlineColor.a + kFlashAlpha);
    engine::Handle<CArea> handle(area);
    const CorCol::Curve curve = Bouncy();
    // First half: the fill reaches its colour while the outline flashes; then the outline settles.
    Routine first = CorCol::LerpValue01(duration * 0.5f, curve, TimeScaleType::NORMAL, [handle, fill0, outline0, areaColor, flash](float v) {
        // With the default duration of 0.5 seconds each half takes 0.25. The area is fetched
        // through its handle at each step, since it may be gone before the routine ends.
        if (CArea* a = handle.Get()) ColorAreaSprites(*a, engine::Color::Lerp(fill0, areaColor, Clamp01(v)), engine::Color::Lerp(outline0, flash, Clamp01(v)));
    });
    // Starts from the flash colour the first half ended on and holds the fill at its target.
    Routine second = CorCol::LerpValue01(duration * 0.5f, curve, TimeScaleType::NORMAL, [handle, areaColor, flash, outlineColor](float v) {
        if (CArea* a = handle.Get()) ColorAreaSprites(*a, areaColor, engine::Color::Lerp(flash, outlineColor, Clamp01(v)));
    });
    // Both halves are wrapped in one routine, so a single disposable stops the change in whichever
    // half it is. The second half waits for the first; started together, they would write
    // different colours to the same sprites.
    Routine both([first, second](engine::CancellationToken token) mutable -> engine::Task<void> {
        co_await first.Run(token);
        co_await second.Run(token);
    });
    HoldInState(entity, *area, both.StartOn(this));
}

void ESAreaView::ShowCitiesAndDecor(CArea& cArea, bool shown, bool growIn) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(cArea.Cities.size() + cArea.DecorSprites.size());
    for (const auto& city : cArea.Cities)
        if (CCity* c = city.Get()) objects.push_back(c->GetGameObject());
    for (const auto& decor : cArea.DecorSprites)
        if (engine::SpriteRenderer* d = decor.Get()) objects.push_back(d->GetGameObject());
    for (engine::GameObject* object : objects) {
        object->SetActive(shown);
        if (!growIn) continue;
        // Not held in the state's bag: a grow-in always runs to its end.
        engine::Handle<engine::Transform> t(object->GetTransform());
        // The scale found here is the size to grow to. At a scale of 2, a curve value of 0.5 gives
        // 1, and an overshoot of 1.2 is clamped and gives 2.
        const engine::Vector3 s = t->GetLocalScale();
        CorCol::LerpValue01(LerpDuration, Bouncy(), TimeScaleType::NORMAL, [t, s](float v) {
            if (engine::Transform* transform = t.Get()) transform->SetLocalScale(s * Clamp01(v));
        }).StartOn(this);
    }
}

void ESAreaView::ShowIcon(tessmark::Entity* entity, CArea& cArea, Icon icon, bool growIn) {
    CAreaUnlock* unlock = cArea.AreaUnlock.Get();
    if (unlock == nullptr) return;
    // All three are set on each call, so the icon of the previous state is switched off by the
    // same step that shows the new one. Icon::None does not get here, as ApplyLook returns before
    // it.
    SetActive(ObjectOf(unlock->LockedGO), icon == Icon::Lock);
    SetActive(ObjectOf(unlock->UnlockForMoneyGO), icon == Icon::Money);
    SetActive(ObjectOf(unlock->UnlockForFreeGO), icon == Icon::Free);
    engine::GameObject* shown = icon == Icon::Lock ? ObjectOf(unlock->LockedGO)
                                : icon == Icon::Money ? ObjectOf(unlock->UnlockForMoneyGO)
                                                      : ObjectOf(unlock->UnlockForFreeGO);
    // The full size comes from the stored default and not from the transform, because a grow-in
    // stopped by the next state can leave the transform at a partial scale. The branch without
    // animation restores it for the same reason.
    const engine::Vector3 scale = icon == Icon::Lock    ? unlock->LockedDefaultScale
                                  : icon == Icon::Money ? unlock->UnlockForMoneyDefaultScale
                                                        : unlock->UnlockForFreeDefaultScale;
    if (shown == nullptr) return;
    if (!growIn) {
        shown->GetTransform()->SetLocalScale(scale);
        return;
    }
    // Unclamped: the icon overshoots its size and settles back.
    engine::Handle<engine::Transform> t(shown->GetTransform());
    HoldInState(entity, cArea, CorCol::LerpValue01(IconsUpsizeDuration, Bouncy(), TimeScaleType::NORMAL, [t, scale](float v) {
                                   if (engine::Transform* transform = t.Get()) transform->SetLocalScale(scale * v);
                               }).StartOn(this));
}

void ESAreaView::BindPrice(tessmark::Entity* entity, CArea& cArea) {
    CAreaUnlock* unlock = cArea.AreaUnlock.Get();
    if (unlock == nullptr) return;
    engine::Handle<CAreaUnlock> button(unlock);
    // Both labels are written whichever button is showing, so a switch between the two looks never
    // uncovers an old price.
    HoldInState(entity, cArea, cArea.UnlockCost.Subscribe([button](double cost) {
        if (!button) return;
        const std::string text = UtilityCalculations::FormatDoubleShort(cost);
        if (WorldTextLabel* label = button->EnoughCostLabel.Get()) label->SetText(text);
        if (WorldTextLabel* label = button->NotEnoughCostLabel.Get()) label->SetText(text);
    }));
    // Without the manager the labels still follow the price, but the choice between the two
    // buttons is left as it is.
    if (_mMeta == nullptr) return;
    engine::Handle<CArea> area(&cArea);
    // Uses the same comparison as the purchase, where the exact price is enough. At a cost of 200,
    // money going from 150 to 180 changes nothing, and reaching 200 swaps the buttons once.
    HoldInState(entity, cArea,
                _mMeta->CCMoneyRx.Select([area](const double& money) { return area && money >= area->UnlockCost.Value(); })
                    .DistinctUntilChanged()
                    .Subscribe([button](const bool& enough) {
                        if (!button) return;
                        SetActive(button->EnoughButtonObject.Get(), enough);
                        SetActive(button->NotEnoughButtonObject.Get(), !enough);
                    }));
}

// Gives the disposable two ends: the next ApplyState clears it with the bag, and the entity's
// leaving ends it if no further state comes.
void ESAreaView::HoldInState(tessmark::Entity* entity, CArea& cArea, const engine::Disposable& disposable) {
    cArea.StateDisposable.Add(disposable);
    AddToEntityDisposable(entity, disposable);
}

} // namespace game
