#pragma once
// Turns the pointer clicks on its object into OnClicked. The entry goes on the object's Triggerable
// (found, or added with its pointer event trigger, at creation) and lives as long as the object.
// The event pointer is valid only during the call: handlers must not keep it.
#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/EntityComponent.h"
#include "framework/ui/Triggerable.h"

namespace game {

class CClickable : public tessmark::EntityComponent<CClickable> {
public:
    engine::ReactiveCommand<engine::PointerEventData*> OnClicked;

protected:
    void OnComponentCreation() override;

private:
    // The Triggerable of this object whose entries the component edits.
    engine::Handle<tessmark::Triggerable> _triggerable;
};

} // namespace game
