#pragma once
// A system over one entity set: the entities that have every OnEntitiesWithComponents class (and
// AdditionalRequiredComponents) and none of the OnEntitiesWithoutComponents classes.
//   class ESCityClick : public OnEntitySystem, OnEntitiesWithComponents<CCity, CClickable> {
//       void OnEntityRegistered(Entity* city) override {
//           SystemsEntityDisposableExtension::AddToEntityDisposable(
//               city->EComponent<CClickable>()->Clicked.Subscribe([this, city] { OnClick(city); }), this, city);
//       }
//   };
// Entities arriving or leaving at the late-step re-match are delivered late in that frame, after the
// passes: OnEntityUnregistered for those that left, then OnEntityRegistered for those that arrived,
// each buffer from its last entry to its first. An entity that is disabled leaves at once and is
// told OnEntityUnregistered from inside the code that disabled it. After (re)initialisation every
// current member is delivered as OnEntityRegistered at the next late step, never during OnSystemEnable.
// A subscription bound with AddToEntityDisposable ends when the entity leaves the set or the system
// is disabled, whichever is first, and ends before OnEntityUnregistered is called.
#include "engine/core/Handle.h"
#include "engine/reactive/Disposable.h"
#include "framework/core/BaseSystem.h"
#include "framework/core/EcsReadOnlyList.h"
#include "framework/core/EcsWorld.h"
#include "framework/core/EntitiesArchetype.h"

#include <unordered_map>
#include <vector>

namespace tessmark {

class Entity;

class OnEntitySystem : public BaseSystem {
public:
    // The system's entity set: the archetype's own member list once initialised (no order kept).
    const EcsReadOnlyList<Entity*>& AffectedEntities() const;
    // Their EntityIds, slot for slot: the dense walk for per-entity tables.
    const std::vector<int>& AffectedEntityIds() const;
    EntitiesArchetype* Archetype() const { return _archetype; }
    const ComponentTypeSet& RequiredComponents() const { return _requiredComponents; }
    const ComponentTypeSet& ExcludedComponents() const { return _excludedComponents; }

    void AddToEntityDisposable(Entity* entity, const engine::Disposable& disposable);

protected:
    OnEntitySystem();

    virtual void OnEntityRegistered(Entity* entity) { (void)entity; }
    virtual void OnEntityUnregistered(Entity* entity) { (void)entity; }
    // Classes added at run time to the attributes' lists.
    virtual ComponentTypeSet AdditionalRequiredComponents() { return {}; }
    virtual ComponentTypeSet AdditionalExcludedComponents() { return {}; }

    void SystemCreation() override;
    void SystemDisable() override;
    engine::Task<void> Initialization() override;
    void OnSystemUpdateEntitiesRegistration() override;

private:
    void OnRemovedForced(Entity* entity);
    void OnLeft(Entity* entity);
    void DropEntityBound(Entity* entity);
    static void RemoveFrom(std::vector<engine::Handle<Entity>>& buffer, Entity* entity);

    EntitiesArchetype* _archetype = nullptr;
    ComponentTypeSet _requiredComponents;
    ComponentTypeSet _excludedComponents;
    std::vector<engine::Handle<Entity>> _newlyAddedEntitiesBuffer;
    std::vector<engine::Handle<Entity>> _newlyRemovedEntitiesBuffer;
    // The added entities being delivered right now; a forced removal meanwhile strikes its entry out.
    std::vector<engine::Handle<Entity>> _delivering;
    // Subscriptions bound to members' stays, so disabling the system ends them without the
    // system's own bag piling up one handle per entity that ever came and went.
    std::unordered_map<Entity*, std::vector<engine::Disposable>> _entityBoundDisposables;
};

} // namespace tessmark
