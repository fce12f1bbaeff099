#pragma once
// A source of pointer hits for the event system: GraphicRaycaster on a canvas, PhysicsRaycaster on a
// camera. Enabled raycasters register themselves; the event system asks all of them and sorts the
// hits (see EventSystem). Raycast appends to out and must not clear it; it must not allocate when
// out already has room.
#include "engine/core/Component.h"
#include "engine/input/PointerEventData.h"

#include <vector>

namespace engine {

class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) = 0;
    // UI raycasters sort above world ones; among UI, a higher canvas sort order is on top.
    virtual bool IsWorld() const { return false; }

    static const std::vector<BaseRaycaster*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
