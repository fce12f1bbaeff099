/*
 * Reads each icon's local scale once, in Awake, so the icon handles must be set before then; an
 * empty handle leaves its stored scale unchanged.
 */
#include "game/map/CAreaUnlock.h"

#include "engine/core/Transform.h"

namespace game {

void CAreaUnlock::Awake() {
    if (engine::GameObject* icon = LockedGO.Get()) LockedDefaultScale = icon->GetTransform()->GetLocalScale();
    if (engine::GameObject* icon = UnlockForMoneyGO.Get()) UnlockForMoneyDefaultScale = icon->GetTransform()->GetLocalScale();
    if (engine::GameObject* icon = UnlockForFreeGO.Get()) UnlockForFreeDefaultScale = icon->GetTransform()->GetLocalScale();
}

} // namespace game
