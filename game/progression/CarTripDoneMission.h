#pragma once
// Car trips, as many as the network makes in a while: the target is
// floor(TripsRawAmount x (SpeedPerUpgrade x speed level x 0.5 + 1) x (sum of the played cities'
// grades x CarsCountMultiplier)), computed when the handler is made. The stored progress is the
// fraction of that target (a float), so it carries over to a grown network. With no city connected
// the target is 0 and the mission is done at once.
#include "game/config/MiniMissionsConfig.h"
#include "game/progression/MissionBase.h"

namespace game {

class CarTripDoneMission : public MissionBase {
public:
    explicit CarTripDoneMission(const MissionAssetData& data) : _tripsRawAmount(data.TripsRawAmount), _descriptionLoc(data.DescriptionLoc) {}

    MissionType Type() const override { return MissionType::CarTripDone; }
    std::string GetDescription() const override;
    bool HasProgressBar() const override { return true; }
    std::shared_ptr<MissionHandler> CreateHandler(const std::string& prefsKey) override;

    // The target for a sum of grades at a speed level.
    int TargetFor(int gradesSum, int speedLevel) const;

private:
    float _tripsRawAmount = 0.0f;
    std::string _descriptionLoc;
    std::string _targetValueString;
};

} // namespace game
