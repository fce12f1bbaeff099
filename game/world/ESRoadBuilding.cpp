/*
 * Turns a finger drag between cities into selection lines, a price and, on release, paid roads.
 * Hover events choose the target city, and each drag event casts from the start city, then stores
 * the cities met, the blocked flag and the cost. The release does not cast again: it builds from
 * what the last drag event stored. With the direct rule on, only the start and the target count;
 * otherwise the cities met on the way become stops, joined pair by pair. A release and a starting
 * advertisement both finish in EndDrag.
 */
#include "game/world/ESRoadBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/feedback/MSound.h"
#include "game/feedback/Vibrations.h"
#include "game/map/CContinent.h"
#include "game/map/CPairedRoad.h"
#include "game/progression/MMissions.h"
#include "game/save/MData.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPCostPopup.h"
#include "game/services/MAds.h"
#include "game/world/IInGamePopup.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"
#include "game/world/MRoadBuilder.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kMainTex = "_MainTex";
// Room for every hit a cast may report before the path is cut, so no drag event grows a buffer.
constexpr size_t kCastCapacity = 256;

engine::Vector3 PositionOf(const CCity& city) { return city.GetTransform()->GetPosition(); }

engine::Vector2 XY(engine::Vector3 p) { return {p.x, p.y}; }

} // namespace

// Must run before OnSystemEnable copies the line offset and cast size as defaults, since later
// scaling starts from those copies.
void ESRoadBuilding::SetUp(const SceneValues& values) {
    _citiesLM = values.CitiesLM;
    _blockerAsClosedStateAndWaterLM = values.BlockerAsClosedStateAndWaterLM;
    _blockerAsClosedStateLM = values.BlockerAsClosedStateLM;
    _lineOffset = values.LineOffset;
    _circleCastSize = values.CircleCastSize;
}

// Null for a hit without a collider or on an object that carries no CCity; callers must expect
// both.
CCity* ESRoadBuilding::CityOf(const engine::RaycastHit2D& hit) {
    return hit.Collider != nullptr ? hit.Collider->GetGameObject()->GetComponent<CCity>() : nullptr;
}

engine::Task<void> ESRoadBuilding::OnSystemEnable() {
    engine::Handle<ESRoadBuilding> self(this);
    _selectionLines.clear();
    for (const auto& child : GetGameObject()->GetChildren())
        if (auto* line = child->GetComponent<engine::LineRenderer>()) _selectionLines.emplace_back(line);
    if (_selectionLines.empty())
        LogError("There are no selection lines under the road building's object; drags build nothing");
    _hitResults.reserve(kCastCapacity);
    _blockerHits.reserve(kCastCapacity);
    _linePoints.assign(2, engine::Vector3{});

    // The results wait in locals until the last await is over. The system can be destroyed during
    // any of these waits, so members are written only after the handle check below.
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MSound* sound = co_await tessmark::Managers::ResolveAsync<MSound>();
    tessmark::UIManager* ui = co_await tessmark::Managers::ResolveAsync<tessmark::UIManager>();
    MRoadBuilder* builder = co_await tessmark::Managers::ResolveAsync<MRoadBuilder>();
    MMissions* missions = co_await tessmark::Managers::ResolveAsync<MMissions>();
    UIPCostPopup* costPopup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCostPopup>();
    UIPCityUpgradePopup* cityPopup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCityUpgradePopup>();
    if (!self) co_return;
    _mCamera = camera;
    _mConfig = config;
    _mData = data;
    _mMeta = meta;
    _mAds = ads;
    _mSound = sound;
    _uiManager = ui;
    _mRoadBuilder = builder;
    _mMissions = missions;
    _costPopup = costPopup;
    _cityUpgradePopup = cityPopup;

    if (!_selectionLines.empty()) {
        // The first line stands for all of them: its width and tiling become the values for scale
        // 1.
        engine::LineRenderer* first = _selectionLines.front().Get();
        _linesMaterial = first->SharedMaterial;
        _selectionCurveDefaultWidth = first->StartWidth;
        _selectionCurveDefaultTiling = _linesMaterial ? _linesMaterial->GetTextureScale(kMainTex).x : 1.0f;
    }
    // Unscaled copies. ApplyContinentScale multiplies these and not the current values, so moving
    // from continent to continent does not pile up scales. They must be taken before the
    // subscription below, which can fire at once.
    _selectionDefaultLineOffset = _lineOffset;
    _selectionDefaultCircleCastSize = _circleCastSize;

    if (meta != nullptr)
        meta->CurrentContinent.Where([](const engine::Handle<CContinent>& c) { return static_cast<bool>(c); })
            .DistinctUntilChanged()
            .Subscribe([this](const engine::Handle<CContinent>& c) {
                if (c) ApplyContinentScale(c->ObjectsScale);
            })
            .AddTo(LifetimeDisposables);
    // One subscription for the whole system: an advertisement that starts only ends the drag.
    if (ads != nullptr) ads->AdStarted.Subscribe([this](const AdType&) { EndDrag(); }).AddTo(LifetimeDisposables);
}

