/*
 * Turns each city's grade into a stream of car entities in the light world. The grade sets how
 * many cars a city may still send, the fixed step runs the city's delay timer, and SendCar fills
 * in a new car's movement and view data and books it on the city and on the road. The id lists on
 * both must stay in step, because the unregister handler finds the cars through the city's list
 * and takes them out of the road's.
 */
#include "game/world/ESCarSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/core/MGameplayTime.h"
#include "game/map/CPairedRoad.h"
#include "game/services/MAds.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"
#include "game/world/LightWorld.h"
#include "game/world/MFastWorld.h"
#include "game/world/MMeta.h"

#include <algorithm>

namespace game {
namespace {

constexpr engine::Vector3 kBelowLanes{0.0f, 0.0f, 0.25f}; // cars drive 0.25 nearer the camera than the lanes

float DistanceXY(engine::Vector3 a, engine::Vector3 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

void RemoveId(std::vector<int>& ids, int id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

} // namespace

engine::Task<void> ESCarSpawn::OnSystemEnable() {
    engine::Handle<ESCarSpawn> self(this);
    _mConfig = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mMeta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mFastWorld = co_await tessmark::Managers::ResolveAsync<MFastWorld>();
    if (!self) co_return;
    _mAds = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _enabled = true;
}

// Says no quietly until OnSystemEnable has finished, since the managers are still being awaited
// then; after that the first failure is logged and the flag keeps the fixed step from repeating
// it.
bool ESCarSpawn::Ready() {
    if (_mConfig != nullptr && _mMeta != nullptr && _mFastWorld != nullptr && _mAds != nullptr && _mFastWorld->World() != nullptr)
        return true;
    if (_enabled && !_reportedMissing) {
        LogError("MConfig, MMeta, MFastWorld or MAds is not registered; no car is sent");
        _reportedMissing = true;
    }
    return false;
}

void ESCarSpawn::OnEntityRegistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    if (city == nullptr || _mConfig == nullptr) return;
    engine::Handle<CCity> handle(city);
    AddToEntityDisposable(entity, city->Grade.Where([](const int& g) { return g > 0; }).DistinctUntilChanged().Subscribe([this, handle](int g) {
        CCity* c = handle.Get();
        if (c == nullptr) return;
        // Cars on the road are taken off the new budget: grade 2 with a multiplier of 3 and 1 car
        // out leaves 2 * 3 - 1 = 5 to send.
        c->AvailableCarsCount = c->Grade.Value() * _mConfig->Core()->CarsCountMultiplier - c->CarsInTransitionCount;
        if (g == 1) {
            c->CarDelay = 1.0f;
            c->CarDelayTimer = 0.0f;
        }
    }));
}

void ESCarSpawn::OnEntityUnregistered(tessmark::Entity* entity) {
    CCity* city = entity->EComponent<CCity>();
    if (city == nullptr) return;
    LightWorld* world = _mFastWorld != nullptr ? _mFastWorld->World() : nullptr;
    if (world != nullptr) {
        for (int car : city->AssignedCarsEntities) {
            if (!world->IsAlive(car)) continue;
            // The road is reached through the car's movement data, so its list is cleaned before
            // DelEntity ends that data.
            if (world->Has<LCCarMovement>(car))
                if (CPairedRoad* road = world->Get<LCCarMovement>(car).Road.Get()) RemoveId(road->AssignedCarsEntities, car);
            world->DelEntity(car);
        }
    }
    city->AvailableCarsCount = 0;
    city->CarsInTransitionCount = 0;
    city->AssignedCarsEntities.clear();
}

void ESCarSpawn::OnSystemFixedUpdate() {
    if (!Ready() || _mAds->AdInProgress.Value()) return;
    const float dt = MGameplayTime::FixedDeltaTime();
    const auto& cities = CCity::GetAllComponents();
    for (int i = 0; i < cities.Count(); ++i) {
        CCity& city = *cities[i];
        if (city.ConnectedRoads.empty() || city.AvailableCarsCount < 1) continue;
        if (city.CarDelayTimer >= city.CarDelay) {
            // The timer restarts before the send, so a try that finds its road gone still waits a
            // full new delay.
            city.CarDelayTimer = 0.0f;
            city.CarDelay = _mMeta->GetCarSendDelay();
            SendCar(city);
        } else {
            city.CarDelayTimer += dt;
        }
    }
}

void ESCarSpawn::SendCar(CCity& cCity) {
    if (cCity.ConnectedRoads.empty() || !Ready()) return;
    const int index = engine::Random::Range(0, static_cast<int>(cCity.ConnectedRoads.size()));
    CPairedRoad* road = cCity.ConnectedRoads[static_cast<size_t>(index)].Get();
    if (road == nullptr) return;
    const CPairedRoad::CityPair& cities = road->ConnectedCities.Value();
    // Lane1 leads away from the pair's first city and Lane2 from the second, so the sender's place
    // in the pair decides which lane is out and which is back.
    const bool fromFirst = cities.first.Get() == &cCity;
    const RoadLane& out = fromFirst ? road->Lane1 : road->Lane2;
    const RoadLane& back = fromFirst ? road->Lane2 : road->Lane1;
    const float backTripDelay = _mMeta->GetCarSendDelay();

    LightWorld& world = *_mFastWorld->World();
    const int car = world.NewEntity();
    LCCarMovement& m = world.Add<LCCarMovement>(car);
    LCCarView& view = world.Add<LCCarView>(car);
    m.StartPos = out.StartPos - kBelowLanes;
    m.FinishPos = out.EndPos - kBelowLanes;
    m.BackTripStartPos = back.StartPos - kBelowLanes;
    m.BackTripFinishPos = back.EndPos - kBelowLanes;
    // A lane of 6 units at 2 units per second takes 3 s; depth is left out of the distance.
    m.TravelTime = DistanceXY(m.StartPos, m.FinishPos) / _mMeta->GetCarVelocity(*road);
    m.CurrentTravelTime = 0.0f;
    m.BackTrip = false;
    // The road's income is split by the same multiplier that sets the car count: 20 with a
    // multiplier of 4 gives each car 5.
    m.TripIncome = road->TripIncome / static_cast<double>(_mConfig->Core()->CarsCountMultiplier);
    m.BackTripDelay = backTripDelay;
    m.ParentCity = &cCity;
    m.TripCity = fromFirst ? cities.second : cities.first;
    m.Road = road;
    view.ColorIndex = static_cast<int>(cCity.SetColor);
    const engine::Vector3 d = m.FinishPos - m.StartPos;
    const float length = d.Magnitude();
    // Ends that coincide have no direction; the zero vector avoids a division by zero.
    view.SetRotation(length > 0.00001f ? d / length : engine::Vector3{});
    // One car moves from free to on the road, so the sum of the two counters is unchanged, as the
    // budget in OnEntityRegistered expects.
    cCity.AvailableCarsCount -= 1;
    cCity.CarsInTransitionCount += 1;
    cCity.AssignedCarsEntities.push_back(car);
    road->AssignedCarsEntities.push_back(car);
}

} // namespace game
