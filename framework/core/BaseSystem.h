#pragma once
// The base of every system run by the entity world. When created it enters the world's catalogue
// (one system per class); when enabled it awaits Initialization (OnSystemEnable for a general system),
// then joins the active list and sets Initialized. Disabled, it ends LifetimeDisposables, leaves the
// active list and gets OnSystemDisable; it stays catalogued and Initialized stays true.
// Override OnSystemEnable (resolve managers, subscribe into LifetimeDisposables), OnSystemDisable
// and the per-frame hooks you need. The engine callbacks belong to the world and are final.
// A system disabled while its OnSystemEnable is still pending reports itself initialised when it
// completes, but does not join the active list.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/SystemAttributes.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/MBSystemWithLog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessmark {

class EcsWorld;

class BaseSystem : public MBSystemWithLog, public virtual SystemAttributeSink {
public:
    int8_t ExecutionOrder = 0;
    engine::CompositeDisposable LifetimeDisposables;
    engine::ReactiveProperty<bool> Initialized{false};

    const std::vector<std::string>& Tags() const { return _tags; }

    // Logs "Missing required system: <b>Name</b>" for each RequireAnotherSystems class not catalogued.
    void CheckForDependentSystems();

    // Adds, to the world's object, one system of every class registered for automatic creation that
    // is not catalogued yet (call once, after the first scene has loaded).
    static void RegisterAutomatically();
    using Factory = std::function<BaseSystem*(engine::GameObject*)>;
    static bool AddAutomaticRegistration(TypeKey type, Factory factory);

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnApplicationQuit() final;
    void OnDestroy() final;

    void i_OnSystemPreUpdate() { OnSystemPreUpdate(); }
    void i_OnSystemUpdate() { OnSystemUpdate(); }
    void i_OnSystemPostUpdate() { OnSystemPostUpdate(); }
    void i_OnSystemPreFixedUpdate() { OnSystemPreFixedUpdate(); }
    void i_OnSystemFixedUpdate() { OnSystemFixedUpdate(); }
    void i_OnSystemPostFixedUpdate() { OnSystemPostFixedUpdate(); }
    void i_OnSystemPreLateUpdate() { OnSystemPreLateUpdate(); }
    void i_OnSystemLateUpdate() { OnSystemLateUpdate(); }
    void i_OnSystemPostLateUpdate() { OnSystemPostLateUpdate(); }
    void i_UpdateEntitiesRegistration() { OnSystemUpdateEntitiesRegistration(); }

protected:
    BaseSystem() = default;

    // The creation and disable hooks; a derived base extends them and calls these first.
    virtual void SystemCreation();
    virtual void SystemDisable();
    virtual engine::Task<void> Initialization();

    virtual void OnSystemUpdateEntitiesRegistration() {}
    virtual engine::Task<void> OnSystemEnable() { return engine::Tasks::CompletedTask(); }
    virtual void OnSystemDisable() {}
    virtual void OnSystemPreUpdate() {}
    virtual void OnSystemUpdate() {}
    virtual void OnSystemPostUpdate() {}
    virtual void OnSystemPreFixedUpdate() {}
    virtual void OnSystemFixedUpdate() {}
    virtual void OnSystemPostFixedUpdate() {}
    virtual void OnSystemPreLateUpdate() {}
    virtual void OnSystemLateUpdate() {}
    virtual void OnSystemPostLateUpdate() {}

    // Counts enables and disables: an enable step that finds it changed was overtaken.
    uint64_t EnableSerial() const { return _enableSerial; }

private:
    friend class EcsWorld;
    engine::Task<void> EnableStep(uint64_t serial);

    std::vector<std::string> _tags;
    uint64_t _enableSerial = 0;
};

// Registers T for BaseSystem::RegisterAutomatically (there is no scan of the program's classes).
#define TESSMARK_REGISTER_SYSTEM_AUTOMATICALLY(T)                                                                      \
    static const bool tessmarkAutoRegistered##T = ::tessmark::BaseSystem::AddAutomaticRegistration(                    \
        ::tessmark::TypeKey::Of<T>(), [](::engine::GameObject* object) -> ::tessmark::BaseSystem* { return object->AddComponent<T>(); })

} // namespace tessmark
