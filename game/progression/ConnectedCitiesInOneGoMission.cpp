/*
 * Fills two numbers into the mission's text and lets through only the drags that the base class's
 * handler should tally.
 */
#include "game/progression/ConnectedCitiesInOneGoMission.h"

#include "game/progression/MMissions.h"
#include "game/progression/MissionText.h"

namespace game {

std::string ConnectedCitiesInOneGoMission::GetDescription() const {
    const std::string text = MissionText::Replace(CountText(), "{number1}", std::to_string(_citiesInOneGoTarget));
    return MissionText::Replace(text, "{number2}", std::to_string(_targetCount));
}

engine::Observable<engine::Unit> ConnectedCitiesInOneGoMission::GetProgressObservable(MMissions& mMissions) const {
    const int target = _citiesInOneGoTarget;
    // With a target of 3, drags through 3 or 5 cities each add one; 2 adds none.
    return mMissions.ConnectedCitiesInOneGo.Where([target](const int& cities) { return cities >= target; }).Select([](const int&) {
        return engine::Unit{};
    });
}

} // namespace game
