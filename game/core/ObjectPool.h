#pragma once
// A pool of reusable scene objects, placed on the pool's own object. Spawn takes an inactive
// instance of the template (or builds one when none is free), moves it under the given parent (the
// scene root when none), gives it the template's own local pose (or the world position and rotation
// asked for, so the instance's enable already sees where it stands) and activates it. Despawn
// deactivates an instance, moves it back under the pool's object and keeps it for the next Spawn.
// Every instance carries a PooledInstance naming its pool and template, so an object that did not
// come from this pool, or one already returned, is refused with a logged error and left as it is.
// Free instances are children of the pool's object and die with it. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/ObjectTemplate.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ObjectPool;

// The pool's mark on each instance; written by the pool only.
class PooledInstance final : public engine::Component {
public:
    ObjectPool* Pool() const { return _pool.Get(); }
    const std::string& TemplateName() const { return _templateName; }
    bool IsInPool() const { return _inPool; }

private:
    friend class ObjectPool;
    engine::Handle<ObjectPool> _pool;
    std::string _templateName;
    // The pose Build gave the fresh instance: every spawn starts from it.
    engine::Vector3 _localPosition;
    engine::Quaternion _localRotation;
    engine::Vector3 _localScale = engine::Vector3::One();
    bool _inPool = false;
};

class ObjectPool final : public engine::Component {
public:
    // The active instance's transform; nullptr (logged) for an empty template.
    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Transform* parent = nullptr);
    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent = nullptr);
    // False (logged) when the object is not a spawned instance of this pool.
    bool Despawn(engine::GameObject* instance);

    size_t CountFree(std::string_view templateName) const;
    // Instances made so far, free or spawned (ever built, still alive).
    size_t CountCreated() const;

private:
    // The inactive instance under its parent at the template's local pose; nullptr for an empty template.
    engine::GameObject* Take(const tessmark::ObjectTemplate& target, engine::Transform* parent);
    engine::GameObject* Create(const tessmark::ObjectTemplate& target);
    engine::GameObject* TakeFree(const std::string& templateName);

    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>, std::less<>> _free;
    std::vector<engine::Handle<engine::GameObject>> _created;
};

} // namespace game
