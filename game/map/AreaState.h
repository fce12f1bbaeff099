#pragma once
// The state of an area, stored and compared as an integer. Set by the area rules, shown by the area view.
namespace game {

enum class AreaState { Hidden = 0, Unlocked = 1, Locked = 2, CanUnlockForMoney = 3, CanUnlockForFree = 4 };

} // namespace game
