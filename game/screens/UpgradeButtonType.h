#pragma once
// The three global upgrades. Each is one level field of the current continent's record: Speed is
// SpeedUpgradeLevel, Income IncomeUpgradeLevel, Exp ExpUpgradeLevel. The name is the one the
// rewarded-ad placements carry ("Upgrade" + name).
namespace game {

enum class UpgradeButtonType { Speed = 0, Income = 1, Exp = 2 };

inline const char* UpgradeButtonTypeName(UpgradeButtonType type) {
    switch (type) {
    case UpgradeButtonType::Speed: return "Speed";
    case UpgradeButtonType::Income: return "Income";
    case UpgradeButtonType::Exp: return "Exp";
    }
    return "";
}

} // namespace game
