/*
 * Turns the membership changes of one archetype into OnEntityRegistered and OnEntityUnregistered
 * calls. SystemCreation settles the component lists, which Initialization then uses to fetch the
 * archetype, queue its present members and subscribe to its streams. Ordinary arrivals and
 * departures only fill two buffers, which OnSystemUpdateEntitiesRegistration empties, departures
 * first. A forced removal skips the buffers and is told at once, so it also has to strike the
 * entity out of arrivals still waiting or being delivered.
 */
#include "framework/core/OnEntitySystem.h"

#include "framework/core/Entity.h"

#include <algorithm>

namespace tessmark {

namespace {
const EcsReadOnlyList<Entity*>& EmptyEntities() {
    static const EcsReadOnlyList<Entity*> empty(1);
    return empty;
}
} // namespace

OnEntitySystem::OnEntitySystem() {
    _newlyAddedEntitiesBuffer.reserve(64);
    _newlyRemovedEntitiesBuffer.reserve(64);
}

const EcsReadOnlyList<Entity*>& OnEntitySystem::AffectedEntities() const {
    return _archetype != nullptr ? _archetype->SuitableEntities() : EmptyEntities();
}

const std::vector<int>& OnEntitySystem::AffectedEntityIds() const {
    static const std::vector<int> none;
    return _archetype != nullptr ? _archetype->SuitableEntityIds() : none;
}

// The lists are gathered here and not in the constructor: attribute bases named after
// OnEntitySystem are constructed later, and a virtual call from a constructor would not reach the
// derived overrides.
void OnEntitySystem::SystemCreation() {
    BaseSystem::SystemCreation();
    auto addOnce = [](ComponentTypeSet& set, TypeKey type) {
        if (std::find(set.begin(), set.end(), type) == set.end()) set.push_back(type);
    };
    for (TypeKey type : AttributeRequiredComponents) addOnce(_requiredComponents, type);
    for (TypeKey type : AdditionalRequiredComponents()) addOnce(_requiredComponents, type);
    for (TypeKey type : AttributeExcludedComponents) addOnce(_excludedComponents, type);
    for (TypeKey type : AdditionalExcludedComponents()) addOnce(_excludedComponents, type);
}

engine::Task<void> OnEntitySystem::Initialization() {
    // Taken before the wait, because this object may be gone when the coroutine resumes.
    engine::Handle<OnEntitySystem> self(this);
    const uint64_t serial = EnableSerial();
    co_await OnSystemEnable();
    // Dead, or disabled meanwhile: subscribing now would outlive the disable that already ran.
    if (!self || serial != EnableSerial()) co_return;
    EcsWorld* world = EcsWorld::Instance();
    if (world == nullptr) co_return;
    _archetype = world->GetArchetype(_requiredComponents, _excludedComponents);
    const EcsReadOnlyList<Entity*>& members = _archetype->SuitableEntities();
    // Nothing is awaited between this snapshot and the subscriptions below, so no entity can
    // arrive unnoticed between them.
    for (int i = 0; i < members.Count(); ++i) _newlyAddedEntitiesBuffer.emplace_back(members[i]);

    _archetype->OnEntityAdded.Subscribe([this](Entity* entity) { _newlyAddedEntitiesBuffer.emplace_back(entity); })
        .AddTo(LifetimeDisposables);
    _archetype->OnEntityRemoved.Subscribe([this](Entity* entity) { OnLeft(entity); }).AddTo(LifetimeDisposables);
    _archetype->OnEntityRemovedForced.Subscribe([this](Entity* entity) { OnRemovedForced(entity); })
        .AddTo(LifetimeDisposables);
}

void OnEntitySystem::OnLeft(Entity* entity) {
    DropEntityBound(entity);
    _newlyRemovedEntitiesBuffer.emplace_back(entity);
}

void OnEntitySystem::OnRemovedForced(Entity* entity) {
    DropEntityBound(entity);
    OnEntityUnregistered(entity);
    RemoveFrom(_newlyAddedEntitiesBuffer, entity);
    // Entries are emptied, not erased, because the delivery loop may be walking this vector by
    // index.
    for (engine::Handle<Entity>& pending : _delivering)
        if (pending.Get() == entity) pending.Reset();
}

void OnEntitySystem::RemoveFrom(std::vector<engine::Handle<Entity>>& buffer, Entity* entity) {
    auto it = std::find_if(buffer.begin(), buffer.end(), [entity](const engine::Handle<Entity>& h) { return h.Get() == entity; });
    if (it != buffer.end()) buffer.erase(it);
}

void OnEntitySystem::DropEntityBound(Entity* entity) {
    // The archetype has already ended these with the entity's bag; only the handles go.
    _entityBoundDisposables.erase(entity);
}

void OnEntitySystem::OnSystemUpdateEntitiesRegistration() {
    if (_newlyRemovedEntitiesBuffer.empty() && _newlyAddedEntitiesBuffer.empty()) return;
    // Taking the entries out first lets callbacks queue further departures without disturbing this
    // loop; those wait for the next pass.
    std::vector<engine::Handle<Entity>> removed;
    removed.swap(_newlyRemovedEntitiesBuffer);
    // Tests before decrementing, so three entries are visited as 2, 1, 0 and an empty vector is
    // not entered.
    for (size_t i = removed.size(); i-- > 0;) {
        Entity* entity = removed[i].Get();
        if (entity == nullptr) continue;
        OnEntityUnregistered(entity);
        RemoveFrom(_newlyAddedEntitiesBuffer, entity);
    }
    // Unlike the departures, these move to a member, so that OnRemovedForced can reach entries
    // whose turn has not come.
    _delivering.swap(_newlyAddedEntitiesBuffer);
    for (size_t i = _delivering.size(); i-- > 0;) {
        if (i >= _delivering.size()) continue;
        Entity* entity = _delivering[i].Get();
        if (entity != nullptr) OnEntityRegistered(entity);
    }
    _delivering.clear();
    // Keep the buffers' storage for the next frame.
    removed.clear();
    // Departures queued by the callbacks must not be swapped away, so the old storage returns only
    // if there are none.
    if (_newlyRemovedEntitiesBuffer.empty()) _newlyRemovedEntitiesBuffer.swap(removed);
}

// Ends the entity-bound subscriptions explicitly, since members that stay in the set keep their
// bags. Current members get no OnEntityUnregistered from here.
void OnEntitySystem::SystemDisable() {
    for (auto& [entity, disposables] : _entityBoundDisposables)
        for (engine::Disposable& disposable : disposables) disposable.Dispose();
    _entityBoundDisposables.clear();
    // Members are buffered afresh when the system is enabled again; stale entries would be delivered twice.
    _newlyAddedEntitiesBuffer.clear();
    _newlyRemovedEntitiesBuffer.clear();
    BaseSystem::SystemDisable();
}

void OnEntitySystem::AddToEntityDisposable(Entity* entity, const engine::Disposable& disposable) {
    engine::CompositeDisposable* bag = _archetype != nullptr ? _archetype->GetEntityDisposable(entity) : nullptr;
    if (bag == nullptr) {
        // Not a member: only the system's lifetime can end it.
        LifetimeDisposables.Add(disposable);
        return;
    }
    // Held twice: the bag ends it when the entity leaves, the map when the system is disabled.
    bag->Add(disposable);
    _entityBoundDisposables[entity].push_back(disposable);
}

} // namespace tessmark
