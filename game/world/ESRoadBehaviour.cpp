/*
 * Turns a road's reactive values into lane shapes, animations and light-world views. Registration
 * creates the two view entities and then subscribes; layout, grade change, removal and despawn all
 * start from those subscriptions. The lane quads hold the current shape, and each step that
 * changes them also copies their transforms into the LCRoadView matrices, so the drawn road
 * follows. Running animations sit in a bag per road, which a grade change or a removal clears
 * before starting its own. Callbacks hold a handle to the road and do nothing once it is gone.
 */
#include "game/world/ESRoadBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "game/config/Curves.h"
#include "game/config/MConfig.h"
#include "game/core/MPool.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/save/MData.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCRoadView.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"
#include "game/world/MMeta.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace game {
namespace {

using tessmark::CorCol;
using tessmark::Routine;
using tessmark::TimeScaleType;

// Replaces the z of both lane ends, so lanes lie flat whatever z their cities have.
constexpr float kLaneZ = 0.15f;
// Added to the z of the lanes' middle: with lanes at 0.15 the selection sprite sits at 0.25.
constexpr float kSelectionBehind = 0.1f;
// 180 divided by pi: atan2 gives radians, while the Euler rotations here are fed degrees.
constexpr float kRadToDeg = 57.29577951308232f;

// A null curve falls back to plain linear progress. The result keeps the raw pointer, so the curve
// must outlive every animation that uses it.
CorCol::Curve CurveOf(const AnimationCurve* curve) {
    return [curve](float t) { return curve != nullptr ? curve->Evaluate(t) : t; };
}

// Starts the second routine only when the first has completed. Both get the same token, so one
// cancellation covers the whole chain.
Routine Then(Routine first, Routine second) {
    return Routine([first, second](engine::CancellationToken token) mutable -> engine::Task<void> {
        co_await first.Run(token);
        co_await second.Run(token);
    });
}

engine::Vector3 Middle(engine::Vector3 a, engine::Vector3 b) { return (a + b) * 0.5f; }

void SetActive(const engine::Handle<engine::Transform>& t, bool active) {
    if (engine::Transform* transform = t.Get()) transform->GetGameObject()->SetActive(active);
}

// Degrees from the x axis to the direction of travel: (1, 0) gives 0, (0, 1) gives 90, (-1, 0)
// gives 180. The two lanes of a road run opposite ways, so their angles differ by half a turn.
float LaneAngle(const RoadLane& lane) {
    const engine::Vector3 d = lane.EndPos - lane.StartPos;
    return std::atan2(d.y, d.x) * kRadToDeg;
}

void SetQuadScale(RoadLane& lane, engine::Vector3 scale) {
    if (engine::Transform* quad = lane.SquareT.Get()) quad->SetLocalScale(scale);
}

// A lane without a quad reports a zero scale, so callers can interpolate without a check of their
// own.
engine::Vector3 QuadScale(const RoadLane& lane) {
    const engine::Transform* quad = lane.SquareT.Get();
    return quad != nullptr ? quad->GetLocalScale() : engine::Vector3{};
}

// Matches by address. The road must not be null, or the handles that hold nothing would match too.
void RemoveRoad(std::vector<engine::Handle<CPairedRoad>>& roads, const CPairedRoad* road) {
    roads.erase(std::remove_if(roads.begin(), roads.end(), [road](const engine::Handle<CPairedRoad>& h) { return h.Get() == road; }),
                roads.end());
}

// Takes out the first match and tells whether there was one; Remove uses the answer to find which
// city held a car.
bool RemoveId(std::vector<int>& ids, int id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    return true;
}

} // namespace

engine::Task<void> ESRoadBehaviour::OnSystemEnable() {
    engine::Handle<ESRoadBehaviour> self(this);
    _mData = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mPool = co_await tessmark::Managers::ResolveAsync<MPool>();
    if (!self) co_return;
    _mMeta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mFastWorld = co_await tessmark::Managers::ResolveAsync<MFastWorld>();
    if (!self) co_return;
    _mConfig = co_await tessmark::Managers::ResolveAsync<MConfig>();
}

