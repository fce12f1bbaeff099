/*
 * Puts handlers into the object's event trigger and takes them out by event type. The command
 * overloads wrap the command in a callback, so additions all end in the callback form of
 * SetTrigger, which logs an error if the object has no trigger; removals then silently do nothing.
 */
#include "framework/ui/Triggerable.h"

#include "engine/input/PointerEventData.h"

namespace tessmark {

namespace {
// ResetTriggers clears just the kinds listed here, so a kind left out would keep its entries.
constexpr engine::PointerEventKind kAllKinds[] = {
    engine::PointerEventKind::PointerDown, engine::PointerEventKind::PointerUp,    engine::PointerEventKind::PointerClick,
    engine::PointerEventKind::BeginDrag,   engine::PointerEventKind::Drag,         engine::PointerEventKind::EndDrag,
    engine::PointerEventKind::PointerEnter, engine::PointerEventKind::PointerExit,
};
} // namespace

engine::EventTrigger* Triggerable::Trigger() {
    if (!_trigger) _trigger = GetComponent<engine::EventTrigger>();
    return _trigger.Get();
}

void Triggerable::SetTrigger(engine::PointerEventKind type, Callback callback) {
    if (!callback) return;
    if (engine::EventTrigger* trigger = Trigger()) trigger->AddEntry(type, std::move(callback));
    else LogError("Triggerable needs an EventTrigger on its object.");
}

void Triggerable::SetTrigger(engine::PointerEventKind type, Command* command) {
    if (command == nullptr) return;
    SetTrigger(type, [command](engine::PointerEventData& eventData) { command->Execute(&eventData); });
}

void Triggerable::ReplaceTrigger(engine::PointerEventKind type, Callback callback) {
    // Removal comes first and does not depend on the callback: replacing with an empty one simply
    // clears the type.
    RemoveTrigger(type);
    SetTrigger(type, std::move(callback));
}

void Triggerable::ReplaceTrigger(engine::PointerEventKind type, Command* command) {
    RemoveTrigger(type);
    SetTrigger(type, command);
}

void Triggerable::RemoveTrigger(engine::PointerEventKind type) {
    if (engine::EventTrigger* trigger = Trigger()) trigger->RemoveEntries(type);
}

void Triggerable::ResetTriggers() {
    engine::EventTrigger* trigger = Trigger();
    if (trigger == nullptr) return;
    for (engine::PointerEventKind kind : kAllKinds) trigger->RemoveEntries(kind);
}

void Triggerable::OnDestroy() { ResetTriggers(); }

} // namespace tessmark
