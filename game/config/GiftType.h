#pragma once
// The kinds of reward, stored as these integers (reward assets, the rewards' icon table).
#include <string_view>

namespace game {

enum class GiftType { None = -1, Money = 1, Experience = 2, Crystals = 3, Booster = 4, Skin = 5, SpeedUp = 6, Keys = 7 };

// The name also ends advertisement placements ("BoosterForAd" + name).
constexpr std::string_view ToString(GiftType type) {
    switch (type) {
    case GiftType::None: return "None";
    case GiftType::Money: return "Money";
    case GiftType::Experience: return "Experience";
    case GiftType::Crystals: return "Crystals";
    case GiftType::Booster: return "Booster";
    case GiftType::Skin: return "Skin";
    case GiftType::SpeedUp: return "SpeedUp";
    case GiftType::Keys: return "Keys";
    }
    return "Unknown";
}

} // namespace game