// Falls back to 1 while there is no continent, which leaves the road's own measures unscaled.
float ESRoadBehaviour::Scale() const {
    const CContinent* continent = _mMeta != nullptr ? _mMeta->CurrentContinent.Value().Get() : nullptr;
    return continent != nullptr ? continent->ObjectsScale : 1.0f;
}

// Any grade other than 2 or 3, 0 included, gets the grade 1 width. With a scale of 0.5 and a grade
// 2 width of 0.4 the result is 0.2.
float ESRoadBehaviour::LaneWidth(const CPairedRoad& road) const {
    const int g = road.Grade.Value();
    const float width = g == 3 ? road.StaticLaneWidthGrade3 : g == 2 ? road.StaticLaneWidthGrade2 : road.StaticLaneWidthGrade1;
    return Scale() * width;
}

// Creates the bag on first use, keyed by the road's address. The map holds pointers to the bags,
// so a returned reference stays valid when other roads are added, until this road's entry is
// erased.
engine::CompositeDisposable& ESRoadBehaviour::Bag(const CPairedRoad& road) {
    std::unique_ptr<engine::CompositeDisposable>& bag = _animationBags[&road];
    if (bag == nullptr) bag = std::make_unique<engine::CompositeDisposable>();
    return *bag;
}

void ESRoadBehaviour::OnEntityRegistered(tessmark::Entity* entity) {
    CPairedRoad* road = entity->EComponent<CPairedRoad>();
    // The managers are checked once, here, which is why the subscriptions below use them without
    // checks. A road that fails gets no view entities and no subscriptions.
    if (road == nullptr || _mData == nullptr || _mPool == nullptr || _mMeta == nullptr || _mFastWorld == nullptr ||
        _mConfig == nullptr || _mFastWorld->World() == nullptr) {
        if (road != nullptr) LogError("a manager the roads need is not registered; the road is not laid out");
        return;
    }
    // The views must exist before the next lines, because the grade and the matrices are written
    // into them and a lane without a view is skipped.
    CreateLCView(*road);
    SetLCViewGrade(*road, road->Grade.Value());
    // Two equal city positions give a zero direction, so both lanes collapse to a point with zero
    // length and width. A road object that is used again thus shows nothing of its former shape
    // until its cities arrive.
    SetUpLane(road->Lane1, {}, {}, 0.0f, 0.0f, 0.0f);
    SetUpLane(road->Lane2, {}, {}, 0.0f, 0.0f, 0.0f);
    SetActive(road->ClickColliderT, false);
    Bag(*road).Clear();

    engine::Handle<CPairedRoad> handle(road);
    // An unknown scheme id leaves the sprite in its present colour.
    AddToEntityDisposable(entity, _mData->CurrentColorSchemeId.DistinctUntilChanged().Subscribe([this, handle](int id) {
        CPairedRoad* r = handle.Get();
        const SkinsConfig* skins = _mConfig->Skins();
        const ColorSet* scheme = skins != nullptr ? skins->FindColorScheme(id) : nullptr;
        if (r != nullptr && scheme != nullptr && r->SelectionSR.Get() != nullptr) r->SelectionSR.Get()->SetColor(scheme->RoadBuildingColor.ToColor());
    }));
    AddToEntityDisposable(entity, road->Selected.Subscribe([handle](bool selected) {
        if (CPairedRoad* r = handle.Get()) SetActive(r->SelectionT, selected);
    }));
    // Skip(1) drops the value delivered on subscription: that grade was already written to the
    // views above and must not play the change animation.
    AddToEntityDisposable(entity, road->Grade.DistinctUntilChanged().Skip(1).Subscribe([this, handle](int grade) {
        if (CPairedRoad* r = handle.Get()) ChangeGrade(*r, grade);
    }));
    // The pair may still be empty at this point; Layout then returns and runs again when the
    // cities are set.
    AddToEntityDisposable(entity, road->ConnectedCities.Subscribe([this, handle](const CPairedRoad::CityPair&) {
        if (CPairedRoad* r = handle.Get()) Layout(*r);
    }));
    // First lets one Delete through per registration, so Remove cannot run twice and return the
    // same cars to their cities again.
    AddToEntityDisposable(entity, road->Delete.First().Subscribe([this, handle] {
        if (CPairedRoad* r = handle.Get()) Remove(*r);
    }));
    // The direct way out, with no shrinking and no change to the saved record. ESRoadBuilding
    // fires it when a city leaves the map.
    AddToEntityDisposable(entity, road->Despawn.Subscribe([this, handle] {
        if (CPairedRoad* r = handle.Get()) _mPool->Despawn(r->GetGameObject(), _mPool->RoadsPool());
    }));
}

