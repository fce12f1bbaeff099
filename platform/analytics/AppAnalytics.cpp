#include "platform/analytics/AppAnalytics.h"

#include "engine/tasks/Tasks.h"

namespace platform {

void AppAnalytics::Reset() {
    _settings = Settings{};
    _collectionEnabled = false;
}

engine::Task<DependencyStatus> AppAnalytics::CheckAndFixDependenciesAsync() {
    const DependencyStatus answer = _settings.CheckAnswer;
    co_await engine::Tasks::NextFrame();
    co_return answer;
}

} // namespace platform
