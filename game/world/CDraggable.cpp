/*
 * Adds three entries to the object's event trigger at creation, each passing its drag phase to the
 * matching command.
 */
#include "game/world/CDraggable.h"

#include "engine/core/GameObject.h"

namespace game {

void CDraggable::OnComponentCreation() {
    engine::EventTrigger* trigger = GetGameObject()->GetComponent<engine::EventTrigger>();
    // A trigger already on the object is shared, so entries added by other components stay in
    // place.
    if (trigger == nullptr) trigger = GetGameObject()->AddComponent<engine::EventTrigger>();
    _triggerable = trigger;
    using Kind = engine::PointerEventKind;
    trigger->AddEntry(Kind::BeginDrag, [this](engine::PointerEventData& e) { OnDragStarted.Execute(&e); });
    trigger->AddEntry(Kind::Drag, [this](engine::PointerEventData& e) { OnDragged.Execute(&e); });
    trigger->AddEntry(Kind::EndDrag, [this](engine::PointerEventData& e) { OnDragEnded.Execute(&e); });
}

} // namespace game