void ESRoadBuilding::OnEntityRegistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    CDraggable* draggable = entity->EComponent<CDraggable>();
    CHoverable* hoverable = entity->EComponent<CHoverable>();
    // Only a city that can be both hovered and dragged takes part.
    if (city == nullptr || draggable == nullptr || hoverable == nullptr) return;
    engine::Handle<CCity> handle(city);
    AddToEntityDisposable(entity, hoverable->OnMouseEnter.Subscribe([this, handle] {
        if (handle) BindSelectCity(*handle.Get());
    }));
    AddToEntityDisposable(entity, hoverable->OnMouseExit.Subscribe([this, handle] {
        if (handle) BindDeselectCity(*handle.Get());
    }));
    AddToEntityDisposable(entity, draggable->OnDragStarted.Subscribe([this, handle](engine::PointerEventData* pointer) {
        if (handle && pointer != nullptr) BindBeginDrag(*pointer, *handle.Get());
    }));
    AddToEntityDisposable(entity, draggable->OnDragged.Subscribe([this, handle](engine::PointerEventData* pointer) {
        if (handle && pointer != nullptr) BindDrag(*pointer, *handle.Get());
    }));
    AddToEntityDisposable(entity, draggable->OnDragEnded.Subscribe([this, handle](engine::PointerEventData*) {
        if (handle) BindEndDrag(*handle.Get());
    }));
}

void ESRoadBuilding::OnEntityUnregistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    if (city == nullptr) return;
    // A road joins two cities, so it is told twice when both leave; the pool ignores the second.
    const std::vector<engine::Handle<CPairedRoad>> roads = city->ConnectedRoads;
    // The loop runs over a copy, so a change to the city's own list during Despawn cannot upset
    // it.
    for (const auto& road : roads)
        if (road) road->Despawn.Execute();
    city->ConnectedRoads.clear();
}

// Looks only through the start city's roads, which is enough because a road is listed with both of
// its cities. The order within a road's pair does not matter, and empty handles are skipped.
bool ESRoadBuilding::CheckIfDisconnected(const CCity& startCity, const CCity& targetCity) const {
    for (const auto& handle : startCity.ConnectedRoads) {
        const CPairedRoad* road = handle.Get();
        if (road == nullptr) continue;
        const CPairedRoad::CityPair& pair = road->ConnectedCities.Value();
        if (pair.first.Get() == &targetCity || pair.second.Get() == &targetCity) return false;
    }
    return true;
}

// Without a config the rule is off, so stops along the way count.
bool ESRoadBuilding::DirectRule() const {
    return _mConfig && _mConfig->Features() != nullptr && _mConfig->Features()->EnableRoadsRestrictionsRemoval;
}

// During a drag, a city already joined to the start city is not accepted as a target. Before a
// drag any city is, so the selected city can be the very one the drag then starts from; BindDrag
// and BindEndDrag compare the two for that reason.
void ESRoadBuilding::BindSelectCity(CCity& city) {
    CCity* from = _cityDraggedFrom.Get();
    if (&city == from) return;
    if (from == nullptr || CheckIfDisconnected(city, *from)) _selectedCity = &city;
}

void ESRoadBuilding::BindDeselectCity(CCity& city) {
    if (&city == _cityDraggedFrom.Get() || !_selectedCity) return;
    _selectedCity = nullptr;
}

void ESRoadBuilding::BindBeginDrag(engine::PointerEventData&, CCity& city) {
    Vibrations::PlayVibration(VibrationsTypes::CitySnap);
    if (_mSound) _mSound->PlaySound(SoundTypes::CitySelected);
    // A set start city marks the drag as running; BindDrag ignores its events while this is empty.
    _cityDraggedFrom = &city;
}

void ESRoadBuilding::HideCostPopup() {
    if (UIPCostPopup* popup = _costPopup.Get())
        if (popup->IsOpen.Value()) tessmark::TaskExtension::RunParallel(popup->Hide(true));
}

