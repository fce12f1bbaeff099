/*
 * Clears a pooled road's selection each time it is enabled.
 */
#include "game/map/CPairedRoad.h"

#include "game/map/CCity.h"

namespace game {

void CPairedRoad::OnComponentEnable() { Selected.SetValue(false); }

} // namespace game
