#include "game/world/CPairedRoad.h"

#include "game/world/CCity.h"

namespace game {

// Each enable starts unselected, whatever the state was before.
void CPairedRoad::OnComponentEnable() { Selected.SetValue(false); }

} // namespace game
