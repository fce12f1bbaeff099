#pragma once
// Owns the game's three object pools and spawns from and returns to them: the main pool (effects,
// popups, bubbles), the roads' pool and the income texts' pool. The scene hands it the pools and the
// effects to warm up (SetUp) before the object is enabled; without a main pool it never registers.
// Start-up: one frame after enabling, every effect of the warm-up list is spawned out of sight at
// (1000, 1000, 1000), and a frame later returned, so its first real use builds nothing. The manager
// registers once that is done.
// The overloads without a pool act on the main pool. A template is built by code (tessmark::ObjectTemplate);
// the templates the configuration names (CoreConfig::RoadPrefab, say) are added by the scene under
// their names (AddTemplate) and found with FindTemplate.
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/Manager.h"
#include "game/core/ObjectPool.h"
#include "framework/core/ObjectTemplate.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class MPool : public tessmark::Manager<MPool> {
public:
    void SetUp(ObjectPool* mainPool, ObjectPool* roadsPool, ObjectPool* incomeTextPool,
               std::vector<tessmark::ObjectTemplate> fxsToPrePlay = {});

    ObjectPool* MainPool() const { return _mainPool.Get(); }
    ObjectPool* RoadsPool() const { return _roadsPool.Get(); }
    ObjectPool* IncomeTextPool() const { return _incomeTextPool.Get(); }

    // A second template of a name replaces the first; an empty template is refused (logged).
    void AddTemplate(tessmark::ObjectTemplate objectTemplate);
    // The template of that name, or nullptr.
    const tessmark::ObjectTemplate* FindTemplate(std::string_view name) const;

    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, ObjectPool* pool);
    void Despawn(engine::GameObject* target, ObjectPool* pool);

    engine::Transform* Spawn(const tessmark::ObjectTemplate& target);
    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Transform* parent);
    // World position and rotation.
    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation);
    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent);
    // Position and rotation relative to the parent, whatever the template's own pose.
    engine::Transform* Spawn(const tessmark::ObjectTemplate& target, engine::Transform* parent, engine::Vector3 localPosition,
                             engine::Quaternion localRotation);
    void Despawn(engine::GameObject* target);
    void Despawn(engine::Component* target);

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Handle<ObjectPool> _mainPool;
    engine::Handle<ObjectPool> _roadsPool;
    engine::Handle<ObjectPool> _incomeTextPool;
    std::vector<tessmark::ObjectTemplate> _fxsToPrePlay;
    std::vector<tessmark::ObjectTemplate> _templates;
};

} // namespace game
