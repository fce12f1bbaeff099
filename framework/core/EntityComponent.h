#pragma once
// A typed component of an entity: class CCity : public EntityComponent<CCity>. Creating one lists it
// on its object's Entity (adding an Entity when there is none); enabling it sets its class's bit and
// appends it to ALL_ACTIVE_COMPONENTS; disabling does the reverse and empties LifetimeDisposables.
// OnComponentEnable runs before the component counts as present, OnComponentDisable after it stopped
// counting. The engine callbacks are the world's and are final: extend through the three hooks.
// ALL_ACTIVE_COMPONENTS keeps no order (a removal moves the last item into the gap).
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/EcsReadOnlyList.h"
#include "framework/core/EcsWorld.h"
#include "framework/core/Entity.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/MBWithLog.h"

namespace tessmark {

template <>
class EntityComponent<void> : public MBWithLog {
public:
    engine::CompositeDisposable LifetimeDisposables;

    Entity* GetEntity() const { return _parentEntity.Get(); }
    void Enable() {
        if (!IsEnabled()) SetEnabled(true);
    }
    void Disable() {
        if (IsEnabled()) SetEnabled(false);
    }
    // The id of this component's own class in the world's numbering.
    virtual int ComponentId() const = 0;

protected:
    EntityComponent() = default;
    virtual void OnComponentCreation() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}

    engine::Handle<Entity> _parentEntity;
};

template <class T>
class EntityComponent : public EntityComponent<void> {
public:
    // Every enabled component of class T. Game code reads it directly.
    static inline EcsReadOnlyList<T*> ALL_ACTIVE_COMPONENTS{64};

    static int ID() {
        if (_id < 0) _id = EcsWorld::GetEntityComponentID(TypeKey::Of<T>());
        return _id;
    }
    static const EcsReadOnlyList<T*>& GetAllComponents() { return ALL_ACTIVE_COMPONENTS; }
    int ComponentId() const final { return ID(); }

    void Awake() final {
        Entity* entity = GetGameObject()->template GetComponent<Entity>();
        if (entity == nullptr) entity = GetGameObject()->template AddComponent<Entity>();
        _parentEntity = entity;
        OnComponentCreation();
        entity->ListComponent(this);
    }
    void OnEnable() final {
        OnComponentEnable();
        if (Entity* entity = _parentEntity.Get()) entity->AddComponent(this);
        _activeSlot = ALL_ACTIVE_COMPONENTS.Count();
        ALL_ACTIVE_COMPONENTS.Add(static_cast<T*>(this));
    }
    void OnDisable() final {
        LeaveActiveComponents();
        LifetimeDisposables.Clear();
        if (Entity* entity = _parentEntity.Get()) entity->RemoveComponent(this);
        OnComponentDisable();
    }
    void OnDestroy() final {
        if (Entity* entity = _parentEntity.Get()) entity->UnlistComponent(this);
    }

protected:
    EntityComponent() = default;

private:
    // Leaves the list from the slot it remembers, so a disable costs the same among 10 or 10,000
    // components; the component moved into the gap learns its new slot.
    void LeaveActiveComponents() {
        EcsReadOnlyList<T*>& list = ALL_ACTIVE_COMPONENTS;
        const int slot = _activeSlot;
        _activeSlot = -1;
        if (slot < 0 || slot >= list.Count() || list[slot] != static_cast<T*>(this)) {
            list.Remove(static_cast<T*>(this));
            return;
        }
        list.RemoveAt(slot);
        if (slot < list.Count()) static_cast<EntityComponent*>(list[slot])->_activeSlot = slot;
    }

    static inline int _id = -1;
    int _activeSlot = -1; // where this component sits in ALL_ACTIVE_COMPONENTS while enabled
};

} // namespace tessmark
