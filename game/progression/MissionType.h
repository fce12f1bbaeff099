#pragma once
// The kinds of mini missions, by the event each counts.
namespace game {

enum class MissionType {
    None = -1,
    CityUpgraded = 1,
    CityUpgradedToMax = 2,
    RoadBuilt = 3,
    IncomeUpgraded = 4,
    SpeedUpgraded = 5,
    ExperienceUpgraded = 6,
    CarTripDone = 7,
    StateOpened = 8,
    LevelGained = 9,
    KeyGained = 10,
    StateMaxed = 11,
    CityWithTotalRoadsCreated = 12,
    ConnectedCitiesInOneGo = 13,
    MoneyGained = 14,
    MoneySpent = 15,
};

} // namespace game
