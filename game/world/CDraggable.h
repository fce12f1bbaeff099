#pragma once
// Turns the drags on its object into OnDragStarted, OnDragged and OnDragEnded, through the engine's
// pointer event trigger of the object (entries added at creation, in that order). The event pointer
// is valid only during the call: handlers must not keep it.
#include "engine/core/Handle.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/PointerEventData.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/EntityComponent.h"

namespace game {

class CDraggable : public tessmark::EntityComponent<CDraggable> {
public:
    engine::ReactiveCommand<engine::PointerEventData*> OnDragStarted;
    engine::ReactiveCommand<engine::PointerEventData*> OnDragged;
    engine::ReactiveCommand<engine::PointerEventData*> OnDragEnded;

protected:
    void OnComponentCreation() override;

private:
    engine::Handle<engine::EventTrigger> _triggerable;
};

} // namespace game
