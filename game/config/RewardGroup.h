#pragma once
// The pools from which random rewards are drawn (RewardsConfig), stored as these integers.
namespace game {

enum class RewardGroup {
    Money = 101,
    Experience = 102,
    Crystals = 103,
    Boosters = 104,
    Skins = 105,
    Tier1 = 201,
    Tier2 = 202,
    Tier3 = 203,
    Tier4 = 204,
    Tier5 = 205,
    Tier6 = 206,
    CrystalsTier2 = 301,
    CrystalsTier3 = 302,
    BoostersTier3 = 303,
};

} // namespace game