void ESRoadBehaviour::OnEntityUnregistered(tessmark::Entity* entity) {
    CPairedRoad* road = entity->EComponent<CPairedRoad>();
    if (road == nullptr) return;
    road->AssignedCarsEntities.clear();
    if (LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr) {
        world->DelEntity(road->Lane1.ViewEntity);
        world->DelEntity(road->Lane2.ViewEntity);
    }
    // The entities are deleted, so the road must not keep their ids.
    road->Lane1.ViewEntity = road->Lane2.ViewEntity = -1;
    auto it = _animationBags.find(road);
    if (it != _animationBags.end()) {
        // Clearing stops a running animation before its bag goes. The entry must go as well,
        // because its key is an address that a later registration can bring back.
        it->second->Clear();
        _animationBags.erase(it);
    }
}

// ---- layout ------------------------------------------------------------------------------------

void ESRoadBehaviour::Layout(CPairedRoad& road) {
    const CCity* a = road.ConnectedCities.Value().first.Get();
    const CCity* b = road.ConnectedCities.Value().second.Get();
    if (a == nullptr || b == nullptr) return;
    // Depends on the two cities alone, so it is set here and a change of grade leaves it as it is.
    road.TripIncome = _mMeta->CalculateTripMoney(*a, *b);
    const float s = Scale();
    // Final width, starting width, sideways offset, gap at the cities and the collider's own gap.
    // All carry the continent's scale, so a road keeps its proportions on every continent.
    const float w = LaneWidth(road);
    const float w0 = s * road.OnSpawnLaneWidth;
    const float o = s * road.LanesOffset;
    const float f = s * road.LanesFromCityOffset;
    const float c = s * road.ClickColliderFromCityOffset;
    const engine::Vector3 pa = a->GetTransform()->GetPosition();
    const engine::Vector3 pb = b->GetTransform()->GetPosition();
    SetUpLane(road.Lane1, pa, pb, o, f, w);
    // The cities are swapped, which turns the direction round, so the same right-hand offset puts
    // this lane on the other side of the centre line.
    SetUpLane(road.Lane2, pb, pa, o, f, w);
    struct LaneStart {
        engine::Vector3 S, M;
        float X;
    };
    auto noteOf = [](const RoadLane& lane) { return LaneStart{lane.StartPos, Middle(lane.StartPos, lane.EndPos), QuadScale(lane).x}; };
    // Taken after SetUpLane has given the quads their final length. The animation must work from
    // these fixed notes, since it overwrites the quads they were read from.
    const LaneStart n1 = noteOf(road.Lane1), n2 = noteOf(road.Lane2);
    engine::Handle<CPairedRoad> handle(&road);
    // Moves the quad's centre from the lane's start to its middle while the length grows, so the
    // rear edge stays put. For a lane from x = 1 to x = 9, the notes are start 1, middle 5 and
    // length 8; at t = 0.5 the centre is 3 and the length 4, which covers 1 to 5. The clamp keeps
    // a curve that overshoots from stretching the lane past its end.
    auto grow = [this, handle, n1, n2, w, w0](float t) {
        CPairedRoad* r = handle.Get();
        if (r == nullptr) return;
        const float k = std::clamp(t, 0.0f, 1.0f);
        const LaneStart notes[2] = {n1, n2};
        RoadLane* lanes[2] = {&r->Lane1, &r->Lane2};
        for (int i = 0; i < 2; ++i)
            if (engine::Transform* quad = lanes[i]->SquareT.Get()) {
                quad->SetPosition(notes[i].S + (notes[i].M - notes[i].S) * k);
                quad->SetLocalScale({notes[i].X * k, w0 + (w - w0) * k, 1.0f});
            }
        UpdateLCView(*r);
    };
    if (road.AnimateBuilding) {
        engine::Disposable building = CorCol::LerpValue01(1.0f, CurveOf(Curves::FastIn()), TimeScaleType::NORMAL, grow,
                                                          [this, handle, w, o, c] {
                                                              if (CPairedRoad* r = handle.Get()) FinishBuilding(*r, w, o, c);
                                                          })
                                          .StartOn(this);
        // Two owners: the bag lets a grade change or a removal stop the animation early, the
        // entity's disposables stop it when the road leaves.
        Bag(road).Add(building);
        AddToEntityDisposable(road.GetEntity(), building);
        return;
    }
    // Progress 1 gives the final shape at once, then the same finishing step runs as after the
    // animation.
    grow(1.0f);
    FinishBuilding(road, w, o, c);
}

