#pragma once
// Counts paid road drags through at least CitiesInOneGoTarget cities (3 by default). Text:
// "{number1}" the cities, "{number2}" the count.
#include "game/progression/FixedCountMissionBase.h"

namespace game {

class ConnectedCitiesInOneGoMission : public FixedCountMissionBase {
public:
    explicit ConnectedCitiesInOneGoMission(const MissionAssetData& data)
        : FixedCountMissionBase(data), _citiesInOneGoTarget(data.CitiesInOneGoTarget) {}

    MissionType Type() const override { return MissionType::ConnectedCitiesInOneGo; }
    std::string GetDescription() const override;
    engine::Observable<engine::Unit> GetProgressObservable(MMissions& mMissions) const override;

private:
    int _citiesInOneGoTarget = 3;
};

} // namespace game
