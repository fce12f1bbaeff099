#pragma once
// One matching set of entities: those whose component bits hold every required bit and no excluded
// bit. Each member has a subscription bag for its stay (GetEntityDisposable); the bag is emptied
// BEFORE the removal is announced, so subscriptions bound to the stay end before anyone hears of it.
// Signals run synchronously: OnEntityAdded, OnEntityRemoved (at the late-step re-match) and
// OnEntityRemovedForced (the entity itself was disabled). Members are in no particular order.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "framework/core/BitSet.h"
#include "framework/core/DisposablesPool.h"
#include "framework/core/EcsReadOnlyList.h"

#include <unordered_map>

namespace tessmark {

class Entity;

class EntitiesArchetype {
public:
    EntitiesArchetype(BitSet requiredMask, BitSet excludedMask, int cacheSize);
    EntitiesArchetype(const EntitiesArchetype&) = delete;
    EntitiesArchetype& operator=(const EntitiesArchetype&) = delete;

    engine::ReactiveCommand<Entity*> OnEntityAdded;
    engine::ReactiveCommand<Entity*> OnEntityRemovedForced;
    engine::ReactiveCommand<Entity*> OnEntityRemoved;

    bool CheckIfSuitable(const BitSet& checkBitSet) const;
    void AddEntity(Entity* entity);
    void RemoveEntity(Entity* entity, bool forced);
    void CheckEntityUpdate(Entity* entity, bool forced);
    // The bag of a member's stay, or nullptr for an entity that is not a member.
    engine::CompositeDisposable* GetEntityDisposable(Entity* entity) const;
    bool Contains(Entity* entity) const { return _entitiesDisposablesDict.contains(entity); }
    void ExpandContainers();
    // Lets every member go without a signal (application quit).
    void Dispose();

    const EcsReadOnlyList<Entity*>& SuitableEntities() const { return _suitableEntities; }
    int CurrentCapacity() const { return _currentCapacity; }

private:
    struct Membership {
        engine::CompositeDisposable* Bag;
        int Index; // the entity's slot in _suitableEntities
    };

    void Forget(Entity* entity);

    BitSet _requiredComponentsMask;
    BitSet _excludedComponentsMask;
    int _currentCapacity;
    EcsReadOnlyList<Entity*> _suitableEntities;
    DisposablesPool _disposablesPool;
    std::unordered_map<Entity*, Membership> _entitiesDisposablesDict;
};

} // namespace tessmark
