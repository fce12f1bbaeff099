#pragma once
// The Triggerable of a map object, which the pointer components and the unlock buttons attach their
// entries to: the one the object has, or a new one (with the engine's pointer event trigger it
// edits, when the object has none yet). One per object, so all entries share one trigger.
#include "engine/core/GameObject.h"
#include "engine/input/EventTrigger.h"
#include "framework/ui/Triggerable.h"

namespace game {

struct MapTriggerable {
    static tessmark::Triggerable* Of(engine::GameObject& object) {
        if (object.GetComponent<engine::EventTrigger>() == nullptr) object.AddComponent<engine::EventTrigger>();
        if (auto* triggerable = object.GetComponent<tessmark::Triggerable>()) return triggerable;
        return object.AddComponent<tessmark::Triggerable>();
    }
};

} // namespace game