// The order matters: the collider and the selection sprite take their centre from the quads, so
// the quads must be in their final place first. The collider is switched on last, and stays off
// when the features config is missing.
void ESRoadBehaviour::FinishBuilding(CPairedRoad& road, float w, float o, float c) {
    ReplaceWithLCView(road, w);
    UpdateClickCollider(road, w, o, c);
    UpdateSelectiorSR(road, w, o);
    const FeaturesConfig* features = _mConfig->Features();
    SetActive(road.ClickColliderT, features != nullptr && features->EnableRoadsManagement);
}

// Works in the plane of the map. Cities at (0, 0) and (10, 0), offset 0.5 and city gap 1 give d =
// (1, 0) and n = (0, -1), so the lane runs from (1, -0.5) to (9, -0.5). With the cities swapped, n
// = (0, 1) and the lane runs from (9, 0.5) to (1, 0.5).
void ESRoadBehaviour::SetUpLane(RoadLane& lane, engine::Vector3 startCityPos, engine::Vector3 endCityPos, float laneOffsetFromPair,
                                float laneFromCityOffset, float laneWidth) {
    engine::Vector3 d{endCityPos.x - startCityPos.x, endCityPos.y - startCityPos.y, 0.0f};
    const float length = d.Magnitude();
    // Cities at the same spot have no direction; a zero vector avoids the division and leaves both
    // ends on the city.
    d = length > 0.00001f ? d / length : engine::Vector3{};
    const engine::Vector3 n{d.y, -d.x, 0.0f}; // the right-hand side of the direction of travel
    const engine::Vector3 start = engine::Vector3{startCityPos.x, startCityPos.y, 0.0f} + n * laneOffsetFromPair + d * laneFromCityOffset;
    const engine::Vector3 end = engine::Vector3{endCityPos.x, endCityPos.y, 0.0f} + n * laneOffsetFromPair - d * laneFromCityOffset;
    lane.StartPos = {start.x, start.y, kLaneZ};
    lane.EndPos = {end.x, end.y, kLaneZ};
    ReplaceLaneWithLCView(lane, laneWidth);
}

void ESRoadBehaviour::CreateLCView(CPairedRoad& road) {
    CreateLaneLCView(road.Lane1);
    CreateLaneLCView(road.Lane2);
}

// Needs a live light world, which registration has checked. The view starts undrawn because its
// matrix is not filled until the first UpdateLaneLCView.
void ESRoadBehaviour::CreateLaneLCView(RoadLane& lane) {
    LightWorld& world = *_mFastWorld->World();
    lane.ViewEntity = world.NewEntity();
    world.Add<LCRoadView>(lane.ViewEntity).ShouldDraw = false;
}