void ESRoadBuilding::BindDrag(engine::PointerEventData& pointer, CCity& city) {
    if (!_cityDraggedFrom) return;
    if (tessmark::UIManager* ui = _uiManager.Get()) {
        const std::vector<tessmark::UIPanel*>& shown = ui->ShowedPanels();
        // Counts down, so the indexes still to come stay valid if hiding a panel takes it off the
        // list.
        for (size_t i = shown.size(); i-- > 0;) {
            tessmark::UIPanel* panel = shown[i];
            // The cost popup is spared because the drag itself opens and hides it.
            if (panel == _costPopup.Get() || dynamic_cast<IInGamePopup*>(panel) == nullptr) continue;
            tessmark::TaskExtension::RunParallel(panel->Hide(true));
        }
    }
    // Lines and highlights are cleared on each event and rebuilt below, so a city the finger has
    // left does not stay lit.
    TurnOffSelection();
    // A second finger ends this pointer's drag and leaves the lines off.
    if (engine::Input::TouchCount() >= 2) {
        pointer.Reset();
        return;
    }
    if (_selectionLines.empty() || !_mCamera || _mCamera->MainCamera() == nullptr) return;

    CCity* target = _selectedCity.Get();
    // Snapped means the line ends at a target city and not at the finger; only then is a price
    // worked out.
    bool snapped = target != nullptr && target != &city;
    const engine::Vector3 world = _mCamera->MainCamera()->ScreenToWorldPoint({pointer.Position.x, pointer.Position.y, 0.0f});
    const engine::Vector3 finger{world.x, world.y, 0.0f};
    engine::Vector3 end = snapped ? PositionOf(*target) : finger;
    const engine::Vector3 start = PositionOf(city);
    const bool direct = DirectRule();

    // The code below takes the first hit as the start city and the last as the far end, so it
    // relies on the hits coming in order along the line.
    _hitSize = engine::Physics2D::LinecastNonAlloc(XY(start), XY(end), _hitResults, _citiesLM);
    // One hit is enough to block the road. The two rules differ here only in the layers that count
    // as blockers.
    _roadIsBlocked = engine::Physics2D::LinecastNonAlloc(XY(start), XY(end), _blockerHits,
                                                         direct ? _blockerAsClosedStateLM : _blockerAsClosedStateAndWaterLM) > 0;
    // A second, wider cast towards the last city's centre replaces the first result, so that
    // cities the thin line just misses also become stops. A zero length has no direction to cast
    // in and keeps the first result.
    if (_hitSize >= 2) {
        const engine::Vector2 last = XY(_hitResults[static_cast<size_t>(_hitSize - 1)].Collider->GetTransform()->GetPosition());
        const engine::Vector2 along = last - XY(start);
        const float length = along.Magnitude();
        if (length > 0.0f)
            _hitSize = engine::Physics2D::CircleCastNonAlloc(XY(start), _circleCastSize, along, _hitResults, length, _citiesLM);
    }
    if (_hitSize == 0) {
        // The finger's own start city was not met: nothing can be drawn or built from here.
        _roadIsBlocked = true;
        // With no cost, no cities and the blocked flag set, a release after this event builds
        // nothing.
        _currentCost = 0.0;
        for (auto& slot : _hitResultsCities) slot = nullptr;
        HideCostPopup();
        return;
    }
    const int allowed = std::min(static_cast<int>(_selectionLines.size()) - 1, HIT_BUFFER_SIZE);
    if (_hitSize > allowed) {
        LogError(fmt::format("! -> {0}", _hitSize));
        _hitSize = std::max(allowed, 1);
    }
    auto hitPosition = [this](int i) { return _hitResults[static_cast<size_t>(i)].Collider->GetTransform()->GetPosition(); };

    if (direct) {
        // A blocked direct road lets go of the target: the line follows the finger again and only
        // the start city counts.
        if (_roadIsBlocked) {
            end = finger;
            _hitSize = 1;
            snapped = false;
        }
        SetSelectionPoint(*_selectionLines[0].Get(), start, end, snapped, !_roadIsBlocked);
        // Emptied first, because the direct rule fills only slot 0 with the start and slot 1 with
        // the target.
        for (auto& slot : _hitResultsCities) slot = nullptr;
        if (CCity* first = CityOf(_hitResults[0])) {
            _hitResultsCities[0] = first;
            first->Selected.SetValue(true);
        }
        if (snapped)
            if (CCity* far = CityOf(_hitResults[static_cast<size_t>(_hitSize - 1)])) {
                _hitResultsCities[1] = far;
                far->Selected.SetValue(true);
            }
        // Cities between the two ends do not count here: 4 hits become 2, so the price and the
        // release both see a single pair.
        if (_hitSize > 2) _hitSize = 2;
        if (!snapped) {
            HideCostPopup();
            return;
        }
        _currentCost = 0.0;
        if (_hitSize - 1 <= 0) return;
    } else {
        // Joins neighbouring hits: 4 hits give 3 segments, each snapped to a city at both ends.
        for (int i = 0; i + 1 < _hitSize; ++i)
            SetSelectionPoint(*_selectionLines[static_cast<size_t>(i)].Get(), hitPosition(i), hitPosition(i + 1), true,
                              !_roadIsBlocked);
        // Slots beyond the hits are emptied as well, so no city from an earlier event is priced or
        // built. A slot can also be null within the hits; later loops skip such pairs.
        for (int i = 0; i < HIT_BUFFER_SIZE; ++i) {
            CCity* slot = i < _hitSize ? CityOf(_hitResults[static_cast<size_t>(i)]) : nullptr;
            _hitResultsCities[static_cast<size_t>(i)] = slot;
            if (slot != nullptr) slot->Selected.SetValue(true);
        }
        // Runs from the last hit to the finger or the target. When the last hit is the target
        // itself the distance is 0, and SetSelectionPoint hides a line shorter than the line
        // offset.
        engine::LineRenderer& trailing = *_selectionLines[static_cast<size_t>(_hitSize)].Get();
        if (!snapped) {
            SetSelectionPoint(trailing, hitPosition(_hitSize - 1), finger, false, !_roadIsBlocked);
            HideCostPopup();
            return;
        }
        SetSelectionPoint(trailing, hitPosition(_hitSize - 1), PositionOf(*target), true, !_roadIsBlocked);
        // ComputeCost adds to this value, so it must be zero first. A single hit forms no pair and
        // costs nothing.
        _currentCost = 0.0;
        if (_hitSize - 1 <= 0) return;
    }
    ComputeCost();
    // Zero here means that no pair needed a new road or that no price could be worked out, so
    // there is nothing to show.
    if (_currentCost <= 0.0) return;
    UIPCostPopup* popup = _costPopup.Get();
    // The open check makes the vibration come once per opening and not on each drag event.
    if (popup != nullptr && !popup->IsOpen.Value() && !_roadIsBlocked) {
        popup->SetPopup(PositionOf(*target), _currentCost);
        Vibrations::PlayVibration(VibrationsTypes::CitySnap);
    }
}

