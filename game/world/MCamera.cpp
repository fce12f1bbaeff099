/*
 * Finishes start-up at once, and gives up registration with logged errors when no camera was set.
 */
#include "game/world/MCamera.h"

namespace game {

engine::Task<void> MCamera::ManagerInitialization() {
    if (!_mainCamera) {
        LogError("MainCamera is not stated");
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    return engine::Tasks::CompletedTask();
}

} // namespace game
