#pragma once
// Starting a task without waiting for it. RunParallel takes a running task and lets it finish on its
// own (Task::Forget); the caller never sees its result or failure. A failure is logged by the engine
// as an unhandled error on the main thread. A cancellation is not an error (owner-tied tasks end
// canceled whenever their object dies) and stays silent, as everywhere in the engine.
#include "engine/tasks/Task.h"

#include <utility>

namespace tessmark {

class TaskExtension {
public:
    template <class T>
    static void RunParallel(engine::Task<T>&& source) {
        source.Forget();
    }
};

} // namespace tessmark
