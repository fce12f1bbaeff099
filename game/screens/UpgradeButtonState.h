#pragma once
// The looks of a global upgrade button: affordable, unaffordable, or offered for a rewarded
// advertisement.
namespace game {

enum class UpgradeButtonState { Enough = 0, NotEnough = 1, Ads = 2 };

} // namespace game
