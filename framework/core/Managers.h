#pragma once
// The way code reaches managers: Managers::Resolve<T>() now (nullptr when not registered), or
// co_await Managers::ResolveAsync<T>() to wait up to 30 s of real time (nullptr and a logged error
// after that). The start-up awaits AllManagersRegistration(). No state of its own.
//   MConfig* config = co_await Managers::ResolveAsync<MConfig>();
//   if (config == nullptr) { AbortRegistration(); co_return; }
#include "engine/tasks/Tasks.h"
#include "framework/core/Manager.h"
#include "framework/core/ManagersContainer.h"

namespace tessmark {

class Managers {
public:
    template <class T>
    static T* Resolve() {
        ManagersContainer* container = ManagersContainer::Instance();
        return container != nullptr ? container->Resolve<T>() : nullptr;
    }

    template <class T>
    static engine::Task<T*> ResolveAsync() {
        ManagersContainer* container = ManagersContainer::Instance();
        if (container == nullptr) return engine::Tasks::FromResult<T*>(nullptr);
        return container->ResolveAsync<T>(ManagersContainer::DEFAULT_TIMEOUT);
    }

    static engine::Task<void> AllManagersRegistration() {
        ManagersContainer* container = ManagersContainer::Instance();
        if (container == nullptr) return engine::Tasks::CompletedTask();
        return container->AllManagersRegistrationAwaiter();
    }
};

} // namespace tessmark
