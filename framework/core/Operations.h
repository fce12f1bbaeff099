#pragma once
// Runs operations by class. When the operations object is created, every OperationBase on that same
// object is registered under its own exact class, in component order; a class seen twice is refused
// (logged) and the components after it on that object are left out. The map is class-wide and lasts
// for the run, but an entry whose object has died counts as absent, so a reloaded scene registers again.
//   co_await Operations::Run<OnGameLaunchOperation>();
//   TaskExtension::RunParallel(Operations::Run<LaunchContinentGameplayOperation>(LaunchContinentGameplayOperationArgs{c}));
// An unregistered class logs "[Operations]: {0} operation is not registered" and completes at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/OperationBase.h"
#include "framework/core/TypeKey.h"

#include <any>
#include <cstdint>
#include <vector>

namespace tessmark {

class Operations : public engine::Component {
public:
    void Awake() override;

    template <class T>
    static engine::Task<void> Run() {
        OperationBase<>* operation = Find(TypeKey::Of<T>());
        if (operation == nullptr) return engine::Tasks::CompletedTask();
        return operation->Run();
    }

    template <class T>
    static engine::Task<void> Run(const std::any& args) {
        OperationBase<>* operation = Find(TypeKey::Of<T>());
        if (operation == nullptr) return engine::Tasks::CompletedTask();
        return operation->Run(args);
    }

private:
    struct Registry {
        std::vector<engine::Handle<OperationBase<>>> byClass; // indexed by TypeKey::Index
        uint64_t generation = 0;
    };
    static Registry& _registeredOperations();
    // The live operation of exactly that class, or nullptr with the not-registered error logged.
    static OperationBase<>* Find(TypeKey type);
};

} // namespace tessmark
