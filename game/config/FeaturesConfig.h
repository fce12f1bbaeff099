/*
 * Holds feature switches, timings, gift names and costs as plain data with built-in defaults, and
 * offers them field by field to a visitor. The struct checks nothing itself: a negative delay or
 * an unknown gift name stays as it was written. The Enable switches all start off, so a feature
 * stays disabled until its value is set.
 */
#pragma once
// Optional features and the offer bubbles (assets/config/FeaturesConfig.json). Gifts and object
// templates are named by their asset's name (empty: none).
#include <string>
#include <vector>

namespace game {

struct FeaturesConfig {
    bool EnableCrystalsForAd = false;
    int OfferBubblesSpawnFromLevel = 1;
    // These three times are whole seconds; the default lifetime of 25 s is shorter than the 180 s
    // interval.
    int OfferBubblesFirstSpawnDelay = 30;   // s
    int OfferBubblesSpawnInterval = 180;    // s
    int OfferBubblesAutoDespawnInTime = 25; // s
    std::vector<std::string> BoosterBubbles;
    std::string BoosterBubbleIncomeGift;
    std::string BoosterBubbleSpeedUpGift;
    std::string MoneyBubblePrefab;
    std::string MoneyBubbleGift;
    bool EnableChoiceEvents = false;
    int ChoiceEventsInterval = 100; // s
    bool EnableRoadsRestrictionsRemoval = false;
    bool EnableUpgradesForAdRework = false;
    bool EnableOnTapSpeedUp = false;
    std::string OnTapSpeedUpGift;
    bool EnableRoadsManagement = false;
    float RoadsBonusSpeedPerUpgrade = 0.25f;
    int CostToUpgradeRoad = 60;

    // Each field is passed by reference with its key, so a visitor can read it or fill it. A new
    // field needs a line here too, otherwise no visitor sees it and it keeps its default.
    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("EnableCrystalsForAd", EnableCrystalsForAd);
        v("OfferBubblesSpawnFromLevel", OfferBubblesSpawnFromLevel);
        v("OfferBubblesFirstSpawnDelay", OfferBubblesFirstSpawnDelay);
        v("OfferBubblesSpawnInterval", OfferBubblesSpawnInterval);
        v("OfferBubblesAutoDespawnInTime", OfferBubblesAutoDespawnInTime);
        v("BoosterBubbles", BoosterBubbles);
        v("BoosterBubbleIncomeGift", BoosterBubbleIncomeGift);
        v("BoosterBubbleSpeedUpGift", BoosterBubbleSpeedUpGift);
        v("MoneyBubblePrefab", MoneyBubblePrefab);
        v("MoneyBubbleGift", MoneyBubbleGift);
        v("EnableChoiceEvents", EnableChoiceEvents);
        v("ChoiceEventsInterval", ChoiceEventsInterval);
        v("EnableRoadsRestrictionsRemoval", EnableRoadsRestrictionsRemoval);
        v("EnableUpgradesForAdRework", EnableUpgradesForAdRework);
        v("EnableOnTapSpeedUp", EnableOnTapSpeedUp);
        v("OnTapSpeedUpGift", OnTapSpeedUpGift);
        v("EnableRoadsManagement", EnableRoadsManagement);
        v("RoadsBonusSpeedPerUpgrade", RoadsBonusSpeedPerUpgrade);
        v("CostToUpgradeRoad", CostToUpgradeRoad);
    }
};

} // namespace game
