#pragma once
// The economy and pacing of the game (assets/config/CoreConfig.json). Every field has its default
// here; the file overrides what it names. Money, costs and experience formulas that use these live
// with the economy. Object templates are named by their template's name (empty: none); a layer mask
// has bit n for layer n; a curve with no keys means none.
#include "game/config/AnimationCurve.h"
#include "game/config/ConfigVector2.h"

#include <string>
#include <vector>

namespace game {

struct CoreConfig {
    std::string RoadPrefab;
    int RoadClicksLM = 0;
    int ShowUpgradeButtonsFromLevel = 1;
    int ShowDelayedUiPanelsFromLevel = 2;
    int GlobalLevelToShowContinentsButton = 90;
    int MiniMissionsUnlockedFromLevel = 3;
    float CarSpeed = 0.5f;
    ConfigVector2 MinMaxCarDelay{0.0f, 0.0f}; // x min, y max, seconds
    float RoadTripMoneyMultiplier = 0.04f;
    float RoadCostPerUnit = 40.0f;
    int StartMoney = 200;
    int CostToUnlock = 150;
    int CostToUpgradeCity = 75;
    float CostExponent = 2.0f;
    int CarsCountMultiplier = 1;
    int MaxCityLevel = 3;
    int PointsPerLevel = 1850;
    int PointsEarlyGameBoost = 1400;
    int RoadTripMoneyRawBonus = 10;
    int EarlyGameBoostEndLevel = 5;
    float EarlyGameBoostMultiplier = 1.5f;
    AnimationCurve EarlyGameBoostCurve;
    int CostPerUpgrade = 0;
    float SpeedPerUpgrade = 0.05f;
    float IncomePerUpgrade = 0.05f;
    float ExpPerUpgrade = 0.05f;
    float OfflineIncomePerSecond = 0.3f;
    int OfflineIncomeMinInterval = 600;  // s away before away income is offered
    int OfflineIncomeMaxInterval = 7200; // s of away time paid at most
    float MaxExperienceAfterIncomeApply = 0.95f;
    float InterstitialAdsInterval = 70.0f;
    float InterstitialAdsTimerShowDuration = 2.0f;
    float InterstitialFailedRetryDelay = 5.0f;
    float InterstitialAdsAfterRewardedInterval = 30.0f;
    float ShowUpgradeRewardedTime = 15.0f;
    float UpgradeRewardedCooldown = 10.0f;
    int DailyRewardTimeSkipForAd = 7200;
    float AdIncomePerSecond = 0.3f;
    int StartContinentId = 0;

    // Puts back the defaults of car values that would break dispatch (no cars, a delay range
    // upside down or below 0); answers one line per field it put back.
    std::vector<std::string> RepairCarValues() {
        std::vector<std::string> repaired;
        const CoreConfig defaults;
        if (CarsCountMultiplier < 1) {
            repaired.push_back("CarsCountMultiplier is " + std::to_string(CarsCountMultiplier) + ", below 1");
            CarsCountMultiplier = defaults.CarsCountMultiplier;
        }
        if (MinMaxCarDelay.x > MinMaxCarDelay.y || MinMaxCarDelay.x < 0.0f || MinMaxCarDelay.y < 0.0f) {
            repaired.push_back("MinMaxCarDelay (" + std::to_string(MinMaxCarDelay.x) + ", " + std::to_string(MinMaxCarDelay.y) +
                               ") has x above y or a value below 0");
            MinMaxCarDelay = defaults.MinMaxCarDelay;
        }
        return repaired;
    }

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("RoadPrefab", RoadPrefab);
        v("RoadClicksLM", RoadClicksLM);
        v("ShowUpgradeButtonsFromLevel", ShowUpgradeButtonsFromLevel);
        v("ShowDelayedUiPanelsFromLevel", ShowDelayedUiPanelsFromLevel);
        v("GlobalLevelToShowContinentsButton", GlobalLevelToShowContinentsButton);
        v("MiniMissionsUnlockedFromLevel", MiniMissionsUnlockedFromLevel);
        v("CarSpeed", CarSpeed);
        v("MinMaxCarDelay", MinMaxCarDelay);
        v("RoadTripMoneyMultiplier", RoadTripMoneyMultiplier);
        v("RoadCostPerUnit", RoadCostPerUnit);
        v("StartMoney", StartMoney);
        v("CostToUnlock", CostToUnlock);
        v("CostToUpgradeCity", CostToUpgradeCity);
        v("CostExponent", CostExponent);
        v("CarsCountMultiplier", CarsCountMultiplier);
        v("MaxCityLevel", MaxCityLevel);
        v("PointsPerLevel", PointsPerLevel);
        v("PointsEarlyGameBoost", PointsEarlyGameBoost);
        v("RoadTripMoneyRawBonus", RoadTripMoneyRawBonus);
        v("EarlyGameBoostEndLevel", EarlyGameBoostEndLevel);
        v("EarlyGameBoostMultiplier", EarlyGameBoostMultiplier);
        v("EarlyGameBoostCurve", EarlyGameBoostCurve);
        v("CostPerUpgrade", CostPerUpgrade);
        v("SpeedPerUpgrade", SpeedPerUpgrade);
        v("IncomePerUpgrade", IncomePerUpgrade);
        v("ExpPerUpgrade", ExpPerUpgrade);
        v("OfflineIncomePerSecond", OfflineIncomePerSecond);
        v("OfflineIncomeMinInterval", OfflineIncomeMinInterval);
        v("OfflineIncomeMaxInterval", OfflineIncomeMaxInterval);
        v("MaxExperienceAfterIncomeApply", MaxExperienceAfterIncomeApply);
        v("InterstitialAdsInterval", InterstitialAdsInterval);
        v("InterstitialAdsTimerShowDuration", InterstitialAdsTimerShowDuration);
        v("InterstitialFailedRetryDelay", InterstitialFailedRetryDelay);
        v("InterstitialAdsAfterRewardedInterval", InterstitialAdsAfterRewardedInterval);
        v("ShowUpgradeRewardedTime", ShowUpgradeRewardedTime);
        v("UpgradeRewardedCooldown", UpgradeRewardedCooldown);
        v("DailyRewardTimeSkipForAd", DailyRewardTimeSkipForAd);
        v("AdIncomePerSecond", AdIncomePerSecond);
        v("StartContinentId", StartContinentId);
    }
};

} // namespace game
