#include "framework/core/Entity.h"

#include "engine/core/Log.h"
#include "framework/core/EcsWorld.h"
#include "framework/core/EntityComponent.h"

#include <algorithm>
#include <vector>

namespace tessmark {

namespace {
struct EntityIds {
    int next = 0;
    std::vector<int> free;
};
EntityIds& Ids() {
    static EntityIds ids;
    return ids;
}
} // namespace

std::vector<uint8_t>& Entity::RegistrationFlags() {
    static std::vector<uint8_t> flags;
    return flags;
}

Entity::Entity() {
    EntityIds& ids = Ids();
    if (ids.free.empty()) {
        _entityId = ids.next++;
    } else {
        _entityId = ids.free.back();
        ids.free.pop_back();
    }
    std::vector<uint8_t>& flags = RegistrationFlags();
    if (static_cast<size_t>(_entityId) >= flags.size()) flags.resize(static_cast<size_t>(_entityId) + 1, 0);
    flags[static_cast<size_t>(_entityId)] = 0;
}

Entity::~Entity() {
    RegistrationFlags()[static_cast<size_t>(_entityId)] = 0;
    Ids().free.push_back(_entityId);
}

void Entity::OnEnable() {
    EcsWorld* world = EcsWorld::Instance();
    if (world == nullptr) return;
    // Disabling the entity cleared every bit; an entity switched back on while its components stayed
    // enabled must carry their bits again, or it would never rejoin their sets. Components enabled
    // in the same activation set their own bit again in their OnEnable, which changes nothing.
    for (const auto& [type, component] : _allComponents)
        if (component->IsActiveAndEnabled()) ComponentsBitSet.SetBit(component->ComponentId());
    world->RegisterEntity(this);
}

void Entity::OnDisable() {
    EcsWorld* world = EcsWorld::Instance();
    if (world == nullptr) return;
    ComponentsBitSet.ClearAll();
    world->UnregisterEntity(this);
}

void Entity::OnDestroy() {
    if ((_archetypeMemberships.IsEmpty() && !_queuedForRematch) || EcsWorld::IsShuttingDown()) return;
    if (EcsWorld* world = EcsWorld::Instance()) world->RemoveDestroyedEntity(this);
}

EntityComponent<>* Entity::Find(TypeKey type) const {
    for (const auto& [listedType, component] : _allComponents)
        if (listedType == type) return component;
    return nullptr;
}

void Entity::ListComponent(EntityComponent<>* component) {
    const TypeKey type = TypeKey::Of(typeid(*component));
    if (Find(type) != nullptr) {
        LogError("An item with the same key has already been added. Key: " + type.FullName());
        return;
    }
    _allComponents.emplace_back(type, component);
}

void Entity::UnlistComponent(EntityComponent<>* component) {
    const TypeKey type = TypeKey::Of(typeid(*component));
    // Only the listed one leaves: a refused second component of the class must not unlist the first.
    std::erase_if(_allComponents, [&](const auto& entry) { return entry.first == type && entry.second == component; });
}

void Entity::AddComponent(EntityComponent<>* component) {
    ComponentsBitSet.SetBit(component->ComponentId());
    SetNeedToUpdateRegistration(true);
    if (EcsWorld* world = EcsWorld::Instance()) world->QueueForRematch(this);
}

void Entity::RemoveComponent(EntityComponent<>* component) {
    ComponentsBitSet.ClearBit(component->ComponentId());
    SetNeedToUpdateRegistration(true);
    if (EcsWorld* world = EcsWorld::Instance()) world->QueueForRematch(this);
}

} // namespace tessmark
