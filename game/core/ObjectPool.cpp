/*
 * Keeps free instances in stacks filed by template name and marks each instance with its pool, its
 * template name and its first pose. Both spawns go through Take, which reuses a free instance or
 * builds one, resets its parent and pose, and leaves activation to the caller. Despawn checks the
 * mark, switches the instance off and files it under the name in the mark. Instances are held by
 * handle, so one destroyed elsewhere reads as empty and is skipped.
 */
#include "game/core/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"ObjectPool"};
} // namespace


engine::Transform* ObjectPool::Spawn(const tessmark::ObjectTemplate& target, engine::Transform* parent) {
    engine::GameObject* instance = Take(target, parent);
    if (instance == nullptr) return nullptr;
    instance->SetActive(true);
    return instance->GetTransform();
}

engine::Transform* ObjectPool::Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* instance = Take(target, parent);
    if (instance == nullptr) return nullptr;
    // Overrides the local pose that Take has just restored; the template's scale stays.
    instance->GetTransform()->SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    return instance->GetTransform();
}

engine::GameObject* ObjectPool::Take(const tessmark::ObjectTemplate& target, engine::Transform* parent) {
    if (!target || target.Name.empty()) {
        engine::Log::Error(kLog, "Spawn of an empty template (no name or no build); nothing spawned",
                           GetGameObject());
        return nullptr;
    }
    // The lookup uses the name alone, so Build is not called when a free instance exists.
    engine::GameObject* instance = TakeFree(target.Name);
    if (instance == nullptr) instance = Create(target);
    // The mark is present on both paths: Create adds it, and an instance reaches the free lists
    // only after Despawn has found it.
    auto* mark = instance->GetComponent<PooledInstance>();
    mark->_inPool = false;
    instance->SetParent(parent != nullptr ? parent->GetGameObject() : nullptr);
    engine::Transform* transform = instance->GetTransform();
    // The stored pose is local, so it is applied after the change of parent; it also wipes out
    // whatever the last use did to the root's position, rotation and scale. Children and component
    // state are not reset here.
    transform->SetLocalPositionAndRotation(mark->_localPosition, mark->_localRotation);
    transform->SetLocalScale(mark->_localScale);
    return instance;
}

bool ObjectPool::Despawn(engine::GameObject* instance) {
    if (instance == nullptr) {
        engine::Log::Error(kLog, "Despawn of no object", GetGameObject());
        return false;
    }
    auto* mark = instance->GetComponent<PooledInstance>();
    if (mark == nullptr || mark->Pool() != this) {
        engine::Log::Error(kLog, instance->GetName() + " was not spawned from the pool " +
                               GetGameObject()->GetName() + "; it is left as it is",
                           instance);
        return false;
    }
    if (mark->_inPool) {
        engine::Log::Error(kLog, instance->GetName() + " is already back in the pool", instance);
        return false;
    }
    // Set before the deactivation, so if a component despawns the same object from its own
    // disable, that nested call is refused and the object is not filed twice.
    mark->_inPool = true;
    // Deactivated first, so its components stop (and clear their timers) before it moves.
    instance->SetActive(false);
    instance->SetParent(GetGameObject());
    // Filed last, once the instance is inactive and back under the pool, so a spawn triggered by
    // the deactivation cannot pick it up halfway.
    _free[mark->_templateName].emplace_back(instance);
    return true;
}

size_t ObjectPool::CountFree(std::string_view templateName) const {
    // The map's std::less<> allows a lookup by string_view without building a std::string.
    auto found = _free.find(templateName);
    if (found == _free.end()) return 0;
    // Empty handles of destroyed instances may still sit in the list, so its size alone could be
    // too high.
    return static_cast<size_t>(std::count_if(found->second.begin(), found->second.end(),
                                             [](const auto& handle) { return static_cast<bool>(handle); }));
}

size_t ObjectPool::CountCreated() const {
    return static_cast<size_t>(
        std::count_if(_created.begin(), _created.end(), [](const auto& handle) { return static_cast<bool>(handle); }));
}

engine::GameObject* ObjectPool::Create(const tessmark::ObjectTemplate& target) {
    engine::GameObject* instance = engine::GameObject::Create(target.Name, GetGameObject());
    // Switched off before Build, so the components it adds do not start on a half-built object.
    instance->SetActive(false);
    target.Build(*instance);
    auto* mark = instance->AddComponent<PooledInstance>();
    mark->_pool = this;
    mark->_templateName = target.Name;
    // Read after Build, which may have moved, turned or scaled the root; Take restores these
    // values on every spawn.
    const engine::Transform* transform = instance->GetTransform();
    mark->_localPosition = transform->GetLocalPosition();
    mark->_localRotation = transform->GetLocalRotation();
    mark->_localScale = transform->GetLocalScale();
    // Forget dead handles now and then, so a long run of destroyed instances does not pile up.
    std::erase_if(_created, [](const auto& handle) { return !handle; });
    _created.emplace_back(instance);
    return instance;
}

engine::GameObject* ObjectPool::TakeFree(const std::string& templateName) {
    auto found = _free.find(templateName);
    if (found == _free.end()) return nullptr;
    auto& instances = found->second;
    while (!instances.empty()) {
        // The instance returned last is taken first.
        engine::GameObject* instance = instances.back().Get();
        // Removed before the check, so dead handles met on the way are dropped for good and the
        // loop must end.
        instances.pop_back();
        // An instance destroyed while it sat in the pool is simply gone.
        if (instance != nullptr && !instance->IsDestroyPending()) return instance;
    }
    return nullptr;
}

} // namespace game
