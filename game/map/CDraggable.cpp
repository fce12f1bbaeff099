/*
 * Routes the three drag events of the object to its three commands through one shared forwarder.
 */
#include "game/map/CDraggable.h"

#include "game/map/MapTriggerable.h"

namespace game {

void CDraggable::OnComponentCreation() {
    _triggerable = MapTriggerable::Of(*GetGameObject());
    engine::Handle<CDraggable> self(this);
    // Takes a pointer to a member command, so one lambda serves all three kinds. The handle is
    // checked at each event.
    auto forward = [self](engine::ReactiveCommand<engine::PointerEventData*> CDraggable::*command) {
        return [self, command](engine::PointerEventData& e) {
            if (self) (self.Get()->*command).Execute(&e);
        };
    };
    using Kind = engine::PointerEventKind;
    _triggerable->SetTrigger(Kind::BeginDrag, forward(&CDraggable::OnDragStarted));
    _triggerable->SetTrigger(Kind::Drag, forward(&CDraggable::OnDragged));
    _triggerable->SetTrigger(Kind::EndDrag, forward(&CDraggable::OnDragEnded));
}

} // namespace game
