#pragma once
// Spawns and returns main-pool objects from anywhere. Before MPool has registered each call logs
// "[Pool]: Action failed. MPool is not initialized." and does nothing (Spawn answers nullptr).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/ObjectTemplate.h"

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class MPool;

class Pool {
public:
    static MPool* GetManager();
    static engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation);
    static void Despawn(engine::GameObject* target);
    static void Despawn(engine::Component* target);
};

} // namespace game
