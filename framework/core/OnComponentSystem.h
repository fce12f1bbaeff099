#pragma once
// The old per-component base: an entity system over the entities that carry a T, delivering the T
// itself. Kept for old code only; new systems derive from OnEntitySystem.
#include "framework/core/Entity.h"
#include "framework/core/EcsReadOnlyList.h"
#include "framework/core/OnEntitySystem.h"

namespace tessmark {

template <class T>
class [[deprecated("OnComponentSystem is obsolete. Use OnEntitySystem instead.")]] OnComponentSystem : public OnEntitySystem {
public:
    const EcsReadOnlyList<T*>& AffectedComponents() const { return _affectedComponents; }

protected:
    virtual void OnComponentRegistered(T* component) { (void)component; }
    virtual void OnComponentUnregistered(T* component) { (void)component; }

    ComponentTypeSet AdditionalRequiredComponents() override { return {TypeKey::Of<T>()}; }

    engine::Task<void> Initialization() override {
        _affectedComponents.Clear();
        return OnEntitySystem::Initialization();
    }
    void SystemDisable() override {
        _affectedComponents.Clear();
        OnEntitySystem::SystemDisable();
    }
    void OnEntityRegistered(Entity* entity) override {
        T* component = entity->EComponent<T>();
        OnComponentRegistered(component);
        _affectedComponents.Add(component);
    }
    void OnEntityUnregistered(Entity* entity) override {
        T* component = entity->EComponent<T>();
        _affectedComponents.Remove(component);
        OnComponentUnregistered(component);
    }

private:
    EcsReadOnlyList<T*> _affectedComponents{10};
};

} // namespace tessmark
