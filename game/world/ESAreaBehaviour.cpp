/*
 * Works out from the save record whether each area is hidden, locked, for sale, free or open, and
 * carries out the opening. Registration wires an area's buttons and subscribes it to its own
 * commands and to the slot count shared by the areas. A button press executes UnlockThisArea,
 * whose subscription calls UnlockNewArea to write the record, and UpdateAreaState turns the record
 * back into a state. The record is the source and CArea.State the result, so the record must be
 * written before states are worked out.
 */
#include "game/world/ESAreaBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "game/feedback/MSound.h"
#include "game/feedback/Vibrations.h"
#include "game/map/CAreaUnlock.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/map/CCountry.h"
#include "game/map/CRegion.h"
#include "game/progression/MMissions.h"
#include "game/save/MData.h"
#include "game/world/MMeta.h"

#include <algorithm>
#include <memory>

namespace game {
namespace {

// Either link of the chain may be unset; the result is then null, which callers have to check.
CRegion* RegionOf(const CArea& area) {
    CCountry* country = area.ParentCountry.Get();
    return country != nullptr ? country->ParentRegion.Get() : nullptr;
}

bool InRange(int id, size_t size) { return id >= 0 && static_cast<size_t>(id) < size; }

} // namespace

engine::Task<void> ESAreaBehaviour::OnSystemEnable() {
    engine::Handle<ESAreaBehaviour> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MSound* sound = co_await tessmark::Managers::ResolveAsync<MSound>();
    MMissions* missions = co_await tessmark::Managers::ResolveAsync<MMissions>();
    // The system can be destroyed during an await, so self is tested before any member is written.
    // The five fields are filled together; until then _mData is null and the methods that need the
    // record return early.
    if (!self) co_return;
    _mData = data;
    _mConfig = config;
    _mMeta = meta;
    _mSound = sound;
    _mMissions = missions;
}

void ESAreaBehaviour::OnEntityRegistered(tessmark::Entity* entity) {
    CArea* area = entity->EComponent<CArea>();
    if (area == nullptr || _mData == nullptr || _mData->CCData == nullptr) return;
    std::shared_ptr<ContinentSaveData> record = _mData->CCData;
    if (!InRange(area->UniqueID, record->AreasData.size())) {
        LogError("area " + std::to_string(area->UniqueID) + " has no entry in the record's AreasData; its rules stay unbound");
        return;
    }
    area->UnlockedAtLevel = record->AreasData[static_cast<size_t>(area->UniqueID)].UnlockedAtLevel;
    engine::Handle<CArea> handle(area);
    if (CAreaUnlock* unlock = area->AreaUnlock.Get()) {
        if (tessmark::Triggerable* money = unlock->UnlockForMoneyButton.Get())
            money->SetTrigger(engine::PointerEventKind::PointerClick, [this, handle](engine::PointerEventData&) {
                if (handle) UnlockForMoney(*handle.Get());
            });
        if (tessmark::Triggerable* free = unlock->UnlockForFreeButton.Get())
            free->SetTrigger(engine::PointerEventKind::PointerClick, [this, handle](engine::PointerEventData&) {
                if (handle) UnlockForFree(*handle.Get());
            });
    }
    // Runs ahead of the subscriptions below, so the blocker binding starts from the state the
    // record gives and not from the component's initial one.
    UpdateAreaState(*area);
    AddToEntityDisposable(entity, area->UpdateState.Subscribe([this, handle] {
        if (handle) UpdateAreaState(*handle.Get());
    }));
    AddToEntityDisposable(entity, area->State.Select([](const AreaState& s) { return s == AreaState::Unlocked; })
                                      .DistinctUntilChanged()
                                      .Subscribe([handle](const bool& unlocked) {
                                          if (handle && handle->BlockingCollider) handle->BlockingCollider->SetEnabled(!unlocked);
                                      }));
    AddToEntityDisposable(entity, area->UnlockThisArea.Subscribe([this, handle] {
        // A repeated command on an open area is dropped here; UnlockNewArea would otherwise count
        // it a second time in the region and in the total.
        if (handle && handle->State.Value() != AreaState::Unlocked) UnlockNewArea(*handle.Get());
    }));
    // The slot count doubles as the signal to re-evaluate, which is how an area learns that a
    // neighbour was opened.
    AddToEntityDisposable(entity, record->CanUnlockNewAreasCount.Subscribe([this, handle](const int&) {
        if (handle) UpdateAreaState(*handle.Get());
    }));
    BindCitiesProgressTrack(entity, *area);
}

void ESAreaBehaviour::OnEntityUnregistered(tessmark::Entity* entity) {
    CArea* area = entity->EComponent<CArea>();
    if (area == nullptr) return;
    // Subscriptions are tied to the entity, but the click triggers are set on the buttons
    // themselves and capture this, so they are removed by hand.
    if (CAreaUnlock* unlock = area->AreaUnlock.Get()) {
        if (tessmark::Triggerable* money = unlock->UnlockForMoneyButton.Get()) money->ResetTriggers();
        if (tessmark::Triggerable* free = unlock->UnlockForFreeButton.Get()) free->ResetTriggers();
    }
}

void ESAreaBehaviour::UpdateAreaState(CArea& cArea) {
    if (_mData == nullptr || _mData->CCData == nullptr || _mMeta == nullptr) return;
    ContinentSaveData& record = *_mData->CCData;
    CRegion* region = RegionOf(cArea);
    if (!InRange(cArea.UniqueID, record.AreasData.size()) || region == nullptr ||
        !InRange(region->UniqueID, record.RegionsData.size()))
        return;
    AreaSaveData& a = record.AreasData[static_cast<size_t>(cArea.UniqueID)];
    RegionSaveData& rr = record.RegionsData[static_cast<size_t>(region->UniqueID)];
    if (a.Unlocked) {
        rr.Unlocked = true; // an open area's region is open: the record is put right
        cArea.State.SetValue(AreaState::Unlocked);
        return;
    }
    if (!rr.Unlocked) {
        cArea.State.SetValue(AreaState::Hidden);
        return;
    }
    const CContinent* continent = region->ParentContinent.Get();
    const CArea* start = continent != nullptr ? continent->StartArea.Get() : nullptr;
    const CRegion* startRegion = start != nullptr ? RegionOf(*start) : nullptr;
    const bool startRegionOfContinent = startRegion != nullptr && startRegion->UniqueID == region->UniqueID;
    // A region with an open area, and the start region even with none, follows the paid rules.
    // Another unlocked region with a count of 0 skips this block and ends at CanUnlockForFree,
    // with no slot or neighbour needed.
    if (rr.UnlockedAreasCount != 0 || startRegionOfContinent) {
        if (record.CanUnlockNewAreasCount.Value() == 0) {
            cArea.State.SetValue(AreaState::Locked);
            return;
        }
        // One open neighbour is enough. It is looked up in the record and not in the neighbour's
        // State, so the order in which areas are updated does not matter.
        for (const auto& neighbour : cArea.NeighbourAreas) {
            const CArea* n = neighbour.Get();
            if (n == nullptr || !InRange(n->UniqueID, record.AreasData.size())) continue;
            if (!record.AreasData[static_cast<size_t>(n->UniqueID)].Unlocked) continue;
            // With 4 areas open, the cost is calculated for number 5. It is set first because the
            // state change makes the view bind the price and compare it with the money.
            cArea.UnlockCost.SetValue(_mMeta->CalculateAreaUnlockCost(record.UnlockedAreasCount + 1));
            cArea.State.SetValue(AreaState::CanUnlockForMoney);
            return;
        }
        cArea.State.SetValue(AreaState::Locked);
        return;
    }
    cArea.State.SetValue(AreaState::CanUnlockForFree);
}

void ESAreaBehaviour::UnlockForMoney(CArea& cArea) {
    if (_mData == nullptr || _mData->CCData == nullptr) return;
    // Only an area offered for money can be bought: a tap on a stale button of a locked, hidden,
    // free or open area must neither take money nor use a slot.
    if (cArea.State.Value() != AreaState::CanUnlockForMoney) return;
    ContinentSaveData& record = *_mData->CCData;
    if (record.Money < cArea.UnlockCost.Value()) return;
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    record.Money -= cArea.UnlockCost.Value();
    // The area is opened before the slot is used up. The change of the count makes the other areas
    // re-evaluate, and by then the record must hold the new open area and the raised total, or
    // neighbours would stay locked and prices would lag one step.
    cArea.UnlockThisArea.Execute();
    record.CanUnlockNewAreasCount.SetValue(record.CanUnlockNewAreasCount.Value() - 1);
    // UpdateAreaState tests the count for exactly zero, so a negative value would pass as a spare
    // slot; hence the reset to 0.
    if (record.CanUnlockNewAreasCount.Value() < 0) {
        record.CanUnlockNewAreasCount.SetValue(0);
        LogError(BELOW_ZERO_ERROR);
    }
}

void ESAreaBehaviour::UnlockForFree(CArea& cArea) {
    if (_mData == nullptr || _mData->CCData == nullptr) return;
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    cArea.UnlockThisArea.Execute();
    ContinentSaveData& record = *_mData->CCData;
    // The count keeps its value, so the notification is forced. The region's other areas, free
    // until now, move to the paid rules because its count of open areas is no longer 0.
    record.CanUnlockNewAreasCount.SetValueAndForceNotify(record.CanUnlockNewAreasCount.Value());
}

void ESAreaBehaviour::UnlockNewArea(CArea& cArea) {
    if (_mData == nullptr || _mData->CCData == nullptr) return;
    ContinentSaveData& record = *_mData->CCData;
    CRegion* region = RegionOf(cArea);
    if (!InRange(cArea.UniqueID, record.AreasData.size())) return;
    // Levels count from zero: with 4 areas open, this one gets UnlockedAtLevel 4 and the total
    // becomes 5.
    const int i = record.UnlockedAreasCount;
    record.LastUnlockedArea = cArea.UniqueID;
    cArea.UnlockedAtLevel = i;
    AreaSaveData& a = record.AreasData[static_cast<size_t>(cArea.UniqueID)];
    a.Unlocked = true;
    a.UnlockedAtLevel = i;
    if (region != nullptr && InRange(region->UniqueID, record.RegionsData.size()))
        record.RegionsData[static_cast<size_t>(region->UniqueID)].UnlockedAreasCount += 1;
    record.UnlockedAreasCount = i + 1;
    if (_mSound != nullptr) _mSound->PlaySound(SoundTypes::AreaUnlocked);
    if (_mMissions != nullptr) _mMissions->StateOpened.Execute();
    // Comes last: the record now marks the area open, so the call takes the first branch, which
    // also marks the region open and publishes Unlocked.
    UpdateAreaState(cArea);
}

void ESAreaBehaviour::BindCitiesProgressTrack(tessmark::Entity* entity, CArea& cArea) {
    const int maxLevel = _mConfig != nullptr && _mConfig->Core() != nullptr ? _mConfig->Core()->MaxCityLevel : 3;
    bool allMaxed = true;
    bool allConnected = true;
    std::vector<engine::Observable<int>> grades;
    for (const auto& handle : cArea.Cities) {
        const CCity* city = handle.Get();
        if (city == nullptr) continue;
        // Takes stock of the grades at registration, so a goal already reached in the save is not
        // tracked and its reward does not run again. Unset city handles are left out of both
        // tests.
        allMaxed = allMaxed && city->Grade.Value() >= maxLevel;
        allConnected = allConnected && city->Grade.Value() > 0;
        grades.push_back(handle->Grade.AsObservable());
    }
    if (allMaxed || grades.empty()) return;
    // The lowest grade stands for the whole area. Grades 2, 0 and 1 give 0; once the second city
    // reaches 1 the minimum is 1 and the area counts as connected.
    engine::Observable<int> minimum = engine::Observable<int>::CombineLatest(std::move(grades)).Select([](const std::vector<int>& values) {
        return *std::min_element(values.begin(), values.end());
    });
    engine::Handle<CArea> handle(&cArea);
    // The caller has already checked _mData and CCData. The callback below keeps its own share of
    // the record, so the data stays alive as long as the subscription.
    std::shared_ptr<ContinentSaveData> record = _mData->CCData;
    if (!allConnected) {
        AddToEntityDisposable(entity, minimum.First([](const int& m) { return m > 0; }).Subscribe([this, handle, record](const int&) {
            if (!handle) return;
            if (InRange(handle->UniqueID, record->AreasData.size()))
                record->AreasData[static_cast<size_t>(handle->UniqueID)].AllCitiesConnected = true;
            engine::Transform* from = nullptr;
            if (CAreaUnlock* unlock = handle->AreaUnlock.Get())
                if (tessmark::Triggerable* button = unlock->UnlockForMoneyButton.Get()) from = button->GetTransform();
            if (_mMeta != nullptr) _mMeta->AddKeys(1, from);
        }));
    }
    AddToEntityDisposable(entity, minimum.First([maxLevel](const int& m) { return m >= maxLevel; }).Subscribe([this](const int&) {
        if (_mMissions != nullptr) _mMissions->StateMaxed.Execute();
    }));
}

} // namespace game
