/*
 * Forwards pointer clicks on the object to OnClicked.
 */
#include "game/map/CClickable.h"

#include "game/map/MapTriggerable.h"

namespace game {

void CClickable::OnComponentCreation() {
    _triggerable = MapTriggerable::Of(*GetGameObject());
    // The trigger entry holds a handle, so a click after the component is gone does nothing.
    engine::Handle<CClickable> self(this);
    _triggerable->SetTrigger(engine::PointerEventKind::PointerClick, [self](engine::PointerEventData& eventData) {
        if (self) self->OnClicked.Execute(&eventData);
    });
}

} // namespace game
