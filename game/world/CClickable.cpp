/*
 * Hooks OnClicked to the object's event trigger when the component is created.
 */
#include "game/world/CClickable.h"

#include "engine/core/GameObject.h"

namespace game {

void CClickable::OnComponentCreation() {
    engine::EventTrigger* trigger = GetGameObject()->GetComponent<engine::EventTrigger>();
    // Reuses a trigger already there, so components on the same object can share one.
    if (trigger == nullptr) trigger = GetGameObject()->AddComponent<engine::EventTrigger>();
    _triggerable = trigger;
    trigger->AddEntry(engine::PointerEventKind::PointerClick,
                      [this](engine::PointerEventData& eventData) { OnClicked.Execute(&eventData); });
}

} // namespace game
