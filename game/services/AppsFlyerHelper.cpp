/*
 * Reads the console switch from MAnalytics at each call and keeps no copy.
 */
#include "game/services/AppsFlyerHelper.h"

#include "game/services/MAnalytics.h"

namespace game {

bool AppsFlyerHelper::Track::LogToConsole() { return MAnalytics::LogEnabled; }

} // namespace game