// Adds up only the pairs that still lack a road. For stops A, B and C with A and B already joined
// and B to C priced at 150, the cost is 150. The caller resets the sum beforehand.
void ESRoadBuilding::ComputeCost() {
    if (!_mMeta) return;
    for (int i = 0; i + 1 < _hitSize; ++i) {
        CCity* a = _hitResultsCities[static_cast<size_t>(i)].Get();
        CCity* b = _hitResultsCities[static_cast<size_t>(i + 1)].Get();
        if (a != nullptr && b != nullptr && CheckIfDisconnected(*a, *b)) _currentCost += _mMeta->CalculateRoadCost(*a, *b);
    }
}

void ESRoadBuilding::SetSelectionPoint(engine::LineRenderer& line, engine::Vector3 start, engine::Vector3 end, bool snapped,
                                       bool isNotBlocked) {
    const engine::Vector2 delta = XY(end) - XY(start);
    const float distance = delta.Magnitude();
    // Too short to leave the start city's edge, so the line is hidden. This also covers a line of
    // no length.
    if (distance < _lineOffset) {
        line.GetGameObject()->SetActive(false);
        return;
    }
    if (_linesMaterial && _mConfig && _mConfig->Skins() != nullptr && _mData) {
        const ColorSet* set = FindConfigEntry(_mConfig->Skins()->ColorSchemes, static_cast<ColorSchemeId>(_mData->CurrentColorSchemeId.Value()));
        // The material is shared by the lines, so the colour applies to all of them; one drag
        // event passes the same blocked flag for each.
        if (set != nullptr) _linesMaterial->SetColor((isNotBlocked ? set->RoadBuildingColor : set->RoadBuildingBlockedColor).ToColor());
    }
    line.GetGameObject()->SetActive(true);
    const engine::Vector2 d = distance > 0.00001f ? delta / distance : engine::Vector2{};
    const engine::Vector2 a = XY(start) + d * _lineOffset;
    // With offset 0.5, a line from (0, 0) to (4, 0) is drawn from 0.5 to 3.5 when snapped, leaving
    // both cities clear, and from 0.5 to 4 when it ends at the finger.
    const engine::Vector2 b = snapped ? XY(end) - d * _lineOffset : XY(end);
    line.SetPosition(0, {a.x, a.y, LINE_Z});
    line.SetPosition(1, {b.x, b.y, LINE_Z});
}

