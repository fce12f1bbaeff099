#pragma once
// Starting a task without waiting for it. RunParallel takes a running task and lets it finish on its
// own; the caller never sees its result or failure. A failure is logged as an unhandled error on the
// main thread. A cancellation is not an error (owner-tied tasks end canceled whenever their object
// dies) and stays silent, as everywhere in the engine.
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <utility>

namespace tessmark {

class TaskExtension {
public:
    template <class T>
    static void RunParallel(engine::Task<T>&& source) {
        if (!source.IsValid()) return;
        Detached(std::move(source)).Forget();
    }

private:
    template <class T>
    static engine::Task<void> Detached(engine::Task<T> source) {
        try {
            co_await source;
        } catch (const engine::OperationCanceledError&) {
        } catch (...) {
            ReportUnhandled(std::current_exception());
        }
    }
    static void ReportUnhandled(const std::exception_ptr& error);
};

} // namespace tessmark
