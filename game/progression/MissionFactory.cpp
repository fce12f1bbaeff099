/*
 * Maps the Kind text of a configured mission to a function that constructs the matching class from
 * the same data. Callers get the result as a MissionBase and must expect null, since an unknown
 * kind is an error in the log and not an exception.
 */
#include "game/progression/MissionFactory.h"

#include "engine/core/Log.h"
#include "game/progression/CarTripDoneMission.h"
#include "game/progression/CityWithTotalRoadsCreatedMission.h"
#include "game/progression/CommandCountMission.h"
#include "game/progression/ConnectedCitiesInOneGoMission.h"
#include "game/progression/MoneyMission.h"

#include <functional>
#include <map>

namespace game {
namespace {
// Gives every class the same function signature so that all fit in one table. T must derive from
// MissionBase and be constructible from MissionAssetData.
template <class T>
std::shared_ptr<MissionBase> MakeOf(const MissionAssetData& data) {
    return std::make_shared<T>(data);
}
} // namespace

std::shared_ptr<MissionBase> MissionFactory::Make(const MissionAssetData& data, const std::string& at) {
    using Maker = std::function<std::shared_ptr<MissionBase>(const MissionAssetData&)>;
    // Built on the first call and reused afterwards. A new mission class can be configured only
    // once it has an entry here, and the key must equal Kind exactly, including upper and lower
    // case.
    static const std::map<std::string, Maker> kinds = {
        {"CityUpgradedMission", MakeOf<CityUpgradedMission>},
        {"CityUpgradedToMaxMission", MakeOf<CityUpgradedToMaxMission>},
        {"RoadBuiltMission", MakeOf<RoadBuiltMission>},
        {"IncomeUpgradedMission", MakeOf<IncomeUpgradedMission>},
        {"SpeedUpgradedMission", MakeOf<SpeedUpgradedMission>},
        {"ExperienceUpgradedMission", MakeOf<ExperienceUpgradedMission>},
        {"StateOpenedMission", MakeOf<StateOpenedMission>},
        {"LevelGainedMission", MakeOf<LevelGainedMission>},
        {"KeyGainedMission", MakeOf<KeyGainedMission>},
        {"StateMaxedMission", MakeOf<StateMaxedMission>},
        {"CityWithTotalRoadsCreatedMission", MakeOf<CityWithTotalRoadsCreatedMission>},
        {"ConnectedCitiesInOneGoMission", MakeOf<ConnectedCitiesInOneGoMission>},
        {"CarTripDoneMission", MakeOf<CarTripDoneMission>},
        {"MoneyGainedMission", MakeOf<MoneyGainedMission>},
        {"MoneySpentMission", MakeOf<MoneySpentMission>},
    };
    const auto found = kinds.find(data.Kind);
    if (found == kinds.end()) {
        engine::Log::Error(engine::LogCategory{"MMissions"},
                           "MiniMissionsConfig.json: " + at + ".Mission.Kind: no mission kind \"" + data.Kind + "\"; the mission is left out");
        return nullptr;
    }
    return found->second(data);
}

} // namespace game
