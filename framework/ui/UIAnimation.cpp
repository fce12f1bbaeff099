#include "framework/ui/UIAnimation.h"

#include "engine/tasks/Tasks.h"

namespace tessmark {

engine::Task<void> UIAnimation::OnCreation() { return engine::Tasks::CompletedTask(); }

engine::Task<void> UIAnimation::Play(engine::CancellationToken ct) {
    (void)ct;
    return engine::Tasks::CompletedTask();
}

} // namespace tessmark
