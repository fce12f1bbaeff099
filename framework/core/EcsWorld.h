#pragma once
// The entity-component world (a singleton). It keeps the enabled entities, numbers the component
// classes, keeps one archetype per (required set, excluded set) pair (keyed by the two set objects'
// identity, so each entity system has its own), and runs the active systems:
//   Update:      OnSystemPreUpdate, OnSystemUpdate, OnSystemPostUpdate, each over all active systems
//   FixedUpdate: the same three fixed-step hooks
//   LateUpdate:  the same three late hooks, then the re-match of the entities flagged since the last
//                one, then OnSystemUpdateEntitiesRegistration (buffered entity calls) for every system.
// Each loop re-reads the active list's length at every step. Systems are ordered by ExecutionOrder;
// systems of equal order have no defined order. A second world object never takes part.
// Set the two cache sizes before the world is first set up (an inactive object), never to less than 1.
#include "engine/tasks/Tasks.h"
#include "framework/core/EcsReadOnlyList.h"
#include "framework/core/EntitiesArchetype.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeKey.h"

#include <memory>
#include <string>
#include <vector>

namespace tessmark {

class BaseSystem;
class Entity;

// The component classes a system requires or excludes; its identity is the archetype's key.
using ComponentTypeSet = std::vector<TypeKey>;

class EcsWorld : public Singleton<EcsWorld> {
public:
    int _registeredEntitiesCacheSize = 512;
    int _entitiesArchetypesDefaultCacheSize = 256;
    bool NeedToUpdateEntitiesRegistration = false;

    static int GetEntityComponentID(TypeKey componentType);
    template <class T>
    static int GetEntityComponentID() {
        return GetEntityComponentID(TypeKey::Of<T>());
    }

    void RegisterEntity(Entity* entity);
    void UnregisterEntity(Entity* entity);
    void UpdateEntityRegistration(Entity* entity, bool forced);
    // Takes a destroyed entity out of every archetype still holding it, as forced removals, and out
    // of the re-match queue.
    void RemoveDestroyedEntity(Entity* entity);
    // Sets NeedToUpdateEntitiesRegistration and remembers the entity for the next re-match (once).
    void QueueForRematch(Entity* entity);
    void CheckEntitiesRegistrationUpdates();
    EntitiesArchetype* GetArchetype(const ComponentTypeSet& requiredComponentsTypes,
                                    const ComponentTypeSet& excludedComponentsTypes);
    const EcsReadOnlyList<Entity*>& RegisteredEntities() const { return *_registeredEntities; }
    size_t ArchetypeCount() const { return _existingArchetypes.size(); }

    // Systems.
    void AddSystemToCatalog(BaseSystem* system, TypeKey systemType);
    void RemoveSystemFromCatalog(TypeKey systemType);
    bool CheckIfSystemCataloged(TypeKey systemType) const;
    bool CheckIfSystemEnabled(TypeKey systemType) const;
    BaseSystem* CatalogedSystem(TypeKey systemType) const;
    void AddSystemToActive(BaseSystem* system);
    void RemoveSystemFromActive(BaseSystem* system);
    const std::vector<BaseSystem*>& ActiveSystems() const { return _activeSystems; }
    void DisableSystemsWithTag(const std::string& tag);
    void EnableSystemsWithTag(const std::string& tag);
    void DisableAllRegisteredSystems();
    void EnableAllRegisteredSystems();
    engine::Task<void> AllSystemsInitializationAwaiter();
    engine::Task<void> SystemsWithTagInitializationAwaiter(std::string tag);
    template <class T>
    engine::Task<void> SystemInitializationAwaiter() {
        return SystemInitializationAwaiter(TypeKey::Of<T>());
    }
    engine::Task<void> SystemInitializationAwaiter(TypeKey systemType);

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

protected:
    void Initialization() override;

private:
    struct ArchetypeEntry {
        const ComponentTypeSet* Required;
        const ComponentTypeSet* Excluded;
        std::unique_ptr<EntitiesArchetype> Archetype;
    };
    struct CatalogEntry {
        TypeKey Type;
        engine::Handle<BaseSystem> System;
    };

    std::vector<engine::Handle<BaseSystem>> CatalogSnapshot(const std::string* tag) const;
    static engine::Task<void> AwaitInitialized(const std::vector<engine::Handle<BaseSystem>>& systems);
    void SortActiveSystems();
    // One loop of a hook over the active systems.
    void RunPass(void (BaseSystem::*hook)());
    void SetEnabled(const std::string* tag, bool enabled);

    std::unique_ptr<EcsReadOnlyList<Entity*>> _registeredEntities = std::make_unique<EcsReadOnlyList<Entity*>>(1);
    std::vector<ArchetypeEntry> _existingArchetypes; // in creation order; never removed
    std::vector<BaseSystem*> _activeSystems;
    std::vector<CatalogEntry> _systemsCatalog;
    // The flagged entities, so that a re-match costs the changed entities, not the whole list.
    std::vector<Entity*> _rematchQueue;
    std::vector<Entity*> _rematching; // the queue being worked through right now
};

} // namespace tessmark