void ESRoadBehaviour::ReplaceWithLCView(CPairedRoad& road, float laneWidth) {
    ReplaceLaneWithLCView(road.Lane1, laneWidth);
    ReplaceLaneWithLCView(road.Lane2, laneWidth);
}

// Centres the quad on the lane, stretches x to its length and y to its width, and turns it along
// the direction of travel. A lane from (1, -0.5) to (9, -0.5) with width 0.3 gives centre (5,
// -0.5) and scale (8, 0.3, 1). StartPos and EndPos must be set beforehand.
void ESRoadBehaviour::ReplaceLaneWithLCView(RoadLane& lane, float laneWidth) {
    if (engine::Transform* quad = lane.SquareT.Get()) {
        quad->SetPosition(Middle(lane.StartPos, lane.EndPos));
        quad->SetLocalScale({engine::Vector3::Distance(lane.StartPos, lane.EndPos), laneWidth, 1.0f});
        quad->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, LaneAngle(lane)));
    }
    UpdateLaneLCView(lane);
}

void ESRoadBehaviour::UpdateLCView(CPairedRoad& road) {
    UpdateLaneLCView(road.Lane1);
    UpdateLaneLCView(road.Lane2);
}

void ESRoadBehaviour::UpdateLaneLCView(RoadLane& lane) {
    LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr;
    const engine::Transform* quad = lane.SquareT.Get();
    // A lane whose view is gone is passed over, so a late animation step does not write to a
    // deleted entity.
    if (world == nullptr || quad == nullptr || !world->IsAlive(lane.ViewEntity) || !world->Has<LCRoadView>(lane.ViewEntity)) return;
    LCRoadView& view = world->Get<LCRoadView>(lane.ViewEntity);
    // Built from world position, rotation and lossy scale, so the scale of any parent object is
    // included in what is drawn.
    view.TRSMatrix = engine::Matrix4x4::TRS(quad->GetPosition(), quad->GetRotation(), quad->GetLossyScale());
    view.ShouldDraw = true;
}

void ESRoadBehaviour::SetLCViewGrade(CPairedRoad& road, int newGrade) {
    LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr;
    if (world == nullptr) return;
    // Writes only the grade; the matrix and the draw flag keep their values.
    for (const RoadLane* lane : {&road.Lane1, &road.Lane2})
        if (world->IsAlive(lane->ViewEntity) && world->Has<LCRoadView>(lane->ViewEntity)) world->Get<LCRoadView>(lane->ViewEntity).Grade = newGrade;
}

// Covers both lanes with one box, shortened by fromCityOffset at each end: a lane of length 8 with
// offset 1 gives 6. Its height for lane width 0.3, lane offset 0.2 and multiplier 1.5 is (0.6 +
// 0.2) * 1.5 = 1.2.
void ESRoadBehaviour::UpdateClickCollider(CPairedRoad& road, float laneWidth, float lanesOffset, float fromCityOffset) {
    engine::Transform* collider = road.ClickColliderT.Get();
    const engine::Transform* q1 = road.Lane1.SquareT.Get();
    const engine::Transform* q2 = road.Lane2.SquareT.Get();
    if (collider == nullptr || q1 == nullptr || q2 == nullptr) return;
    const engine::Vector3 d = road.Lane1.EndPos - road.Lane1.StartPos;
    const float length = d.Magnitude();
    const engine::Vector3 e = length > 0.0f ? d / length : engine::Vector3{};
    // Taken from the quads and not from the lane ends, so the quads must be up to date when this
    // is called.
    collider->SetPosition(Middle(q1->GetPosition(), q2->GetPosition()));
    collider->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, LaneAngle(road.Lane1)));
    const float x = engine::Vector3::Distance(road.Lane1.StartPos + e * fromCityOffset, road.Lane1.EndPos - e * fromCityOffset);
    collider->SetLocalScale({x, (2.0f * laneWidth + lanesOffset) * road.ClickColliderWidthMultiplier, 1.0f});
}

