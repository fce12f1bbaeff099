#pragma once
// Counts cities that reach exactly TotalRoadsTarget roads (3 by default) as a road is built: a city
// getting its fourth road does not count. Text: "{number1}" the count, "{number2}" the roads.
#include "game/progression/FixedCountMissionBase.h"

namespace game {

class CityWithTotalRoadsCreatedMission : public FixedCountMissionBase {
public:
    explicit CityWithTotalRoadsCreatedMission(const MissionAssetData& data)
        : FixedCountMissionBase(data), _totalRoadsTarget(data.TotalRoadsTarget) {}

    MissionType Type() const override { return MissionType::CityWithTotalRoadsCreated; }
    std::string GetDescription() const override;
    engine::Observable<engine::Unit> GetProgressObservable(MMissions& mMissions) const override;

private:
    int _totalRoadsTarget = 3;
};

} // namespace game
