/*
 * Ends the current look's bindings when the area component is disabled.
 */
#include "game/map/CArea.h"

namespace game {

void CArea::OnComponentDisable() { StateDisposable.Clear(); }

} // namespace game