// Built like the click collider, but over the full lane length, with its own width multiplier and
// a shifted z.
void ESRoadBehaviour::UpdateSelectiorSR(CPairedRoad& road, float laneWidth, float lanesOffset) {
    engine::Transform* selection = road.SelectionT.Get();
    const engine::Transform* q1 = road.Lane1.SquareT.Get();
    const engine::Transform* q2 = road.Lane2.SquareT.Get();
    if (selection == nullptr || q1 == nullptr || q2 == nullptr) return;
    selection->SetPosition(Middle(q1->GetPosition(), q2->GetPosition()) + engine::Vector3{0.0f, 0.0f, kSelectionBehind});
    selection->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, LaneAngle(road.Lane1)));
    selection->SetLocalScale({engine::Vector3::Distance(road.Lane1.StartPos, road.Lane1.EndPos),
                              (2.0f * laneWidth + lanesOffset) * road.SelectionSRWidthMultiplier, 1.0f});
}

// ---- grade change and removal ------------------------------------------------------------------

void ESRoadBehaviour::ChangeGrade(CPairedRoad& road, int grade) {
    engine::CompositeDisposable& bag = Bag(road);
    // Stops an earlier grade change before the quads are measured, so two animations never write
    // the same scale.
    bag.Clear();
    // Grade already holds the new value when this runs, so this is the width to widen to, while
    // the quads still show the old one.
    const float w = LaneWidth(road);
    const float o = Scale() * road.LanesOffset;
    const engine::Vector3 a = QuadScale(road.Lane1);
    // Only y changes. Going from width 0.3 to 0.4, the scale runs 0.3 to 0 in the first half and 0
    // to 0.4 in the second, with the length untouched.
    const engine::Vector3 a0{a.x, 0.0f, a.z};
    const engine::Vector3 a1{a.x, w, a.z};
    engine::Handle<CPairedRoad> handle(&road);
    // Makes the step function for either half. One scale serves both lanes, as they are equally
    // long.
    auto scaleBoth = [this, handle](engine::Vector3 from, engine::Vector3 to) {
        return [this, handle, from, to](float t) {
            CPairedRoad* r = handle.Get();
            if (r == nullptr) return;
            const float k = std::clamp(t, 0.0f, 1.0f);
            const engine::Vector3 s = from + (to - from) * k;
            SetQuadScale(r->Lane1, s);
            SetQuadScale(r->Lane2, s);
            UpdateLCView(*r);
        };
    };
    // The drawn grade switches at the end of this half, when the lanes have no width, so the
    // change of look is not seen.
    Routine narrow = CorCol::LerpValue01(0.2f, TimeScaleType::NORMAL, scaleBoth(a, a0), [this, handle, grade] {
        CPairedRoad* r = handle.Get();
        LightWorld* world = _mFastWorld->World();
        if (r == nullptr || world == nullptr) return;
        SetLCViewGrade(*r, grade);
        const float velocity = _mMeta->GetCarVelocity(*r);
        for (int car : r->AssignedCarsEntities) {
            // Ids can refer to cars that have ended or have no movement at present; those are
            // skipped.
            if (!world->IsAlive(car) || !world->Has<LCCarMovement>(car)) continue;
            LCCarMovement& m = world->Get<LCCarMovement>(car);
            const float dx = m.FinishPos.x - m.StartPos.x, dy = m.FinishPos.y - m.StartPos.y;
            // Travel time is the car's whole path over the road's new velocity: a path of 8 at
            // velocity 2 takes 4.
            m.UpdateTravelTime(std::sqrt(dx * dx + dy * dy) / velocity);
        }
    });
    // The selection sprite is sized from the new width only now, once the lanes have reached it.
    Routine widen = CorCol::LerpValue01(0.2f, TimeScaleType::NORMAL, scaleBoth(a0, a1), [this, handle, w, o] {
        if (CPairedRoad* r = handle.Get()) UpdateSelectiorSR(*r, w, o);
    });
    engine::Disposable animation = Then(narrow, widen).StartOn(this);
    bag.Add(animation);
    AddToEntityDisposable(road.GetEntity(), animation);
}

