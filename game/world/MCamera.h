#pragma once
// The manager of the map's orthographic camera: one-finger pan and two-finger pinch within the zoom
// limits and bounds in force, taps on roads (a ray into the map), the smooth moves and zooms of the
// launch, the selection and the map popups, and the culling rectangle of the instanced drawing.
// Whenever the zoom changes it drives the border material ("_SdfScale") and the ambience volume;
// the border fade ("_FadeOutFactor") follows the selection look.
// The smooth moves, zooms and the border fade share one motion group: a new move or zoom cancels
// whatever runs in it, so start a move before a fade that should run beside it.
// The scene hands in the camera and its input catcher before the object is enabled (SetUp); without
// a camera the manager never registers. Pan and pinch stay off in the selection and while a motion
// runs; the pointer-up step (hide popups, road tap) always runs.
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tasks/CancellationToken.h"
#include "framework/core/Manager.h"
#include "framework/ui/Triggerable.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class PointerEventData;
class Transform;
} // namespace engine

namespace tessmark {
class UIManager;
}

namespace game {

class CContinent;
class IFocusablePopup;
class MSound;

class MCamera : public tessmark::Manager<MCamera> {
public:
    // What the scene sets on the camera object.
    struct SceneValues {
        engine::Camera* MainCamera = nullptr;
        tessmark::Triggerable* InputCatcher = nullptr;
        engine::Camera* UiCamera = nullptr;
        // Limits and bounds in force from start-up until the first launch completes.
        engine::Vector2 MinMaxContinentSelectZoomSize{5.0f, 60.0f};
        engine::Rect ContinentSelectCameraBoundsRect{-100.0f, -100.0f, 200.0f, 200.0f};
        std::shared_ptr<engine::Material> BorderSdfMaterial;
    };

    static constexpr const char* SDF_SCALE = "_SdfScale";
    static constexpr const char* FADE_OUT_FACTOR = "_FadeOutFactor";
    // The camera sits this far in front of the map after every smooth move.
    static constexpr float CAMERA_Z = -20.0f;

    void SetUp(const SceneValues& values);
    void SetUp(engine::Camera* mainCamera) {
        SceneValues values;
        values.MainCamera = mainCamera;
        SetUp(values);
    }

    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    tessmark::Triggerable* InputCatcher() const { return _inputCatcher.Get(); }
    engine::ReactiveProperty<float>& CurrentZoom() { return _cameraOrthoSize; }
    engine::Transform* CamTrans();
    const std::shared_ptr<engine::Material>& BorderSdfMaterial() const { return _borderSdfMaterial; }
    engine::Vector2 MinMaxZoomSize() const { return _minMaxZoomSize; }
    engine::Rect CameraBoundsRect() const { return _cameraBoundsRect; }
    bool IsInSelection() const { return _isInSelection; }

    bool CameraIsControlled = false;
    engine::Handle<engine::Camera> UiCamera;
    engine::Vector2 CamMinCullingBound;
    engine::Vector2 CamMaxCullingBound;
    float PanSpeed = 1.0f;
    float ZoomSpeed = 1.0f;
    float CullingBoundsWidthExtension = 0.3f;
    float CullingBoundsHeightExtension = 0.1f;

    void SetCameraParamsAndZoomToContinent(const CContinent& continent, engine::Vector2 targetPos);
    void SnapCameraToContinent(const CContinent& continent);
    void SetMaterialsToSelection(bool selection);
    void MoveSmoothlyToInGamePopup(const IFocusablePopup& popup, engine::Vector3 targetPos);
    void MoveSmoothlyTo(engine::Vector2 targetPos, float duration, bool clamp);
    void MoveAndZoomSmoothlyTo(engine::Vector2 targetPos, float targetZoom, float duration, bool clamp,
                               std::function<void()> onComplete = {});
    void ZoomSmoothlyTo(float targetZoom, float duration, bool clamp);

    void HandleTapGesture(engine::PointerEventData& eventData);
    void HandlePanGesture(engine::PointerEventData& eventData);
    void HandleZoomGesture(float deltaScale);
    void HandleOnRoadClick(const engine::PointerEventData& eventData);
    engine::Vector3 ClampPositionInBounds(engine::Vector3 position) const;
    void CalculateCullingBounds();
    void HideAllInGamePopups();

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    float Aspect() const;
    void ApplyZoom(float zoom);
    void PinchStep();
    void TapStep(engine::PointerEventData& eventData);
    // One routine in the motion group: the move part, the zoom part, or both together.
    struct Motion {
        bool Move = false;
        engine::Vector3 Target;
        bool ClampMove = false;
        bool Zoom = false;
        float TargetZoom = 0.0f;
        bool ClampZoom = false;
        float Duration = 1.0f;
        std::function<void()> OnComplete;
    };
    void StartMotion(Motion motion);
    engine::Task<void> RunMotion(Motion motion, engine::CancellationToken token);

    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<tessmark::Triggerable> _inputCatcher;
    engine::Vector2 _minMaxContinentSelectZoomSize{5.0f, 60.0f};
    engine::Rect _continentSelectCameraBoundsRect{-100.0f, -100.0f, 200.0f, 200.0f};
    std::shared_ptr<engine::Material> _borderSdfMaterial;
    engine::ReactiveProperty<float> _cameraOrthoSize{5.0f};
    engine::Handle<engine::Transform> _camT;
    engine::CompositeDisposable _camMoveDisposable;
    float _lastFingerDistance = 0.0f;
    engine::Vector2 _minMaxZoomSize{5.0f, 60.0f};
    engine::Rect _cameraBoundsRect{-100.0f, -100.0f, 200.0f, 200.0f};
    bool _isInSelection = false;
    uint32_t _roadClickColliderLM = 0;
    engine::Vector2 _touchPosDelta;
    engine::Handle<tessmark::UIManager> _uiManager;
    engine::Handle<MSound> _mSound;
};

} // namespace game
