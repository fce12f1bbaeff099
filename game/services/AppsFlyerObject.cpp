/*
 * Forwards the component's activation to the attribution SDK and keeps nothing itself.
 */
#include "game/services/AppsFlyerObject.h"

#include "platform/analytics/Attribution.h"

namespace game {

void AppsFlyerObject::OnEnable() { platform::Attribution::Start(); }

} // namespace game
