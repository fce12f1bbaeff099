/*
 * Shows a new continent as its cover, with its map switched off.
 */
#include "game/map/CContinent.h"

namespace game {

void CContinent::OnComponentCreation() {
    if (engine::GameObject* map = ActiveGO.Get()) map->SetActive(false);
    if (engine::GameObject* cover = InactiveGO.Get()) cover->SetActive(true);
}

} // namespace game
