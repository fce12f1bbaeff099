#include "framework/core/EcsWorld.h"

#include "engine/core/Log.h"
#include "framework/core/BaseSystem.h"
#include "framework/core/Entity.h"
#include "framework/utilities/ArgumentError.h"

#include <algorithm>

namespace tessmark {
namespace {
constexpr engine::LogCategory kLog{"SystemsContainer"};
} // namespace


int EcsWorld::GetEntityComponentID(TypeKey componentType) {
    // Class-wide: ids are handed out in order of first request and kept for the run.
    static std::vector<int> ENTITY_COMPONENTS_IDS;
    static int numbered = 0;
    const size_t index = static_cast<size_t>(componentType.Index());
    if (index >= ENTITY_COMPONENTS_IDS.size()) ENTITY_COMPONENTS_IDS.resize(index + 1, -1);
    if (ENTITY_COMPONENTS_IDS[index] < 0) ENTITY_COMPONENTS_IDS[index] = numbered++;
    return ENTITY_COMPONENTS_IDS[index];
}

void EcsWorld::Initialization() {
    _registeredEntities = std::make_unique<EcsReadOnlyList<Entity*>>(_registeredEntitiesCacheSize);
    _existingArchetypes.clear();
    _activeSystems.clear();
    _systemsCatalog.clear();
}

void EcsWorld::RegisterEntity(Entity* entity) {
    entity->RegisteredIndex = _registeredEntities->Count();
    _registeredEntities->Add(entity);
    // Flagged, so that it joins its archetypes at the next re-match even when it has no components
    // (an archetype without required classes suits it) or its components were enabled before it.
    entity->SetNeedToUpdateRegistration(true);
    QueueForRematch(entity);
}

void EcsWorld::QueueForRematch(Entity* entity) {
    NeedToUpdateEntitiesRegistration = true;
    if (entity->_queuedForRematch) return;
    entity->_queuedForRematch = true;
    _rematchQueue.push_back(entity);
}

void EcsWorld::UnregisterEntity(Entity* entity) {
    const int index = entity->RegisteredIndex;
    if (index >= 0 && index < _registeredEntities->Count() && (*_registeredEntities)[index] == entity) {
        _registeredEntities->RemoveAt(index);
        if (index < _registeredEntities->Count()) (*_registeredEntities)[index]->RegisteredIndex = index;
    }
    entity->RegisteredIndex = -1;
    UpdateEntityRegistration(entity, true);
}

void EcsWorld::UpdateEntityRegistration(Entity* entity, bool forced) {
    for (size_t i = 0; i < _existingArchetypes.size(); ++i) _existingArchetypes[i].Archetype->CheckEntityUpdate(entity, forced);
    entity->SetNeedToUpdateRegistration(false);
}

void EcsWorld::RemoveDestroyedEntity(Entity* entity) {
    if (entity->_queuedForRematch) {
        entity->_queuedForRematch = false;
        std::erase(_rematchQueue, entity);
        std::replace(_rematching.begin(), _rematching.end(), entity, static_cast<Entity*>(nullptr));
    }
    for (size_t i = 0; i < _existingArchetypes.size(); ++i) _existingArchetypes[i].Archetype->RemoveEntity(entity, true);
}

void EcsWorld::CheckEntitiesRegistrationUpdates() {
    if (!NeedToUpdateEntitiesRegistration) return;
    NeedToUpdateEntitiesRegistration = false;
    // Only the flagged entities, visited in the order of the entity list as a walk over the whole
    // list would visit them. One changed again before its turn is matched once, with its final
    // bits; one changed again after its turn waits for the next late step. A flagged entity that
    // is not registered waits until it is (registering queues it again).
    _rematching.swap(_rematchQueue);
    std::sort(_rematching.begin(), _rematching.end(),
              [](const Entity* a, const Entity* b) { return a->RegisteredIndex < b->RegisteredIndex; });
    for (size_t i = 0; i < _rematching.size(); ++i) {
        Entity* entity = _rematching[i];
        if (entity == nullptr) continue;
        entity->_queuedForRematch = false;
        if (entity->RegisteredIndex >= 0 && entity->NeedToUpdateRegistration()) UpdateEntityRegistration(entity, false);
    }
    _rematching.clear();
}

EntitiesArchetype* EcsWorld::GetArchetype(const ComponentTypeSet& requiredComponentsTypes,
                                          const ComponentTypeSet& excludedComponentsTypes) {
    for (const ArchetypeEntry& entry : _existingArchetypes)
        if (entry.Required == &requiredComponentsTypes && entry.Excluded == &excludedComponentsTypes) return entry.Archetype.get();
    BitSet required;
    for (TypeKey type : requiredComponentsTypes) required.SetBit(GetEntityComponentID(type));
    BitSet excluded;
    for (TypeKey type : excludedComponentsTypes) excluded.SetBit(GetEntityComponentID(type));
    auto archetype = std::make_unique<EntitiesArchetype>(std::move(required), std::move(excluded), _entitiesArchetypesDefaultCacheSize,
                                                          static_cast<int>(_existingArchetypes.size()));
    for (int i = 0; i < _registeredEntities->Count(); ++i) {
        Entity* entity = (*_registeredEntities)[i];
        if (archetype->CheckIfSuitable(entity->ComponentsBitSet)) archetype->AddEntity(entity);
    }
    _existingArchetypes.push_back({&requiredComponentsTypes, &excludedComponentsTypes, std::move(archetype)});
    return _existingArchetypes.back().Archetype.get();
}

void EcsWorld::RunPass(void (BaseSystem::*hook)()) {
    // The length is read again before every step, so a system that joins after the current one is
    // still run. A list that shifted under the current system (one joined before it, or it or one
    // before it left) is followed by the current system's identity: no system runs twice in one
    // loop, and none is skipped because another moved.
    for (size_t i = 0; i < _activeSystems.size(); ++i) {
        BaseSystem* system = _activeSystems[i];
        (system->*hook)();
        if (i < _activeSystems.size() && _activeSystems[i] == system) continue;
        auto it = std::find(_activeSystems.begin(), _activeSystems.end(), system);
        if (it != _activeSystems.end()) i = static_cast<size_t>(it - _activeSystems.begin());
        else --i; // it left: whatever moved into its slot runs next (from 0 this wraps, and ++i gives 0)
    }
}

void EcsWorld::Update() {
    if (!IsInstance()) return;
    RunPass(&BaseSystem::i_OnSystemPreUpdate);
    RunPass(&BaseSystem::i_OnSystemUpdate);
    RunPass(&BaseSystem::i_OnSystemPostUpdate);
}

void EcsWorld::FixedUpdate() {
    if (!IsInstance()) return;
    RunPass(&BaseSystem::i_OnSystemPreFixedUpdate);
    RunPass(&BaseSystem::i_OnSystemFixedUpdate);
    RunPass(&BaseSystem::i_OnSystemPostFixedUpdate);
}

void EcsWorld::LateUpdate() {
    if (!IsInstance()) return;
    RunPass(&BaseSystem::i_OnSystemPreLateUpdate);
    RunPass(&BaseSystem::i_OnSystemLateUpdate);
    RunPass(&BaseSystem::i_OnSystemPostLateUpdate);
    CheckEntitiesRegistrationUpdates();
    RunPass(&BaseSystem::i_UpdateEntitiesRegistration);
}

void EcsWorld::OnApplicationQuit() {
    Singleton<EcsWorld>::OnApplicationQuit();
    for (ArchetypeEntry& entry : _existingArchetypes) entry.Archetype->Dispose();
    // Entities destroyed from now on leave the world alone, so none may stay queued for a late
    // step that would read it after its end.
    for (Entity* entity : _rematchQueue) entity->_queuedForRematch = false;
    _rematchQueue.clear();
}

void EcsWorld::AddSystemToCatalog(BaseSystem* system, TypeKey systemType) {
    if (system == nullptr) {
        ArgumentError::Null("system");
        return;
    }
    if (CheckIfSystemCataloged(systemType)) {
        engine::Log::Error(kLog, "Couldn't add system to catalog " + systemType.FullName() + " -> " +
                           system->GetGameObject()->GetName() + "! " + "Another instance of this system is already added.");
        return;
    }
    _systemsCatalog.push_back({systemType, system});
}

void EcsWorld::RemoveSystemFromCatalog(TypeKey systemType) {
    std::erase_if(_systemsCatalog, [&](const CatalogEntry& entry) { return entry.Type == systemType; });
}

BaseSystem* EcsWorld::CatalogedSystem(TypeKey systemType) const {
    for (const CatalogEntry& entry : _systemsCatalog)
        if (entry.Type == systemType) return entry.System.Get();
    return nullptr;
}

bool EcsWorld::CheckIfSystemCataloged(TypeKey systemType) const {
    return std::any_of(_systemsCatalog.begin(), _systemsCatalog.end(), [&](const CatalogEntry& entry) { return entry.Type == systemType; });
}

bool EcsWorld::CheckIfSystemEnabled(TypeKey systemType) const {
    BaseSystem* system = CatalogedSystem(systemType);
    return system != nullptr && system->IsEnabled();
}

void EcsWorld::SortActiveSystems() {
    std::stable_sort(_activeSystems.begin(), _activeSystems.end(),
                     [](const BaseSystem* a, const BaseSystem* b) { return a->ExecutionOrder < b->ExecutionOrder; });
}

void EcsWorld::AddSystemToActive(BaseSystem* system) {
    _activeSystems.push_back(system);
    SortActiveSystems();
}

void EcsWorld::RemoveSystemFromActive(BaseSystem* system) {
    auto it = std::find(_activeSystems.begin(), _activeSystems.end(), system);
    if (it != _activeSystems.end()) _activeSystems.erase(it);
    SortActiveSystems();
}

std::vector<engine::Handle<BaseSystem>> EcsWorld::CatalogSnapshot(const std::string* tag) const {
    std::vector<engine::Handle<BaseSystem>> snapshot;
    for (const CatalogEntry& entry : _systemsCatalog) {
        BaseSystem* system = entry.System.Get();
        if (system == nullptr) continue;
        if (tag != nullptr && std::find(system->Tags().begin(), system->Tags().end(), *tag) == system->Tags().end()) continue;
        snapshot.emplace_back(system);
    }
    return snapshot;
}

void EcsWorld::SetEnabled(const std::string* tag, bool enabled) {
    for (const engine::Handle<BaseSystem>& system : CatalogSnapshot(tag))
        if (BaseSystem* live = system.Get()) live->SetEnabled(enabled);
}

void EcsWorld::DisableSystemsWithTag(const std::string& tag) { SetEnabled(&tag, false); }
void EcsWorld::EnableSystemsWithTag(const std::string& tag) { SetEnabled(&tag, true); }
void EcsWorld::DisableAllRegisteredSystems() { SetEnabled(nullptr, false); }
void EcsWorld::EnableAllRegisteredSystems() { SetEnabled(nullptr, true); }

engine::Task<void> EcsWorld::AwaitInitialized(const std::vector<engine::Handle<BaseSystem>>& systems) {
    for (const engine::Handle<BaseSystem>& system : systems) {
        // A system destroyed before it initialised can never report; it must not hold up the start-up.
        const engine::Handle<BaseSystem>* watched = &system;
        co_await engine::Tasks::WaitUntil([watched] { return !*watched || (*watched)->Initialized.Value(); });
    }
}

engine::Task<void> EcsWorld::AllSystemsInitializationAwaiter() {
    engine::Handle<EcsWorld> self(this);
    if (_systemsCatalog.empty()) co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    // Kept in this frame: GCC 12 mishandles temporaries passed into a coroutine inside co_await.
    const std::vector<engine::Handle<BaseSystem>> snapshot = self->CatalogSnapshot(nullptr);
    co_await AwaitInitialized(snapshot);
}

engine::Task<void> EcsWorld::SystemsWithTagInitializationAwaiter(std::string tag) {
    engine::Handle<EcsWorld> self(this);
    if (_systemsCatalog.empty()) co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    const std::vector<engine::Handle<BaseSystem>> snapshot = self->CatalogSnapshot(&tag);
    co_await AwaitInitialized(snapshot);
}

engine::Task<void> EcsWorld::SystemInitializationAwaiter(TypeKey systemType) {
    engine::Handle<EcsWorld> self(this);
    if (!CheckIfSystemCataloged(systemType)) co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    BaseSystem* system = self->CatalogedSystem(systemType);
    if (system == nullptr) {
        engine::Log::Error("System " + systemType.FullName() + " is not cataloged.");
        co_return;
    }
    std::vector<engine::Handle<BaseSystem>> one;
    one.emplace_back(system);
    co_await AwaitInitialized(one);
}

} // namespace tessmark
