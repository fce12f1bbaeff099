#include "game/progression/DailyRewardGifts.h"

namespace game {

// Until the gifts exist nothing can be granted; their catalogue takes over here.
std::string DailyRewardGifts::TypeName(const std::string&) { return "None"; }

void DailyRewardGifts::Grant(const std::string&, const std::string&) {}

} // namespace game
