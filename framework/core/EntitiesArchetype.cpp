#include "framework/core/EntitiesArchetype.h"

#include "framework/core/Entity.h"

namespace tessmark {

EntitiesArchetype::EntitiesArchetype(BitSet requiredMask, BitSet excludedMask, int cacheSize)
    : _requiredComponentsMask(std::move(requiredMask)),
      _excludedComponentsMask(std::move(excludedMask)),
      _currentCapacity(cacheSize < 1 ? 1 : cacheSize),
      _suitableEntities(_currentCapacity),
      _disposablesPool(_currentCapacity) {
    _entitiesDisposablesDict.reserve(static_cast<size_t>(_currentCapacity));
}

bool EntitiesArchetype::CheckIfSuitable(const BitSet& checkBitSet) const {
    if (_excludedComponentsMask.IsIntersectWith(checkBitSet)) return false;
    return _requiredComponentsMask.IsSubsetOf(checkBitSet);
}

void EntitiesArchetype::AddEntity(Entity* entity) {
    if (_suitableEntities.Count() >= _suitableEntities.Capacity()) ExpandContainers();
    const int index = _suitableEntities.Count();
    _suitableEntities.Add(entity);
    _entitiesDisposablesDict[entity] = Membership{_disposablesPool.GetDisposable(), index};
    OnEntityAdded.Execute(entity);
}

void EntitiesArchetype::Forget(Entity* entity) {
    auto it = _entitiesDisposablesDict.find(entity);
    if (it == _entitiesDisposablesDict.end()) return;
    const Membership membership = it->second;
    _entitiesDisposablesDict.erase(it);
    _suitableEntities.RemoveAt(membership.Index);
    if (membership.Index < _suitableEntities.Count())
        _entitiesDisposablesDict[_suitableEntities[membership.Index]].Index = membership.Index;
    // Ending the stay's subscriptions last keeps the containers whole if one of them reacts.
    _disposablesPool.ReturnDisposable(membership.Bag);
}

void EntitiesArchetype::RemoveEntity(Entity* entity, bool forced) {
    if (!Contains(entity)) return;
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
    auto it = _entitiesDisposablesDict.find(entity);
    return it != _entitiesDisposablesDict.end() ? it->second.Bag : nullptr;
}

void EntitiesArchetype::ExpandContainers() {
    _suitableEntities.IncreaseCapacity();
    _disposablesPool.IncreaseCapacity();
    _currentCapacity *= 2;
    _entitiesDisposablesDict.reserve(static_cast<size_t>(_currentCapacity));
}

void EntitiesArchetype::Dispose() {
    while (_suitableEntities.Count() > 0) Forget(_suitableEntities[_suitableEntities.Count() - 1]);
    _entitiesDisposablesDict.clear();
}

} // namespace tessmark
