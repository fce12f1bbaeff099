#pragma once
// Keeps its object facing the screen: late in every frame, after the camera has moved, the object
// takes the map camera's viewing direction, with the world's up as up (labels and icons on the map).
// Each enable waits for MCamera (at most the registry's 30 s); an object disabled meanwhile, or a
// wait that ended without a camera manager, stays as it is until it is enabled again.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

#include <cstdint>

namespace game {

class MCamera;

class ConstantLookAtCamera : public tessmark::MBWithLog {
public:
    engine::CompositeDisposable LifetimeDisposables;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> FollowCamera(uint64_t serial);
    void FaceCamera(MCamera* manager);

    // Counts enables, so only the wait of the latest one subscribes.
    uint64_t _enableSerial = 0;
};

} // namespace game
