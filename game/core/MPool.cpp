/*
 * Gives the game one manager in front of three pools. The spawn and despawn overloads funnel into
 * the pool calls, and a pool that was not set ends in a logged error instead of a crash. Start-up
 * is a coroutine spread over two frames, so it holds itself and the warmed objects by handle and
 * checks them again after each wait. Templates are kept in a plain list and searched by name.
 */
#include "game/core/MPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

// Far outside every continent's bounds: the warm-up spawns are never seen.
constexpr engine::Vector3 kOutOfSight{1000.0f, 1000.0f, 1000.0f};

} // namespace

void MPool::SetUp(ObjectPool* mainPool, ObjectPool* roadsPool, ObjectPool* incomeTextPool,
                  std::vector<tessmark::ObjectTemplate> fxsToPrePlay) {
    _mainPool = mainPool;
    _roadsPool = roadsPool;
    _incomeTextPool = incomeTextPool;
    _fxsToPrePlay = std::move(fxsToPrePlay);
}

engine::Task<void> MPool::ManagerInitialization() {
    if (!_mainPool) {
        LogError("Main pool is not set");
        LogError("Initialization failed!");
        AbortRegistration();
        co_return;
    }
    // The object may be destroyed while the coroutine waits; this handle tells whether members may
    // still be touched after each resume.
    engine::Handle<MPool> self(this);
    co_await engine::Tasks::NextFrame();
    if (!self || !_mainPool) co_return;
    // Handles rather than pointers, since a warmed effect may be destroyed during the frame it is
    // left active.
    std::vector<engine::Handle<engine::GameObject>> warmed;
    warmed.reserve(_fxsToPrePlay.size());
    for (const tessmark::ObjectTemplate& fx : _fxsToPrePlay)
        if (engine::Transform* instance = Spawn(fx, kOutOfSight, engine::Quaternion::Identity()))
            warmed.emplace_back(instance->GetGameObject());
    // The effects stay active across this frame change, so they live through a frame before they
    // go back.
    co_await engine::Tasks::NextFrame();
    if (!self) co_return;
    for (const auto& instance : warmed)
        if (instance) Despawn(instance.Get());
}

void MPool::AddTemplate(tessmark::ObjectTemplate objectTemplate) {
    if (!objectTemplate) {
        LogError("A template without a name or a build is not added");
        return;
    }
    for (tessmark::ObjectTemplate& existing : _templates)
        if (existing.Name == objectTemplate.Name) {
            // Replaced in place, so a pointer from FindTemplate now sees the new content. Free
            // instances are filed by name in the pools, so those built from the old template are
            // still handed out.
            existing = std::move(objectTemplate);
            return;
        }
    // Growing the list may move its elements: a pointer from FindTemplate must not be kept across
    // a call that adds a new name.
    _templates.push_back(std::move(objectTemplate));
}

const tessmark::ObjectTemplate* MPool::FindTemplate(std::string_view name) const {
    for (const tessmark::ObjectTemplate& t : _templates)
        if (t.Name == name) return &t;
    return nullptr;
}

engine::Transform* MPool::Spawn(const tessmark::ObjectTemplate& target, ObjectPool* pool) {
    if (pool == nullptr) {
        LogError("Spawn of " + target.Name + " into a pool that is not set");
        return nullptr;
    }
    return pool->Spawn(target);
}

void MPool::Despawn(engine::GameObject* target, ObjectPool* pool) {
    if (pool == nullptr) {
        LogError("Despawn into a pool that is not set");
        return;
    }
    pool->Despawn(target);
}

engine::Transform* MPool::Spawn(const tessmark::ObjectTemplate& target) { return Spawn(target, _mainPool.Get()); }

engine::Transform* MPool::Spawn(const tessmark::ObjectTemplate& target, engine::Transform* parent) {
    // The cast selects the overload that takes a pool, which logs the missing pool and returns
    // nullptr; a bare nullptr would be ambiguous between ObjectPool and Transform.
    if (!_mainPool) return Spawn(target, static_cast<ObjectPool*>(nullptr));
    return _mainPool->Spawn(target, parent);
}

engine::Transform* MPool::Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation) {
    return Spawn(target, position, rotation, nullptr);
}

engine::Transform* MPool::Spawn(const tessmark::ObjectTemplate& target, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform* parent) {
    if (!_mainPool) return Spawn(target, static_cast<ObjectPool*>(nullptr));
    return _mainPool->Spawn(target, position, rotation, parent);
}

engine::Transform* MPool::Spawn(const tessmark::ObjectTemplate& target, engine::Transform* parent,
                                engine::Vector3 localPosition, engine::Quaternion localRotation) {
    engine::Transform* instance = Spawn(target, parent);
    // Set after the pool has activated the instance, so code that runs on enable still sees the
    // template's own pose. Use the overload with a world position when the pose must be in place
    // by then.
    if (instance != nullptr) instance->SetLocalPositionAndRotation(localPosition, localRotation);
    return instance;
}

void MPool::Despawn(engine::GameObject* target) { Despawn(target, _mainPool.Get()); }

void MPool::Despawn(engine::Component* target) {
    // A null component is passed on as a null object, which the pool reports and ignores.
    Despawn(target != nullptr ? target->GetGameObject() : nullptr, _mainPool.Get());
}

} // namespace game
