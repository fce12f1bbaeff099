#include "framework/core/ManagersContainer.h"

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledError.h"
#include "framework/core/Manager.h"

#include <algorithm>

namespace tessmark {
namespace {
constexpr engine::LogCategory kLog{"ManagersContainer"};
} // namespace


// Suspends until a manager of exactly the awaited class registers, or until the token (the time-out)
// is canceled. It lives in the waiting coroutine's frame; the container only points at its entry.
class ManagersContainer::RegistrationAwaiter {
public:
    RegistrationAwaiter(ManagersContainer* container, TypeKey type, engine::CancellationToken token)
        : _container(container), _token(std::move(token)) {
        _wait.Type = type;
    }
    RegistrationAwaiter(const RegistrationAwaiter&) = delete;
    RegistrationAwaiter& operator=(const RegistrationAwaiter&) = delete;
    ~RegistrationAwaiter() {
        // A frame destroyed while waiting must not stay on the container's list.
        if (_wait.Handle && _container) _container->RemoveWait(&_wait);
    }

    bool await_ready() const { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle) {
        _wait.Handle = handle;
        _container->_pendingWaits.push_back(&_wait);
        _registration = _token.Register([this] { OnTimeOut(); });
    }
    Manager<>* await_resume() const {
        if (_wait.Canceled) throw engine::OperationCanceledError();
        return _wait.Result;
    }

private:
    void OnTimeOut() {
        if (!_wait.Handle) return;
        if (_container) _container->RemoveWait(&_wait);
        std::coroutine_handle<> handle = std::exchange(_wait.Handle, nullptr);
        handle.resume();
    }

    engine::Handle<ManagersContainer> _container;
    engine::CancellationToken _token;
    engine::CancellationRegistration _registration;
    PendingWait _wait;
};

ManagersContainer::~ManagersContainer() {
    // Waits still pending (a start that failed, a quit before every manager registered) end
    // canceled now: the coroutines awaiting them unwind and free their frames, where a time-out
    // that never comes once the loop has stopped would leave them suspended for good.
    std::vector<PendingWait*> pending = std::move(_pendingWaits);
    _pendingWaits.clear();
    for (PendingWait* wait : pending) {
        wait->Canceled = true;
        if (std::coroutine_handle<> handle = std::exchange(wait->Handle, nullptr)) handle.resume();
    }
}

Manager<>* ManagersContainer::Lookup(TypeKey type) const {
    const size_t index = static_cast<size_t>(type.Index());
    return index < _registeredManagers.size() ? _registeredManagers[index].Get() : nullptr;
}

void ManagersContainer::Register(TypeKey type, Manager<>* manager) {
    if (Lookup(type) != nullptr) {
        engine::Log::Error(kLog, "Couldn't register manager " + type.FullName() + " -> " +
                           manager->GetGameObject()->GetName() + "! " +
                           "Another instance of this manager is already registered.");
        return;
    }
    const size_t index = static_cast<size_t>(type.Index());
    if (index >= _registeredManagers.size()) _registeredManagers.resize(index + 1);
    _registeredManagers[index] = manager;
    _newRegisteredManager = manager;
    WakeWaits(manager);
}

void ManagersContainer::Unregister(TypeKey type) {
    const size_t index = static_cast<size_t>(type.Index());
    if (index < _registeredManagers.size()) _registeredManagers[index].Reset();
}

void ManagersContainer::WakeWaits(Manager<>* manager) {
    if (_pendingWaits.empty()) return;
    const TypeKey exactType = TypeKey::Of(typeid(*manager));
    // Take the matching waits off the list first: a resumed wait may register or wait again.
    std::vector<PendingWait*> woken;
    std::erase_if(_pendingWaits, [&](PendingWait* wait) {
        if (!(wait->Type == exactType)) return false;
        woken.push_back(wait);
        return true;
    });
    for (PendingWait* wait : woken) {
        wait->Result = manager;
        std::coroutine_handle<> handle = std::exchange(wait->Handle, nullptr);
        handle.resume();
    }
}

void ManagersContainer::RemoveWait(PendingWait* wait) { std::erase(_pendingWaits, wait); }

engine::Task<Manager<>*> ManagersContainer::ResolveAsync(TypeKey managerType, float timeOut) {
    if (Manager<>* registered = Lookup(managerType)) co_return registered;
    // The newest registration counts as the first value of the wait, even when disabled since.
    if (Manager<>* newest = _newRegisteredManager.Get(); newest != nullptr && TypeKey::Of(typeid(*newest)) == managerType)
        co_return newest;

    Manager<>* found = nullptr;
    {
        engine::CancellationTokenSource timeOutSource;
        timeOutSource.CancelAfter(timeOut);
        found = co_await RegistrationAwaiter(this, managerType, timeOutSource.Token());
    }
    // Nothing of the container is touched from here on: it may be gone by now.
    if (found == nullptr) engine::Log::Error(kLog, "Awaiting for " + managerType.FullName() + " Manager timed out!");
    co_return found;
}

void ManagersContainer::AddManagerToCatalog(TypeKey managerType) {
    if (IsCataloged(managerType)) {
        engine::Log::Error(kLog, "Couldn't add " + managerType.FullName() + " manager to catalog " +
                           "Another instance of this manager is already added.");
        return;
    }
    _catalogedManagersTypes.push_back(managerType);
}

void ManagersContainer::RemoveManagerFromCatalog(TypeKey managerType) { std::erase(_catalogedManagersTypes, managerType); }

bool ManagersContainer::IsCataloged(TypeKey managerType) const {
    return std::find(_catalogedManagersTypes.begin(), _catalogedManagersTypes.end(), managerType) !=
           _catalogedManagersTypes.end();
}

engine::Task<void> ManagersContainer::AllManagersRegistrationAwaiter() {
    // A snapshot: classes catalogued meanwhile are not waited for, and every class catalogued now is.
    const std::vector<TypeKey> classes = _catalogedManagersTypes;
    engine::Handle<ManagersContainer> self(this);
    for (const TypeKey& type : classes) {
        if (!self) co_return;
        (void)co_await self->ResolveAsync(type, DEFAULT_TIMEOUT);
    }
}

} // namespace tessmark
