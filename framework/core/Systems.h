#pragma once
// The start-up's wait for the systems: completes once every catalogued system has initialised, one
// after another, with no time limit (an empty catalogue is looked at again one frame later).
#include "engine/tasks/Tasks.h"
#include "framework/core/EcsWorld.h"

namespace tessmark {

class Systems {
public:
    static engine::Task<void> AllSystemsInitialization() {
        EcsWorld* world = EcsWorld::Instance();
        if (world == nullptr) return engine::Tasks::CompletedTask();
        return world->AllSystemsInitializationAwaiter();
    }
};

} // namespace tessmark
