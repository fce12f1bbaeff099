#pragma once
// The manager of the map's orthographic camera. It holds the camera and hands it out (MainCamera);
// it does not pan, zoom or move the camera.
// The scene sets the camera before the object is enabled; without one the manager never registers.
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "framework/core/Manager.h"

namespace game {

class MCamera : public tessmark::Manager<MCamera> {
public:
    void SetUp(engine::Camera* mainCamera) { _mainCamera = mainCamera; }
    engine::Camera* MainCamera() const { return _mainCamera.Get(); }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    engine::Handle<engine::Camera> _mainCamera;
};

} // namespace game
