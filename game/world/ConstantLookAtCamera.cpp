/*
 * Turns the object with the camera through a late-update subscription that starts once the camera
 * manager is resolved. OnEnable and OnDisable both advance _enableSerial, which lets FollowCamera
 * recognise that its wait is outdated.
 */
#include "game/world/ConstantLookAtCamera.h"

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "game/world/MCamera.h"

namespace game {

void ConstantLookAtCamera::OnEnable() { FollowCamera(++_enableSerial).Forget(); }

void ConstantLookAtCamera::OnDisable() {
    // Outdates a wait still pending; clearing the disposables alone would not stop it from
    // subscribing later.
    ++_enableSerial;
    LifetimeDisposables.Clear();
}

engine::Task<void> ConstantLookAtCamera::FollowCamera(uint64_t serial) {
    engine::Handle<ConstantLookAtCamera> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    // After disable and re-enable during one wait, serial 1 no longer matches 3, so only the newer
    // call subscribes.
    if (!self || camera == nullptr || serial != _enableSerial || !IsActiveAndEnabled()) co_return;
    engine::Handle<MCamera> manager(camera);
    engine::Observable<int64_t>::EveryLateUpdate()
        .Subscribe([this, manager] { FaceCamera(manager.Get()); })
        .AddTo(LifetimeDisposables);
}

void ConstantLookAtCamera::FaceCamera(MCamera* manager) {
    engine::Camera* camera = manager != nullptr ? manager->MainCamera() : nullptr;
    if (camera == nullptr) return;
    const engine::Vector3 forward = camera->GetTransform()->Forward();
    GetTransform()->SetRotation(engine::Quaternion::LookRotation(forward, engine::Vector3::Up()));
}

} // namespace game