void ESRoadBehaviour::Remove(CPairedRoad& road) {
    // Off at once, so the road takes no taps while it shrinks.
    SetActive(road.ClickColliderT, false);
    engine::CompositeDisposable& bag = Bag(road);
    // Stops a running grade change, which would otherwise go on writing the scales that the
    // shrinking sets.
    bag.Clear();
    CCity* a = road.ConnectedCities.Value().first.Get();
    CCity* b = road.ConnectedCities.Value().second.Get();
    // The cities forget the road before the animation starts, so CheckIfDisconnected already
    // reports the pair as free while the lanes are still shrinking.
    if (a != nullptr) RemoveRoad(a->ConnectedRoads, &road);
    if (b != nullptr) RemoveRoad(b->ConnectedRoads, &road);
    // The record is removed inside the condition, and only when both cities and the save data
    // exist. The error is logged when those are present but no matching record was found.
    if (a != nullptr && b != nullptr && _mData->CCData != nullptr && !_mData->CCData->RemoveRoad(a->UniqueID, b->UniqueID))
        LogError("Failed to delete road data! No RoadSaveData data found for '" + a->GetGameObject()->GetName() + " -> " +
                 b->GetGameObject()->GetName() + "'!");
    const engine::Vector3 s = QuadScale(road.Lane1);
    const engine::Vector3 s0{s.x, 0.0f, s.z};
    LightWorld* world = _mFastWorld->World();
    // Each live car gets the component here at full size; the steps below scale only cars that
    // have it.
    for (int car : road.AssignedCarsEntities)
        if (world->IsAlive(car)) world->Add<LCCarDeletion>(car).OnDeletionScale = 1.0f;
    engine::Handle<CPairedRoad> handle(&road);
    // Handles, because a city can leave the map while the road is still shrinking.
    engine::Handle<CCity> cityA(a), cityB(b);
    engine::Disposable shrink =
        CorCol::LerpValue01(
            0.5f, CurveOf(Curves::SlowIn()), TimeScaleType::NORMAL,
            [this, handle, s, s0](float t) {
                CPairedRoad* r = handle.Get();
                LightWorld* w = _mFastWorld->World();
                if (r == nullptr || w == nullptr) return;
                // Lanes and cars share this progress: at 0.25 a width of 0.4 is down to 0.3 and
                // the cars' scale to 0.75. The clamp keeps both from going below zero on a curve
                // that overshoots.
                const float k = std::clamp(t, 0.0f, 1.0f);
                SetQuadScale(r->Lane1, s + (s0 - s) * k);
                SetQuadScale(r->Lane2, s + (s0 - s) * k);
                UpdateLCView(*r);
                for (int car : r->AssignedCarsEntities)
                    if (w->IsAlive(car) && w->Has<LCCarDeletion>(car)) w->Get<LCCarDeletion>(car).OnDeletionScale = 1.0f - k;
            },
            [this, handle, cityA, cityB] {
                CPairedRoad* r = handle.Get();
                LightWorld* w = _mFastWorld->World();
                if (r == nullptr || w == nullptr) return;
                // A copy, so the loop does not depend on the road's own list staying unchanged
                // while the cars are ended.
                const std::vector<int> cars = r->AssignedCarsEntities;
                for (int car : cars) {
                    // The car goes back to the city that holds it, and to no other.
                    for (CCity* city : {cityA.Get(), cityB.Get()})
                        if (city != nullptr && RemoveId(city->AssignedCarsEntities, car)) {
                            // The two counters move together, so their sum is kept: 2 available
                            // and 3 in transition become 3 and 2.
                            city->AvailableCarsCount += 1;
                            city->CarsInTransitionCount -= 1;
                            break;
                        }
                    w->DelEntity(car);
                }
                r->AssignedCarsEntities.clear();
                // Comes last, because the steps above still read the road.
                _mPool->Despawn(r->GetGameObject(), _mPool->RoadsPool());
            })
            .StartOn(this);
    bag.Add(shrink);
    AddToEntityDisposable(road.GetEntity(), shrink);
}

} // namespace game
