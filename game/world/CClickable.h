#pragma once
// Turns the pointer clicks on its object into OnClicked. The object carries the engine's pointer
// event trigger; the entry is added when the component is created and lives as long as the object.
// The event pointer is valid only during the call: handlers must not keep it.
#include "engine/core/Handle.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/EntityComponent.h"

namespace game {

class CClickable : public tessmark::EntityComponent<CClickable> {
public:
    engine::ReactiveCommand<engine::PointerEventData*> OnClicked;

protected:
    void OnComponentCreation() override;

private:
    // The trigger on this object (found or added at creation) whose entries the component edits.
    engine::Handle<engine::EventTrigger> _triggerable;
};

} // namespace game
