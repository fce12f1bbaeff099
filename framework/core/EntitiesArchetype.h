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

#include <vector>

namespace tessmark {

class Entity;

class EntitiesArchetype {
public:
    // membershipBit: the archetype's number in its world, the bit it keeps in each member entity.
    EntitiesArchetype(BitSet requiredMask, BitSet excludedMask, int cacheSize, int membershipBit);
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
    bool Contains(const Entity* entity) const;
    void ExpandContainers();
    // Lets every member go without a signal (application quit).
    void Dispose();

    const EcsReadOnlyList<Entity*>& SuitableEntities() const { return _suitableEntities; }
    // The members' EntityIds, slot for slot beside SuitableEntities: a system reading per-entity
    // tables (Entity::NeedToUpdateRegistrationById) walks these instead of the entities themselves.
    const std::vector<int>& SuitableEntityIds() const { return _suitableIds; }
    int CurrentCapacity() const { return _currentCapacity; }

private:
    // The member's index in _suitableEntities, or -1.
    int SlotOf(const Entity* entity) const;
    void Forget(Entity* entity);

    int _membershipBit;
    BitSet _requiredComponentsMask;
    BitSet _excludedComponentsMask;
    int _currentCapacity;
    EcsReadOnlyList<Entity*> _suitableEntities;
    std::vector<int> _suitableIds;
    DisposablesPool _disposablesPool;
    // The map from member to bag, as two tables: each entity's slot by its dense EntityId (-1 when it
    // is not a member), and each slot's bag beside _suitableEntities. An entity is a member exactly
    // while it has a slot. One indexed read per check keeps the late-step re-match cheap.
    std::vector<int> _slotByEntityId;
    std::vector<engine::CompositeDisposable*> _entitiesDisposablesDict;
};

} // namespace tessmark
