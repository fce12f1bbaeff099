/*
 * Prices a tapped road, shows that price in the popup and, when the popup calls back, takes the
 * money from the save record and raises the road's grade. Registration subscribes to the road's
 * click, the click hands the popup a callback, and the callback leads to Upgrade, which checks
 * money and grade itself because both may have changed while the popup was open.
 */
#include "game/world/ESRoadClick.h"

#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "game/config/MConfig.h"
#include "game/map/CCity.h"
#include "game/save/MData.h"
#include "game/screens/UIPRoadManagePopup.h"
#include "game/world/IInGamePopup.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {

// An await can outlast this system, so the handle is checked after each one before a member is
// touched. The fields are set together at the end, so none is filled until the last one has
// resolved.
engine::Task<void> ESRoadClick::OnSystemEnable() {
    engine::Handle<ESRoadClick> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    if (!self) co_return;
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    UIPRoadManagePopup* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPRoadManagePopup>(30.0f);
    if (!self) co_return;
    _mCamera = camera;
    _mConfig = config;
    _mData = data;
    _mMeta = meta;
    _uipRoadManage = popup;
}

void ESRoadClick::OnEntityRegistered(tessmark::Entity* entity) {
    CPairedRoad* road = entity->EComponent<CPairedRoad>();
    // The switch is read once, at registration: a road registered while it is off gets no click
    // handler.
    if (road == nullptr || _mConfig == nullptr || _mConfig->Features() == nullptr || !_mConfig->Features()->EnableRoadsManagement) return;
    engine::Handle<CPairedRoad> handle(road);
    AddToEntityDisposable(entity, road->OnClicked.Subscribe([this, handle] {
        if (CPairedRoad* r = handle.Get()) OnRoadClick(*r);
    }));
}

void ESRoadClick::OnRoadClick(CPairedRoad& road) {
    UIPRoadManagePopup* popup = _uipRoadManage.Get();
    if (popup == nullptr || _mMeta == nullptr) return;
    const double cost = _mMeta->CalculateRoadUpgradeCost(road);
    tessmark::UIM::HideAllPanelsOfType<IInGamePopup>();
    const engine::Transform* q1 = road.Lane1.SquareT.Get();
    const engine::Transform* q2 = road.Lane2.SquareT.Get();
    const engine::Vector3 position =
        q1 != nullptr && q2 != nullptr ? (q1->GetPosition() + q2->GetPosition()) * 0.5f : road.GetTransform()->GetPosition();
    engine::Handle<CPairedRoad> handle(&road);
    // The callback keeps the quoted cost, so the player pays what the popup showed, and holds the
    // road by handle, so a road removed meanwhile is ignored.
    popup->SetPopup(position, road, cost, road.Grade.Value(), [this, handle, cost] {
        if (CPairedRoad* r = handle.Get()) Upgrade(*r, cost);
    });
    if (_mCamera != nullptr) _mCamera->MoveSmoothlyToInGamePopup(*popup, position);
}

void ESRoadClick::Upgrade(CPairedRoad& road, double cost) {
    ContinentSaveData* record = _mData != nullptr ? _mData->CCData.get() : nullptr;
    // A price equal to the money is accepted: with 50 held, 50 passes and 51 returns with nothing
    // changed.
    if (record == nullptr || cost > record->Money) return;
    if (road.Grade.Value() >= kMaxRoadGrade) {
        LogError(fmt::format("road \"{}\" is at grade {} already; it is not raised", road.GetGameObject()->GetName(), road.Grade.Value()));
        return;
    }
    record->Money -= cost;
    const int grade = road.Grade.Value() + 1;
    road.Grade.SetValue(grade);
    const CPairedRoad::CityPair& pair = road.ConnectedCities.Value();
    const CCity* a = pair.first.Get();
    const CCity* b = pair.second.Get();
    if (RoadSaveData* saved = a != nullptr && b != nullptr ? record->FindRoad(a->UniqueID, b->UniqueID) : nullptr) saved->Grade = grade;
}

} // namespace game
