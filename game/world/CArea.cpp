/*
 * Clears StateDisposable on disable, so nothing held there outlasts the enabled state.
 */
#include "game/world/CArea.h"

namespace game {

void CArea::OnComponentDisable() { StateDisposable.Clear(); }

} // namespace game