void ESRoadBuilding::TurnOffSelection() {
    for (const auto& line : _selectionLines)
        if (line) line->GetGameObject()->SetActive(false);
    const UIPCityUpgradePopup* cityPopup = _cityUpgradePopup.Get();
    // The city shown in an open upgrade popup keeps its highlight, since that does not belong to
    // the drag.
    const CCity* keep = cityPopup != nullptr && cityPopup->IsOpen.Value() ? cityPopup->CurrentCity.Get() : nullptr;
    for (const auto& slot : _hitResultsCities) {
        CCity* city = slot.Get();
        if (city != nullptr && city != keep) city->Selected.SetValue(false);
    }
}

// Width grows with the scale while tiling shrinks: at scale 2, width 0.1 becomes 0.2 and tiling 4
// becomes 2, so the pattern keeps its proportions. A zero scale leaves the tiling alone, as it
// would divide by zero.
void ESRoadBuilding::ApplyContinentScale(float scale) {
    for (const auto& handle : _selectionLines) {
        if (engine::LineRenderer* line = handle.Get()) line->StartWidth = line->EndWidth = _selectionCurveDefaultWidth * scale;
    }
    if (_linesMaterial && scale != 0.0f) _linesMaterial->SetTextureScale(kMainTex, {_selectionCurveDefaultTiling / scale, 1.0f});
    _lineOffset = _selectionDefaultLineOffset * scale;
    _circleCastSize = _selectionDefaultCircleCastSize * scale;
}

void ESRoadBuilding::SpawnRoad(CCity& startCity, CCity& endCity) {
    if (CheckIfDisconnected(startCity, endCity) && _mRoadBuilder) _mRoadBuilder->BuildNewRoad(&startCity, &endCity);
}

void ESRoadBuilding::BindEndDrag(CCity& city) {
    CCity* target = _selectedCity.Get();
    ContinentSaveData* record = _mData && _mData->CCData ? _mData->CCData.get() : nullptr;
    // The cost and the blocked flag come from the last drag event. The target is checked again for
    // an existing road, and money equal to the cost is enough.
    const bool release = !_selectionLines.empty() && record != nullptr && !_roadIsBlocked && engine::Input::TouchCount() <= 1 &&
                         target != nullptr && &city != target && CheckIfDisconnected(city, *target) &&
                         _currentCost <= record->Money;
    if (release) {
        // The whole sum is taken up front and each failed piece is given back at its own price:
        // for pieces of 100 and 150, 250 is taken, and 150 returns if the second cannot be built.
        record->Money -= _currentCost;
        // Reports the number of cities on the path, not of roads, and only when the cost is above
        // the threshold.
        if (_currentCost > MISSION_COST_THRESHOLD && _mMissions) _mMissions->ConnectedCitiesInOneGo.Execute(_hitSize);
        if (_mSound) _mSound->PlaySound(SoundTypes::RoadBuildFinished);
        for (int i = 0; i + 1 < _hitSize; ++i) {
            CCity* a = _hitResultsCities[static_cast<size_t>(i)].Get();
            CCity* b = _hitResultsCities[static_cast<size_t>(i + 1)].Get();
            // Pairs skipped here were not part of the cost either, so they need no refund.
            if (a == nullptr || b == nullptr || !CheckIfDisconnected(*a, *b)) continue;
            // Priced before the build, while the two cities are still unjoined, as they were when
            // the cost was added up.
            const double price = _mMeta ? _mMeta->CalculateRoadCost(*a, *b) : 0.0;
            // A road the builder could not make is given back, and its cities stay as they were.
            if (!_mRoadBuilder || !_mRoadBuilder->BuildNewRoad(a, b)) {
                record->Money += price;
                continue;
            }
            for (CCity* end : {a, b}) {
                // A middle stop belongs to two pairs; its grade is already 1 on the second, so it
                // is counted once.
                if (end->Grade.Value() > 0) continue;
                end->Grade.SetValue(1);
                record->ConnectedCitiesCount += 1;
            }
            // Runs after the grades and the count are updated, so the check sees the road just
            // built.
            if (_mMeta) _mMeta->CheckForContinentCompletion();
        }
    }
    // Reached whether or not anything was built, so a refused release clears the drag too.
    EndDrag();
}

void ESRoadBuilding::EndDrag() {
    if (UIPCostPopup* popup = _costPopup.Get()) tessmark::TaskExtension::RunParallel(popup->Hide(true));
    _selectedCity = nullptr;
    // From here BindDrag does nothing until the next BindBeginDrag, even if the finger is still
    // down after an advertisement has started.
    _cityDraggedFrom = nullptr;
    TurnOffSelection();
}

} // namespace game
