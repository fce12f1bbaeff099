#pragma once
// Finding and calling pointer handlers on objects. Only enabled components on active objects count.
// Execute calls every handler of that interface on one object; ExecuteHierarchy climbs from the
// object to the first one that has a handler and calls those (events bubble up to one receiver).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class ExecuteEvents {
public:
    template <class THandler>
    static bool CanHandle(const GameObject* object) {
        if (object == nullptr || !object->IsActiveInHierarchy()) return false;
        for (const auto& component : object->GetAllComponents())
            if (IsLiveHandler<THandler>(component.get())) return true;
        return false;
    }

    // The first object from object upwards with a live THandler, or nullptr.
    template <class THandler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* current = object; current != nullptr; current = current->GetParent())
            if (CanHandle<THandler>(current)) return current;
        return nullptr;
    }

    // Calls call(handler) on every live THandler of object. Answers whether there was one.
    template <class THandler, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!CanHandle<THandler>(object)) return false;
        // By index: a handler may add components to its object while it runs.
        const auto& components = object->GetAllComponents();
        for (size_t i = 0; i < components.size(); ++i)
            if (IsLiveHandler<THandler>(components[i].get())) call(*dynamic_cast<THandler*>(components[i].get()));
        return true;
    }

    // Execute on the first handler up the hierarchy; answers the object that handled it, or nullptr.
    template <class THandler, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<THandler>(object);
        if (target != nullptr) Execute<THandler>(target, call);
        return target;
    }

private:
    template <class THandler>
    static bool IsLiveHandler(Component* component) {
        return component != nullptr && component->IsEnabled() && !component->IsDestroyPending() &&
               dynamic_cast<THandler*>(component) != nullptr;
    }
};

} // namespace engine
