#pragma once
// An operation: one of the application's larger asynchronous steps (launching the game, switching
// modes), a behaviour on the operations object, run by class through Operations::Run<T>().
// OperationBase<> is the plain kind: override Run(). OperationBase<Args> takes an argument: override
// Run(Args); Run() runs it with a default Args, Run(std::any) with the Args inside, and any other
// argument is refused with "[Operations]: operation {0} called with incorrect arguments".
// Nothing stops a second run while one is going: each call starts one more.
#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/TypeKey.h"
#include "framework/utilities/MBWithLog.h"

#include <any>
#include <typeinfo>

namespace tessmark {

template <class T = void>
class OperationBase;

template <>
class OperationBase<void> : public MBWithLog {
public:
    virtual engine::Task<void> Run() { return engine::Tasks::CompletedTask(); }
    virtual engine::Task<void> Run(const std::any& args) {
        (void)args;
        return engine::Tasks::CompletedTask();
    }
};

template <class T>
class OperationBase : public OperationBase<void> {
public:
    engine::Task<void> Run() override { return Run(T{}); }

    engine::Task<void> Run(const std::any& args) override {
        if (const T* typed = std::any_cast<T>(&args)) return Run(*typed);
        engine::Log::Error(engine::LogCategory{"Operations"}, "operation " + TypeKey::Of(typeid(*this)).FullName() +
                           " called with incorrect arguments");
        return engine::Tasks::CompletedTask();
    }

    virtual engine::Task<void> Run(T args) {
        (void)args;
        return engine::Tasks::CompletedTask();
    }
};

} // namespace tessmark
