/*
 * Turns each continent's State into objects switched on or off and a pair of timed routines.
 * Registration sets State and subscribes to it, and the subscription calls the matching state
 * method. That method reads the cover's current colour, switches the objects, clears
 * AnimationDisposable and starts the new routines. Each routine is held by the continent, so the
 * next state can cut it off, and also by the entity, so it ends when the entity's stay ends.
 * Colour scheme changes arrive through a second subscription.
 */
#include "game/world/ESContinentBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/ArgumentError.h"
#include "framework/utilities/CorCol.h"
#include "game/config/Curves.h"
#include "game/config/MConfig.h"
#include "game/map/CContinent.h"
#include "game/save/MData.h"
#include "game/world/MMeta.h"
#include "game/world/MRoadBuilder.h"

#include <memory>

namespace game {
namespace {

using tessmark::CorCol;
using tessmark::Routine;
using tessmark::TimeScaleType;

CorCol::Curve EaseInOut() {
    const AnimationCurve* curve = Curves::EaseInOut();
    return [curve](float t) { return curve != nullptr ? curve->Evaluate(t) : t; };
}

// Blends all four channels, alpha included, and does not clamp t. Alpha going from 1 to 0 at t =
// 0.25 gives 0.75.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Two routines one after the other: the second starts when the first has ended.
Routine Then(Routine first, Routine second) {
    // Both routines are built before the first one runs, so any start value they captured dates
    // from the state change. The shared token lets one disposable cancel whichever of the two is
    // running.
    return Routine([first, second](engine::CancellationToken token) mutable -> engine::Task<void> {
        co_await first.Run(token);
        co_await second.Run(token);
    });
}

// The fill level is the local y scale of the fill's parent. A missing parent reads as empty.
float FillScale(const CContinent& continent) {
    const engine::Transform* fill = continent.ProgressFillParent.Get();
    return fill != nullptr ? fill->GetLocalScale().y : 0.0f;
}

void SetFillScale(CContinent& continent, float scale) {
    if (engine::Transform* fill = continent.ProgressFillParent.Get()) fill->SetLocalScale({1.0f, scale, 1.0f});
}

// With no cover the colour is clear, which the state methods then also use as their target when no
// scheme is found.
engine::Color CoverColor(const CContinent& continent) {
    const engine::SpriteRenderer* cover = continent.InactiveSR.Get();
    return cover != nullptr ? cover->GetColor() : engine::Color::Clear();
}

void SetCoverColor(CContinent& continent, engine::Color color) {
    if (engine::SpriteRenderer* cover = continent.InactiveSR.Get()) cover->SetColor(color);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetMaskEnabled(CContinent& continent, bool enabled) {
    if (engine::SpriteMask* mask = continent.InactiveSM.Get()) mask->SetEnabled(enabled);
}

// The fill emptied from where it stands, over duration.
Routine EmptyFill(CContinent& continent, float duration) {
    // The routine holds a handle rather than the reference, because the continent may be destroyed
    // while the routine is still running.
    engine::Handle<CContinent> c(&continent);
    const float from = FillScale(continent);
    return CorCol::LerpValue01(
        duration, EaseInOut(), TimeScaleType::NORMAL,
        [c, from](float t) {
            // Runs from the captured level down to 0: a fill at 0.6 stands at 0.3 when the curve
            // gives 0.5.
            if (CContinent* k = c.Get()) SetFillScale(*k, from + (0.0f - from) * t);
        },
        [c] {
            // The mask goes off only once the fill is exactly empty. SetPreviewState is what turns
            // it on.
            if (CContinent* k = c.Get()) {
                SetFillScale(*k, 0.0f);
                SetMaskEnabled(*k, false);
            }
        });
}

// The caller passes both colours, so the fade does not look at the scheme again while it runs.
// What has to wait for the finished fade, such as hiding an object, belongs in atEnd.
Routine FadeCover(CContinent& continent, float duration, engine::Color from, engine::Color to, std::function<void(CContinent&)> atEnd) {
    engine::Handle<CContinent> c(&continent);
    return CorCol::LerpValue01(
        duration, EaseInOut(), TimeScaleType::NORMAL,
        [c, from, to](float t) {
            if (CContinent* k = c.Get()) SetCoverColor(*k, Lerp(from, to, t));
        },
        [c, atEnd] {
            if (CContinent* k = c.Get()) atEnd(*k);
        });
}

} // namespace

engine::Task<void> ESContinentBehaviour::OnSystemEnable() {
    engine::Handle<ESContinentBehaviour> self(this);
    _mConf = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mData = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mMeta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mRoadBuilder = co_await tessmark::Managers::ResolveAsync<MRoadBuilder>();
}

void ESContinentBehaviour::OnEntityRegistered(tessmark::Entity* entity) {
    CContinent* continent = entity->EComponent<CContinent>();
    if (continent == nullptr) return;
    // Set before the subscription below, so that the first state handled is Inactive, whatever the
    // component held before.
    continent->State.SetValue(ContinentState::Inactive);
    engine::Handle<CContinent> handle(continent);
    // DistinctUntilChanged keeps a repeated value from restarting the animations of the state the
    // continent is already in.
    AddToEntityDisposable(entity, continent->State.DistinctUntilChanged().Subscribe([this, handle](ContinentState v) {
        CContinent* c = handle.Get();
        if (c == nullptr) return;
        // Only Active fills this disposable, and it is emptied before every state change is
        // handled, so a continent that leaves Active stops counting levels.
        c->AreasForUnlockCountDisposable.Clear();
        switch (v) {
        case ContinentState::Active: SetActiveState(*c); break;
        case ContinentState::Inactive: SetInactiveState(*c); break;
        case ContinentState::Preview: SetPreviewState(*c); break;
        default: tessmark::ArgumentError::OutOfRange("v", static_cast<long long>(v)); break;
        }
    }));
    if (_mData != nullptr)
        AddToEntityDisposable(entity, _mData->CurrentColorSchemeId.DistinctUntilChanged().Subscribe([this, handle](int id) {
            if (CContinent* c = handle.Get()) ApplyColorScheme(*c, id);
        }));
}

// Recolours only the borders and the fill. The cover takes its colour from the scheme in the state
// methods, so a new scheme reaches it at the next state change.
void ESContinentBehaviour::ApplyColorScheme(CContinent& continent, int schemeId) {
    const SkinsConfig* skins = _mConf != nullptr ? _mConf->Skins() : nullptr;
    const ColorSet* scheme = skins != nullptr ? skins->FindColorScheme(schemeId) : nullptr;
    // An unknown scheme id, or a config without skins, leaves the present colours in place.
    if (scheme == nullptr) return;
    const engine::Color border = scheme->CountryBorderColor.ToColor();
    for (const engine::Handle<engine::LineRenderer>& line : continent.CountryBorderSRs)
        if (engine::LineRenderer* l = line.Get()) l->StartColor = l->EndColor = border;
    if (engine::SpriteRenderer* fill = continent.ProgressFillSR.Get()) fill->SetColor(scheme->ContinentSelectionPreviewFillColor.ToColor());
}

void ESContinentBehaviour::SetActiveState(CContinent& continent) {
    const SkinsConfig* skins = _mConf != nullptr ? _mConf->Skins() : nullptr;
    const ColorSet* scheme = skins != nullptr && _mData != nullptr ? skins->FindColorScheme(_mData->CurrentColorSchemeId.Value()) : nullptr;
    const engine::Color from = CoverColor(continent);
    // The cover drifts towards the preview colour while its alpha falls to 0. Without a scheme it
    // keeps its own colour and only turns transparent.
    engine::Color to = scheme != nullptr ? scheme->ContinentSelectionPreviewColor.ToColor() : from;
    to.a = 0.0f;
    // The map goes on before any animation starts, so it is already there while the cover over it
    // fades.
    SetActive(continent.ActiveGO, true);
    SetActive(continent.OuterCollidersParent, true);
    SetActive(continent.CountryBordersParent, true);
    // Must come before the new routines start. An old routine left running would write the same
    // fill and cover, and the end step of an Inactive or Preview look would switch ActiveGO off
    // again.
    continent.AnimationDisposable.Clear();
    tessmark::Entity* entity = continent.GetEntity();
    engine::Handle<CContinent> handle(&continent);

    // The map's entities register at the end of this frame; their roads come one frame later.
    engine::Disposable rebuild = CorCol::DelayByFrame([this, handle] {
                                     // A frame has passed since the state was set, so both the
                                     // continent and the road builder are checked here and not at
                                     // the call.
                                     CContinent* c = handle.Get();
                                     if (c != nullptr && _mRoadBuilder != nullptr) _mRoadBuilder->BuildExistingContinentRoads(*c);
                                 }).StartOn(this);
    // Held by the continent too, so leaving Active within that one frame cancels the rebuild.
    continent.AnimationDisposable.Add(rebuild);
    AddToEntityDisposable(entity, rebuild);

    // The two parts take 1 s together. InactiveGO is hidden only in the end step, when the cover
    // is already transparent; hiding it earlier would cut the fade short.
    engine::Disposable looks = Then(EmptyFill(continent, 0.25f), FadeCover(continent, 0.75f, from, to, [](CContinent& c) {
                                   SetActive(c.InactiveGO, false);
                               })).StartOn(this);
    continent.AnimationDisposable.Add(looks);
    AddToEntityDisposable(entity, looks);

    // Without save data or the meta manager the look still plays, but no slots are counted.
    if (_mData == nullptr || _mMeta == nullptr || _mData->CCData == nullptr) return;
    // Shared because the subscription has to update it from call to call. It starts from the level
    // in the save record.
    auto previous = std::make_shared<int>(_mData->CCData->Level);
    // Skip(1) leaves out the first level emitted, so the level held on entering Active does not
    // count as a gain.
    engine::Disposable slots = _mMeta->CCLevelRx.Skip(1).Subscribe([this, previous](int level) {
        if (_mData->CCData == nullptr) return;
        IntReactiveProperty& count = _mData->CCData->CanUnlockNewAreasCount;
        // Adds the difference and not a flat 1, so a jump over several levels counts in full: from
        // level 4 to 6 the count grows by 2, and 6 becomes the new base.
        count.SetValue(count.Value() + level - *previous);
        *previous = level;
    });
    // Kept apart from AnimationDisposable and emptied by the State handler, not by this method.
    // Enter Active through State, since a direct second call would leave two counters running.
    continent.AreasForUnlockCountDisposable.Add(slots);
    AddToEntityDisposable(entity, slots);
}

void ESContinentBehaviour::SetInactiveState(CContinent& continent) {
    const SkinsConfig* skins = _mConf != nullptr ? _mConf->Skins() : nullptr;
    const ColorSet* scheme = skins != nullptr && _mData != nullptr ? skins->FindColorScheme(_mData->CurrentColorSchemeId.Value()) : nullptr;
    const engine::Color from = CoverColor(continent);
    // Without a scheme the target equals the start, so the fade runs its time with no visible
    // change.
    const engine::Color to = scheme != nullptr ? scheme->ContinentSelectionInactiveColor.ToColor() : from;
    SetActive(continent.ActiveGO, false);
    // The Active look ends by hiding this object, so it has to be on again before its cover can
    // fade in.
    SetActive(continent.InactiveGO, true);
    SetActive(continent.OuterCollidersParent, false);
    SetActive(continent.CountryBordersParent, false);
    continent.AnimationDisposable.Clear();
    engine::Disposable looks = Then(EmptyFill(continent, 0.25f), FadeCover(continent, 0.5f, from, to, [](CContinent& c) {
                                   SetActive(c.ActiveGO, false);
                                   SetActive(c.CountryBordersParent, false);
                               })).StartOn(this);
    continent.AnimationDisposable.Add(looks);
    AddToEntityDisposable(continent.GetEntity(), looks);
}

void ESContinentBehaviour::SetPreviewState(CContinent& continent) {
    const SkinsConfig* skins = _mConf != nullptr ? _mConf->Skins() : nullptr;
    const ColorSet* scheme = skins != nullptr && _mData != nullptr ? skins->FindColorScheme(_mData->CurrentColorSchemeId.Value()) : nullptr;
    const engine::Color from = CoverColor(continent);
    const engine::Color to = scheme != nullptr ? scheme->ContinentSelectionPreviewColor.ToColor() : from;
    // ActiveGO is left alone here: coming from Active, the map stays visible under the cover until
    // the cover fade has ended.
    SetActive(continent.InactiveGO, true);
    SetActive(continent.OuterCollidersParent, false);
    const SimplifiedContinentData* summary = _mData != nullptr ? _mData->GetSimplifiedContinentData(continent) : nullptr;
    // The casts avoid integer division: 3 connected cities of 12 give 0.25, not 0. No summary, or
    // a continent without cities, counts as 0.
    const float progress = summary != nullptr && continent.CitiesCount > 0
                               ? static_cast<float>(summary->ConnectedCitiesCount) / static_cast<float>(continent.CitiesCount)
                               : 0.0f;
    continent.AnimationDisposable.Clear();
    engine::Handle<CContinent> handle(&continent);
    Routine grow = CorCol::LerpValue01(
        0.5f, EaseInOut(), TimeScaleType::NORMAL,
        [handle, progress](float t) {
            // The curve's value is scaled by the share, so a share of 0.25 stands at 0.125 when
            // the curve gives 0.5.
            if (CContinent* c = handle.Get()) SetFillScale(*c, progress * t);
        },
        [handle, progress] {
            if (CContinent* c = handle.Get()) SetFillScale(*c, progress);
        });
    engine::Disposable looks = Then(FadeCover(continent, 0.5f, from, to, [](CContinent& c) {
                                        // The mask goes on between the two parts, after the cover
                                        // has its preview colour and before the fill starts to
                                        // grow.
                                        SetMaskEnabled(c, true);
                                        SetActive(c.ActiveGO, false);
                                        SetActive(c.CountryBordersParent, false);
                                    }),
                                    grow)
                                   .StartOn(this);
    continent.AnimationDisposable.Add(looks);
    AddToEntityDisposable(continent.GetEntity(), looks);
}

} // namespace game
