/*
 * Passes pointer enter and exit on as commands without data; the event itself is left unused.
 */
#include "game/map/CHoverable.h"

namespace game {

void CHoverable::OnPointerEnter(engine::PointerEventData& pointerEventData) {
    (void)pointerEventData;
    OnMouseEnter.Execute();
}

void CHoverable::OnPointerExit(engine::PointerEventData& pointerEventData) {
    (void)pointerEventData;
    OnMouseExit.Execute();
}

} // namespace game
