#pragma once
// The entity of a scene object: one per object, holding which component classes are enabled on it
// (ComponentsBitSet) and every EntityComponent of the object, enabled or not, by exact class.
// Enabled, it is registered with the world; its archetype memberships follow at the late-step
// re-match. Disabled, it loses all its bits and leaves every archetype at once (a forced removal);
// enabled again, it takes the bits of its enabled components back and rejoins at the next re-match.
#include "engine/core/GameObject.h"
#include "framework/core/BitSet.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/MBWithLog.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tessmark {

template <class T = void>
class EntityComponent;

class Entity : public MBWithLog {
public:
    BitSet ComponentsBitSet;

    Entity();
    ~Entity() override;

    // A small number of its own, reused after the entity is gone: archetypes index their tables by it.
    int EntityId() const { return _entityId; }

    // The entity's bits changed since its last re-match. Kept in a table indexed by EntityId, not in
    // the entity, so a system walking its members' ids (SuitableEntityIds) reads one dense array.
    bool NeedToUpdateRegistration() const { return NeedToUpdateRegistrationById()[static_cast<size_t>(_entityId)] != 0; }
    void SetNeedToUpdateRegistration(bool need) { RegistrationFlags()[static_cast<size_t>(_entityId)] = need ? 1 : 0; }
    // Every entity's flag by EntityId (ids of gone entities read 0).
    static const std::vector<uint8_t>& NeedToUpdateRegistrationById() { return RegistrationFlags(); }

    void OnEnable() override;
    void OnDisable() override;
    // A destroyed entity leaves the sets that still hold it (those without required classes keep
    // disabled entities), so no system is left with a dangling member.
    void OnDestroy() override;

    // The listed component of exactly class T (a base class finds nothing), or nullptr.
    template <class T>
    T* EComponent() const {
        return static_cast<T*>(Find(TypeKey::Of<T>()));
    }
    // The listed component of class T, or a new one added to this object.
    template <class T>
    T* AddEComponent() {
        if (T* existing = EComponent<T>()) return existing;
        return GetGameObject()->AddComponent<T>();
    }
    template <class T>
    void EnableComponent() {
        if (T* component = AddEComponent<T>()) component->Enable();
    }
    template <class T>
    void DisableComponent() {
        if (T* component = EComponent<T>(); component != nullptr && component->IsAlive()) component->Disable();
    }

    // Called by the components themselves.
    void ListComponent(EntityComponent<>* component);
    void UnlistComponent(EntityComponent<>* component);
    void AddComponent(EntityComponent<>* component);
    void RemoveComponent(EntityComponent<>* component);

    // The entity's slot in the world's entity list (-1 while not registered).
    int RegisteredIndex = -1;

private:
    friend class EntitiesArchetype;
    friend class EcsWorld;
    EntityComponent<>* Find(TypeKey type) const;
    static std::vector<uint8_t>& RegistrationFlags();
    int _entityId;
    // Bit i is set while the entity is a member of the world's archetype number i: the re-match
    // asks this before anything else, and it lives beside the component bits in the entity.
    BitSet _archetypeMemberships;
    // In the world's queue of entities to re-match at the next late step.
    bool _queuedForRematch = false;
    std::vector<std::pair<TypeKey, EntityComponent<>*>> _allComponents;
};

} // namespace tessmark
