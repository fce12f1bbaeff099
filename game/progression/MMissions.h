#pragma once
// The mini missions: a fixed number of slots (MiniMissionsConfig::MinMissionsCount, 3), each
// holding a mission drawn from the configuration (no two slots the same), a reward drawn from that
// mission's rewards, and the mission's progress, shown on the mission cards (UIPMiniMissions).
// The world raises one command per countable event (roads, trips, keys, areas, upgrades...); the
// handlers count the ones they watch. CityWithTotalRoadsCreated carries the number of roads that
// one end city of a new road now has, ConnectedCitiesInOneGo the number of cities on one paid
// road-building path. LevelGained fires on every later change of MData::TotalLevelsGained.
// Nothing is drawn below CoreConfig::MiniMissionsUnlockedFromLevel. The slots are stored in the
// preference store under "MiniMissionIndex[i]", "MiniMissionRewardIndex[i]" and
// "MiniMissionData[i]" (the same for all continents); they are dropped when continent gameplay
// ends and loaded 3 frames after a continent becomes current, or after gameplay starts again on
// the continent just left. A claim grants the reward ("mini_mission"), draws a new mission for the
// slot and writes the slot's keys to disk with the grant (and the continent record, which the
// grant may have changed), so a kill right after a claim neither loses nor repeats the reward.
// Main thread only.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/Manager.h"

#include <memory>
#include <vector>

namespace game {

class GiftBase;
class MConfig;
class MData;
class MissionBase;
class MissionHandler;
class UIPMiniMissions;

class MMissions : public tessmark::Manager<MMissions> {
public:
    static constexpr const char* GRANT_SOURCE = "mini_mission";

    engine::ReactiveCommand<> RoadBuilt;
    engine::ReactiveCommand<int> CityWithTotalRoadsCreated;
    engine::ReactiveCommand<int> ConnectedCitiesInOneGo;
    engine::ReactiveCommand<> CarTripDone;
    engine::ReactiveCommand<> CityUpgraded;
    engine::ReactiveCommand<> CityUpgradedToMax;
    engine::ReactiveCommand<> KeyGained;
    engine::ReactiveCommand<> StateOpened;
    engine::ReactiveCommand<> StateMaxed;
    engine::ReactiveCommand<> SpeedUpgraded;
    engine::ReactiveCommand<> IncomeUpgraded;
    engine::ReactiveCommand<> ExperienceUpgraded;
    engine::ReactiveCommand<> LevelGained;

    // A configured mission with its rewards, in the configuration's order; an entry that cannot be
    // used (unknown kind, no reward that exists) has no mission.
    struct ConfiguredMission {
        std::shared_ptr<MissionBase> Mission;
        std::vector<std::shared_ptr<GiftBase>> PossibleRewards;
    };

    int SlotCount() const { return static_cast<int>(_currentMissionsHandlers.size()); }
    // The slot's index in the configuration, or -1 while it is empty.
    int MissionIndex(int slot) const { return _currentMissionsInConfigIndexes.at(static_cast<size_t>(slot)); }
    MissionHandler* Handler(int slot) const { return _currentMissionsHandlers.at(static_cast<size_t>(slot)).get(); }
    GiftBase* Reward(int slot) const { return _currentMissionsRewards.at(static_cast<size_t>(slot)).get(); }
    const std::vector<ConfiguredMission>& Missions() const { return _missions; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Task<void> DelayedInit();
    engine::Task<void> InitMissionsIn3Frames();
    void LoadConfiguredMissions();
    void ResetMissions();
    void InitMissions();
    // False when the stored slot cannot be used as it is (nothing stored, unreadable, or its
    // mission held by an earlier slot); the caller draws it anew.
    bool LoadMission(int i);
    void StartNewMission(int i);
    // -1 when every mission is held by another slot.
    int GetRandomMissionData(int i);
    void BindMissionHandler(int i);
    void ClaimReward(int i);
    void OnMissionRewardClaimed(int i);
    void EmptySlot(int i);
    bool Usable(int index) const;

    engine::Handle<MConfig> _mConfig;
    engine::Handle<MData> _mData;
    engine::Handle<UIPMiniMissions> _uipMiniMissions;
    int _miniMissionsCount = 3;
    bool _delayedInitStarted = false;
    bool _initPending = false;
    std::vector<ConfiguredMission> _missions;
    std::vector<std::unique_ptr<engine::CompositeDisposable>> _currentMissionsDisposables;
    std::vector<std::shared_ptr<MissionHandler>> _currentMissionsHandlers;
    std::vector<std::shared_ptr<GiftBase>> _currentMissionsRewards;
    std::vector<int> _currentMissionsInConfigIndexes;
};

} // namespace game
