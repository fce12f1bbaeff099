/*
 * Fills two numbers into the mission's text and narrows the road counts to the one value that the
 * base class's handler tallies.
 */
#include "game/progression/CityWithTotalRoadsCreatedMission.h"

#include "game/progression/MMissions.h"
#include "game/progression/MissionText.h"

namespace game {

std::string CityWithTotalRoadsCreatedMission::GetDescription() const {
    const std::string text = MissionText::Replace(CountText(), "{number1}", std::to_string(_targetCount));
    return MissionText::Replace(text, "{number2}", std::to_string(_totalRoadsTarget));
}

engine::Observable<engine::Unit> CityWithTotalRoadsCreatedMission::GetProgressObservable(MMissions& mMissions) const {
    // Copied to a local so that the stream's lambda holds the number and not this mission.
    const int target = _totalRoadsTarget;
    return mMissions.CityWithTotalRoadsCreated.Where([target](const int& roads) { return roads == target; }).Select([](const int&) {
        return engine::Unit{};
    });
}

} // namespace game
