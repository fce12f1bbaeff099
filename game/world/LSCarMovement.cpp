/*
 * Drives each car to the far city and back and pays its income at both ends. Run advances the cars
 * along their current leg; a finished leg goes to Arrive, which either turns the car round and
 * gives it an LCCarDelay or, after the way home, frees it in its city and road and deletes its
 * entity. The car moves again only once LSCarDelay has removed that delay, and no car moves until
 * ResolveManagers has found every manager.
 */
#include "game/world/LSCarMovement.h"

#include "engine/core/Log.h"
#include "framework/core/Managers.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/MGameplayTime.h"
#include "game/progression/MMissions.h"
#include "game/services/MAds.h"
#include "game/world/LCCarDelay.h"
#include "game/world/LCCarDeletion.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"
#include "game/world/MIncomeText.h"
#include "game/world/MMeta.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Removes the first match only and keeps the order of the rest; an id that is not in the list is
// ignored.
void RemoveId(std::vector<int>& ids, int id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

// Points no more than 0.00001 apart give the zero vector, which avoids a division by zero.
engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    return length > 0.00001f ? d / length : engine::Vector3{};
}

} // namespace

void LSCarMovement::Init(LightSystemGroup& group) {
    (void)group;
    _initialized = false;
    tessmark::TaskExtension::RunParallel(ResolveManagers(_alive));
}

// The weak pointer lets the coroutine notice after each wait that the system is gone, without
// keeping the token alive itself.
engine::Task<void> LSCarMovement::ResolveManagers(std::weak_ptr<int> alive) {
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (alive.expired()) co_return;
    MIncomeText* incomeText = co_await tessmark::Managers::ResolveAsync<MIncomeText>();
    if (alive.expired()) co_return;
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (alive.expired()) co_return;
    MMissions* missions = co_await tessmark::Managers::ResolveAsync<MMissions>();
    if (alive.expired()) co_return;
    if (meta == nullptr || incomeText == nullptr || ads == nullptr || missions == nullptr) {
        // Without them no trip could be paid: the cars stand rather than arrive for nothing.
        engine::Log::Error("<b>[LSCarMovement]:</b> MMeta, MIncomeText, MAds or MMissions is not registered; cars do not move");
        co_return;
    }
    _mMeta = meta;
    _mIncomeText = incomeText;
    _mAds = ads;
    _mMissions = missions;
    _initialized = true;
}

void LSCarMovement::Run(LightSystemGroup& group) {
    if (!_initialized || _mAds->AdInProgress.Value()) return;
    MoveCars(group.World(), MGameplayTime::DeltaTime());
}

void LSCarMovement::MoveCars(LightWorld& world, float dt) {
    LightPool<LCCarDeletion>& deletions = world.GetPool<LCCarDeletion>();
    LightPool<LCCarMovement>& moves = world.GetPool<LCCarMovement>();
    world.Filter(LightWorld::Mask<LCCarMovement>(), LightWorld::Mask<LCCarDelay>(), 512).ForEach([&](int car) {
        if (deletions.Has(car)) return;
        LCCarMovement& m = moves.Get(car);
        m.CurrentTravelTime += dt;
        // With 3 seconds driven of a 4 second leg, t is 0.75 and the car stands three quarters
        // along; the clamp below keeps a late frame from carrying it past FinishPos.
        const float t = m.CurrentTravelTime / m.TravelTime;
        m.Position = m.StartPos + (m.FinishPos - m.StartPos) * std::clamp(t, 0.0f, 1.0f);
        if (t >= 1.0f) Arrive(world, car, m); // a leg time that is not a number never arrives
    });
}

void LSCarMovement::Arrive(LightWorld& world, int car, LCCarMovement& m) {
    if (m.BackTrip) {
        CCity* home = m.ParentCity.Get();
        CPairedRoad* road = m.Road.Get();
        const engine::Vector3 at = home != nullptr ? home->GetTransform()->GetPosition() : m.Position;
        // A popup is another type's record: m stays valid through the payment.
        EnrollIncome(at, m.TripIncome);
        if (home != nullptr) {
            home->AvailableCarsCount += 1;
            home->CarsInTransitionCount -= 1;
            RemoveId(home->AssignedCarsEntities, car);
        }
        if (road != nullptr) RemoveId(road->AssignedCarsEntities, car);
        // The id leaves both lists first, so neither keeps the number of a deleted car; m must not
        // be used after this call.
        world.DelEntity(car);
        return;
    }
    const CCity* far = m.TripCity.Get();
    const engine::Vector3 at = far != nullptr ? far->GetTransform()->GetPosition() : m.Position;
    EnrollIncome(at, m.TripIncome);
    m.StartPos = m.BackTripStartPos;
    m.FinishPos = m.BackTripFinishPos;
    m.BackTrip = true;
    // The way home counts from zero over the same TravelTime; time driven beyond the end of the
    // first leg is dropped.
    m.CurrentTravelTime = 0.0f;
    const float stop = m.BackTripDelay;
    if (world.Has<LCCarView>(car)) world.Get<LCCarView>(car).SetRotation(Direction(m.StartPos, m.FinishPos));
    LCCarDelay& delay = world.Add<LCCarDelay>(car);
    delay.Delay = stop;
    delay.TimePassed = 0.0f;
}

void LSCarMovement::EnrollIncome(engine::Vector3 pos, double income) {
    // The popup shows the amount this call returns, which may differ from the trip's own income.
    const double amount = _mMeta->AddIncomeWithExp(income);
    _mIncomeText->SpawnIncomeText(pos, amount);
    _mMissions->CarTripDone.Execute();
}

} // namespace game
