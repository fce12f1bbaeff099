#pragma once
// The mini missions' counters as the world reports them: one command per countable event. The
// world fires them (roads built, car trips, keys, areas); the mission cards count what they watch.
// CityWithTotalRoadsCreated carries the number of roads that one end city of a new road now has,
// ConnectedCitiesInOneGo the number of cities on one paid road-building path. Main thread only.
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/Manager.h"

namespace game {

class MMissions : public tessmark::Manager<MMissions> {
public:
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
};

} // namespace game
