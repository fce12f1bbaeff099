/*
 * Tracks which entities match a required and an excluded mask. Entities, their ids and their
 * subscription bags sit in parallel arrays sharing one slot number, and a table indexed by entity
 * id leads back to that slot. Membership is also a bit on the entity itself, so adding and
 * forgetting must change the bit, the table and the arrays together. Re-matching compares that bit
 * with the masks and adds or removes the entity on a difference.
 */
#include "framework/core/EntitiesArchetype.h"

#include "framework/core/Entity.h"

namespace tessmark {

EntitiesArchetype::EntitiesArchetype(BitSet requiredMask, BitSet excludedMask, int cacheSize, int membershipBit)
    : _membershipBit(membershipBit),
      _requiredComponentsMask(std::move(requiredMask)),
      _excludedComponentsMask(std::move(excludedMask)),
      _currentCapacity(cacheSize < 1 ? 1 : cacheSize),
      _suitableEntities(_currentCapacity),
      _disposablesPool(_currentCapacity) {
    _entitiesDisposablesDict.reserve(static_cast<size_t>(_currentCapacity));
    _suitableIds.reserve(static_cast<size_t>(_currentCapacity));
}

int EntitiesArchetype::SlotOf(const Entity* entity) const {
    const size_t id = static_cast<size_t>(entity->EntityId());
    return id < _slotByEntityId.size() ? _slotByEntityId[id] : -1;
}

bool EntitiesArchetype::Contains(const Entity* entity) const { return entity->_archetypeMemberships.HasBit(_membershipBit); }

bool EntitiesArchetype::CheckIfSuitable(const BitSet& checkBitSet) const {
    if (_excludedComponentsMask.IsIntersectWith(checkBitSet)) return false;
    // An empty required mask is a subset of anything, so such an archetype takes every entity
    // without an excluded component.
    return _requiredComponentsMask.IsSubsetOf(checkBitSet);
}

void EntitiesArchetype::AddEntity(Entity* entity) {
    if (Contains(entity)) return;
    // The list and the bag pool start at the same capacity and are doubled together here, before
    // either would have to grow alone.
    if (_suitableEntities.Count() >= _suitableEntities.Capacity()) ExpandContainers();
    const int slot = _suitableEntities.Count();
    _suitableEntities.Add(entity);
    _suitableIds.push_back(entity->EntityId());
    _entitiesDisposablesDict.push_back(_disposablesPool.GetDisposable());
    const size_t id = static_cast<size_t>(entity->EntityId());
    // Leaves half as much again as headroom: id 10 gives 16 entries, so rising ids don't resize
    // the table each time.
    if (id >= _slotByEntityId.size()) _slotByEntityId.resize(id + 1 + id / 2, -1);
    _slotByEntityId[id] = slot;
    entity->_archetypeMemberships.SetBit(_membershipBit);
    // Raised last, so listeners already find the entity's slot and bag.
    OnEntityAdded.Execute(entity);
}

void EntitiesArchetype::Forget(Entity* entity) {
    const int slot = SlotOf(entity);
    if (slot < 0) return;
    entity->_archetypeMemberships.ClearBit(_membershipBit);
    engine::CompositeDisposable* bag = _entitiesDisposablesDict[static_cast<size_t>(slot)];
    _slotByEntityId[static_cast<size_t>(entity->EntityId())] = -1;
    const int last = _suitableEntities.Count() - 1;
    // With slots A, B, C, forgetting A moves C into slot 0 and repoints C's table entry there.
    if (slot != last) {
        Entity* moved = _suitableEntities[last];
        _entitiesDisposablesDict[static_cast<size_t>(slot)] = _entitiesDisposablesDict[static_cast<size_t>(last)];
        _suitableIds[static_cast<size_t>(slot)] = _suitableIds[static_cast<size_t>(last)];
        _slotByEntityId[static_cast<size_t>(moved->EntityId())] = slot;
    }
    _suitableEntities.RemoveAt(slot);
    _suitableIds.pop_back();
    _entitiesDisposablesDict.pop_back();
    // Ending the stay's subscriptions last keeps the containers whole if one of them reacts.
    _disposablesPool.ReturnDisposable(bag);
}

void EntitiesArchetype::RemoveEntity(Entity* entity, bool forced) {
    if (!Contains(entity)) return;
    // The bag is cleared and returned before the removal events run.
    Forget(entity);
    if (forced) OnEntityRemovedForced.Execute(entity);
    else OnEntityRemoved.Execute(entity);
}

void EntitiesArchetype::CheckEntityUpdate(Entity* entity, bool forced) {
    const bool member = Contains(entity);
    const bool suitable = CheckIfSuitable(entity->ComponentsBitSet);
    if (member && !suitable) RemoveEntity(entity, forced);
    else if (!member && suitable) AddEntity(entity);
}

engine::CompositeDisposable* EntitiesArchetype::GetEntityDisposable(Entity* entity) const {
    const int slot = SlotOf(entity);
    return slot >= 0 ? _entitiesDisposablesDict[static_cast<size_t>(slot)] : nullptr;
}

void EntitiesArchetype::ExpandContainers() {
    _suitableEntities.IncreaseCapacity();
    _disposablesPool.IncreaseCapacity();
    _currentCapacity *= 2;
    _entitiesDisposablesDict.reserve(static_cast<size_t>(_currentCapacity));
    _suitableIds.reserve(static_cast<size_t>(_currentCapacity));
}

// Takes entities from the end, so nothing is moved, and raises no removal events.
void EntitiesArchetype::Dispose() {
    while (_suitableEntities.Count() > 0) Forget(_suitableEntities[_suitableEntities.Count() - 1]);
}

} // namespace tessmark
