#pragma once
// The registry of managers: at most one manager per class, reached by class.
//  - Catalogue: the classes expected to register (each Manager<T> enters it when its object is created).
//  - Registration: RegisterManager<T> after the manager's ManagerInitialization; Resolve<T> answers it.
//  - Waits: ResolveAsync completes at once when the class is registered, else when a manager of
//    exactly that class registers (a derived class does not count), else after timeOut seconds of
//    REAL time with "[ManagersContainer]: Awaiting for {0} Manager timed out!" logged and nullptr.
//    The newest registration counts too, even when that manager has been disabled since. A wait
//    still pending when the container is destroyed (shutdown) ends canceled, so nothing leaks.
// Main thread only. Failures are logged, never thrown; a missing manager never fails a wait.
// Do not keep a resolved pointer across frames where the manager may die: keep a Handle.
#include "engine/core/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/ArgumentError.h"

#include <coroutine>
#include <vector>

namespace tessmark {

template <class T = void>
class Manager;

class ManagersContainer : public Singleton<ManagersContainer> {
public:
    // 30 s: how long a manager may take to appear before a wait gives up.
    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    ~ManagersContainer() override;

    template <class T>
    void RegisterManager(T* manager) {
        if (manager == nullptr || !manager->IsAlive()) {
            ArgumentError::Null("manager");
            return;
        }
        Register(TypeKey::Of<T>(), manager);
    }

    template <class T>
    void UnregisterManager(T* manager) {
        if (manager == nullptr || !manager->IsAlive()) {
            ArgumentError::Null("manager");
            return;
        }
        Unregister(TypeKey::Of<T>());
    }

    // The manager registered under exactly class T, or nullptr. One indexed lookup.
    template <class T>
    T* Resolve() const {
        const size_t index = static_cast<size_t>(TypeKey::Of<T>().Index());
        if (index >= _registeredManagers.size()) return nullptr;
        return static_cast<T*>(_registeredManagers[index].Get());
    }

    template <class T>
    engine::Task<T*> ResolveAsync(float timeOut) {
        Manager<>* manager = co_await ResolveAsync(TypeKey::Of<T>(), timeOut);
        co_return dynamic_cast<T*>(manager);
    }

    engine::Task<Manager<>*> ResolveAsync(TypeKey managerType, float timeOut);

    void AddManagerToCatalog(TypeKey managerType);
    void RemoveManagerFromCatalog(TypeKey managerType);
    bool IsCataloged(TypeKey managerType) const;
    const std::vector<TypeKey>& CatalogedManagersTypes() const { return _catalogedManagersTypes; }

    // Waits, class after class in catalogue order, until each catalogued class has registered or its
    // 30 s wait ran out. The classes are those catalogued when the wait begins.
    engine::Task<void> AllManagersRegistrationAwaiter();

private:
    struct PendingWait {
        TypeKey Type;
        std::coroutine_handle<> Handle;
        Manager<>* Result = nullptr;
        // The container went away first: the wait ends with OperationCanceledError.
        bool Canceled = false;
    };
    class RegistrationAwaiter;

    void Register(TypeKey type, Manager<>* manager);
    void Unregister(TypeKey type);
    Manager<>* Lookup(TypeKey type) const;
    void WakeWaits(Manager<>* manager);
    void RemoveWait(PendingWait* wait);

    std::vector<engine::Handle<Manager<>>> _registeredManagers; // indexed by TypeKey::Index
    engine::Handle<Manager<>> _newRegisteredManager;
    std::vector<TypeKey> _catalogedManagersTypes; // in the order the classes entered
    std::vector<PendingWait*> _pendingWaits;
};

} // namespace tessmark
