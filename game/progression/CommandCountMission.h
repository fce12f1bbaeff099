/*
 * Turns one command of the missions manager into a mission class at compile time, so the aliases
 * at the end differ only in their type value and the member they listen to. The base class's
 * handler asks for the observable made here and adds one per firing. The description and the
 * progress bar are the base's own.
 */
#pragma once
// The fixed-count missions that count every firing of one MMissions command: city grades bought,
// top grades, roads, each global upgrade, areas opened, levels, keys, areas maxed.
#include "game/progression/FixedCountMissionBase.h"
#include "game/progression/MMissions.h"

namespace game {

// Command points to a member of the class, not to an object: it is bound to a live manager only
// when GetProgressObservable is called.
template <MissionType Kind, engine::ReactiveCommand<> MMissions::*Command>
class CommandCountMission : public FixedCountMissionBase {
public:
    using FixedCountMissionBase::FixedCountMissionBase;

    MissionType Type() const override { return Kind; }
    engine::Observable<engine::Unit> GetProgressObservable(MMissions& mMissions) const override { return (mMissions.*Command).AsObservable(); }
};

using CityUpgradedMission = CommandCountMission<MissionType::CityUpgraded, &MMissions::CityUpgraded>;
using CityUpgradedToMaxMission = CommandCountMission<MissionType::CityUpgradedToMax, &MMissions::CityUpgradedToMax>;
using RoadBuiltMission = CommandCountMission<MissionType::RoadBuilt, &MMissions::RoadBuilt>;
using IncomeUpgradedMission = CommandCountMission<MissionType::IncomeUpgraded, &MMissions::IncomeUpgraded>;
using SpeedUpgradedMission = CommandCountMission<MissionType::SpeedUpgraded, &MMissions::SpeedUpgraded>;
using ExperienceUpgradedMission = CommandCountMission<MissionType::ExperienceUpgraded, &MMissions::ExperienceUpgraded>;
using StateOpenedMission = CommandCountMission<MissionType::StateOpened, &MMissions::StateOpened>;
using LevelGainedMission = CommandCountMission<MissionType::LevelGained, &MMissions::LevelGained>;
using KeyGainedMission = CommandCountMission<MissionType::KeyGained, &MMissions::KeyGained>;
using StateMaxedMission = CommandCountMission<MissionType::StateMaxed, &MMissions::StateMaxed>;

} // namespace game
