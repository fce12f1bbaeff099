/*
 * A static shortcut to the main pool of MPool. The manager is resolved anew on each call and no
 * pointer is kept, so calls work as soon as it is registered.
 */
#include "game/core/Pool.h"

#include "engine/core/Log.h"
#include "framework/core/Managers.h"
#include "game/core/MPool.h"

namespace game {
namespace {
constexpr engine::LogCategory kLog{"Pool"};
} // namespace


// Logs on failure itself, so callers need only test for nullptr and stay silent.
MPool* Pool::GetManager() {
    MPool* manager = tessmark::Managers::Resolve<MPool>();
    if (manager == nullptr) engine::Log::Error(kLog, "Action failed. MPool is not initialized.");
    return manager;
}

engine::Transform* Pool::Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation) {
    MPool* manager = GetManager();
    return manager != nullptr ? manager->Spawn(target, position, rotation) : nullptr;
}

void Pool::Despawn(engine::GameObject* target) {
    if (MPool* manager = GetManager()) manager->Despawn(target);
}

void Pool::Despawn(engine::Component* target) {
    if (MPool* manager = GetManager()) manager->Despawn(target);
}

} // namespace game
