#pragma once
// Turns the drags on its object into OnDragStarted, OnDragged and OnDragEnded, through the object's
// Triggerable (found, or added with its pointer event trigger; entries added at creation, in that
// order). The event pointer is valid only during the call: handlers must not keep it.
#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/EntityComponent.h"
#include "framework/ui/Triggerable.h"

namespace game {

class CDraggable : public tessmark::EntityComponent<CDraggable> {
public:
    engine::ReactiveCommand<engine::PointerEventData*> OnDragStarted;
    engine::ReactiveCommand<engine::PointerEventData*> OnDragged;
    engine::ReactiveCommand<engine::PointerEventData*> OnDragEnded;

protected:
    void OnComponentCreation() override;

private:
    engine::Handle<tessmark::Triggerable> _triggerable;
};

} // namespace game
