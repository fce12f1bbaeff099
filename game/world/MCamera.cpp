#include "game/world/MCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Screen.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/Routine.h"
#include "game/config/Curves.h"
#include "game/config/MConfig.h"
#include "game/feedback/MSound.h"
#include "game/map/CContinent.h"
#include "game/map/CPairedRoad.h"
#include "game/map/MapLayers.h"
#include "game/save/MData.h"
#include "game/world/IFocusablePopup.h"
#include "game/world/IInGamePopup.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The border drawing's scale follows the zoom up to 14, where the lines stop thinning out.
constexpr float kMaxSdfScale = 14.0f;
// 30 px of summed finger travel: below it a release is a tap, at or above it a pan.
constexpr float kTapTravelSquared = 900.0f;
// The road tap ray's length, from the camera into the map.
constexpr float kRoadRayLength = 100.0f;
constexpr float kLaunchMoveSeconds = 3.5f;
constexpr float kSelectionMoveSeconds = 1.0f;
constexpr float kBorderFadeSeconds = 1.0f;
constexpr float kPopupMoveSeconds = 0.5f;

// Every layer a map collider can sit on; a road-click mask without one of them could never hit.
constexpr uint32_t kMapColliderLayers = MapLayerBit(MapLayers::Water) | MapLayerBit(MapLayers::Cities) |
                                        MapLayerBit(MapLayers::ClosedAreas) | MapLayerBit(MapLayers::RoadClicks) |
                                        MapLayerBit(MapLayers::MapButtons) | MapLayerBit(MapLayers::InputCatcher);

float EaseInOut(float t) {
    const AnimationCurve* curve = Curves::EaseInOut();
    return curve != nullptr ? curve->Evaluate(t) : t;
}

} // namespace

void MCamera::SetUp(const SceneValues& values) {
    _mainCamera = values.MainCamera;
    _inputCatcher = values.InputCatcher;
    UiCamera = values.UiCamera;
    _minMaxContinentSelectZoomSize = values.MinMaxContinentSelectZoomSize;
    _continentSelectCameraBoundsRect = values.ContinentSelectCameraBoundsRect;
    _borderSdfMaterial = values.BorderSdfMaterial;
}

engine::Transform* MCamera::CamTrans() {
    if (!_camT && _mainCamera) _camT = _mainCamera->GetTransform();
    return _camT.Get();
}

float MCamera::Aspect() const { return _mainCamera ? _mainCamera->Aspect() : 1.0f; }

engine::Task<void> MCamera::ManagerInitialization() {
    if (!_mainCamera) {
        engine::Log::Error("[CameraManager]: Main camera is not assigned");
        AbortRegistration();
        co_return;
    }
    _minMaxZoomSize = _minMaxContinentSelectZoomSize;
    _cameraBoundsRect = _continentSelectCameraBoundsRect;
    if (_borderSdfMaterial) _borderSdfMaterial->SetFloat(FADE_OUT_FACTOR, 0.0f);

    engine::Handle<MCamera> self(this);
    MSound* sound = co_await tessmark::Managers::ResolveAsync<MSound>();
    tessmark::UIManager* uiManager = co_await tessmark::Managers::ResolveAsync<tessmark::UIManager>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    _mSound = sound;
    _uiManager = uiManager;
    _roadClickColliderLM = MapLayers::RoadClicksMask;
    if (config != nullptr && config->Core() != nullptr) {
        const uint32_t mask = static_cast<uint32_t>(config->Core()->RoadClicksLM);
        if ((mask & kMapColliderLayers) == 0)
            LogError("CoreConfig.json: RoadClicksLM " + std::to_string(mask) +
                     " matches no map collider; the road click layer is used instead");
        else
            _roadClickColliderLM = mask;
    }

    if (data != nullptr)
        data->CurrentColorSchemeId
            .Subscribe([this, config](const int& id) {
                if (config == nullptr || config->Skins() == nullptr || !_mainCamera) return;
                const ColorSet* set = FindConfigEntry(config->Skins()->ColorSchemes, static_cast<ColorSchemeId>(id));
                if (set != nullptr) _mainCamera->BackgroundColor = set->WaterColor.ToColor();
            })
            .AddTo(LifetimeDisposables);

    _touchPosDelta = {};
    if (_inputCatcher) {
        _inputCatcher->SetTrigger(engine::PointerEventKind::Drag, [this](engine::PointerEventData& eventData) {
            _touchPosDelta = _touchPosDelta + eventData.Delta;
            HandlePanGesture(eventData);
        });
        _inputCatcher->SetTrigger(engine::PointerEventKind::PointerDown,
                                  [this](engine::PointerEventData&) { _touchPosDelta = {}; });
        _inputCatcher->SetTrigger(engine::PointerEventKind::PointerUp,
                                  [this](engine::PointerEventData& eventData) { TapStep(eventData); });
    }

    _cameraOrthoSize.SetValue(_mainCamera->OrthographicSize);
    _cameraOrthoSize.Subscribe([this](const float& zoom) { ApplyZoom(zoom); }).AddTo(LifetimeDisposables);
    engine::Observable<int64_t>::EveryUpdate().Subscribe([this](const int64_t&) { PinchStep(); }).AddTo(LifetimeDisposables);
}

void MCamera::ApplyZoom(float zoom) {
    if (_mainCamera) _mainCamera->OrthographicSize = zoom;
    if (_borderSdfMaterial) _borderSdfMaterial->SetFloat(SDF_SCALE, std::clamp(zoom, 0.0f, kMaxSdfScale));
    const float min = _minMaxZoomSize.x;
    const float max = _minMaxZoomSize.y;
    const float f = min == max ? 0.0f : engine::Mathf::Clamp01((zoom - min) / (max - min));
    if (_mSound) _mSound->SetAmbienceVolume(1.0f - f);
}

void MCamera::PinchStep() {
    if (_isInSelection) return;
    float distance = 0.0f;
    if (engine::Input::TouchCount() >= 2 && !CameraIsControlled) {
        const engine::Vector2 a = engine::Input::Touches()[0].Position;
        const engine::Vector2 b = engine::Input::Touches()[1].Position;
        distance = (a - b).Magnitude();
        if (_lastFingerDistance > 0.0f) HandleZoomGesture(distance / _lastFingerDistance);
    }
    _lastFingerDistance = distance;
    CalculateCullingBounds();
}

void MCamera::HandleZoomGesture(float deltaScale) {
    if (CameraIsControlled || _isInSelection) return;
    HideAllInGamePopups();
    const float zoom = _cameraOrthoSize.Value() - (deltaScale - 1.0f) * ZoomSpeed;
    _cameraOrthoSize.SetValue(std::clamp(zoom, _minMaxZoomSize.x, _minMaxZoomSize.y));
    if (engine::Transform* cam = CamTrans()) cam->SetLocalPosition(ClampPositionInBounds(cam->GetLocalPosition()));
}

void MCamera::HandlePanGesture(engine::PointerEventData& eventData) {
    if (_isInSelection || CameraIsControlled) return;
    HideAllInGamePopups();
    engine::Transform* cam = CamTrans();
    if (cam == nullptr || engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0) return;
    const float fx = eventData.Delta.x / static_cast<float>(engine::Screen::Width());
    const float fy = eventData.Delta.y / static_cast<float>(engine::Screen::Height());
    const float zoom = _cameraOrthoSize.Value();
    const engine::Vector3 moved = cam->GetLocalPosition() + engine::Vector3{fx * Aspect() * PanSpeed * zoom, fy * PanSpeed * zoom, 0.0f};
    cam->SetLocalPosition(ClampPositionInBounds(moved));
}

engine::Vector3 MCamera::ClampPositionInBounds(engine::Vector3 p) const {
    const float h = _cameraOrthoSize.Value();
    const float w = h * Aspect();
    const engine::Rect& b = _cameraBoundsRect;
    if (p.x + w > b.XMax())
        p.x = b.XMax() - w;
    else if (p.x - w < b.XMin())
        p.x = b.XMin() + w;
    if (p.y + h > b.YMax())
        p.y = b.YMax() - h;
    else if (p.y - h < b.YMin())
        p.y = b.YMin() + h;
    return p;
}

void MCamera::CalculateCullingBounds() {
    engine::Transform* cam = CamTrans();
    if (cam == nullptr) return;
    const engine::Vector3 p = cam->GetPosition();
    const float zoom = _cameraOrthoSize.Value();
    const float w = zoom * Aspect() * (1.0f + CullingBoundsWidthExtension);
    const float h = zoom * (1.0f + CullingBoundsHeightExtension);
    CamMinCullingBound = {p.x - w, p.y - h};
    CamMaxCullingBound = {p.x + w, p.y + h};
}

void MCamera::TapStep(engine::PointerEventData& eventData) {
    HideAllInGamePopups();
    if (_touchPosDelta.SqrMagnitude() < kTapTravelSquared) HandleOnRoadClick(eventData);
}

void MCamera::HandleTapGesture(engine::PointerEventData&) { HideAllInGamePopups(); }

void MCamera::HandleOnRoadClick(const engine::PointerEventData& eventData) {
    if (!_mainCamera) return;
    const engine::Ray ray = _mainCamera->ScreenPointToRay(eventData.Position);
    const engine::RaycastHit hit = engine::Physics::Raycast(ray, kRoadRayLength, _roadClickColliderLM);
    if (!hit) return;
    // The road's tap collider sits on a child of the road object; a hit on anything else that
    // shares the layer has no road above it and is ignored.
    engine::Transform* parent = hit.Collider->GetTransform()->GetParent();
    if (parent == nullptr) return;
    if (auto* road = parent->GetGameObject()->GetComponent<CPairedRoad>()) road->OnClicked.Execute();
}

void MCamera::HideAllInGamePopups() {
    if (_uiManager) _uiManager->HideAllPanelsOfType<IInGamePopup>();
}

void MCamera::SetCameraParamsAndZoomToContinent(const CContinent& continent, engine::Vector2 targetPos) {
    const engine::Vector2 limits = continent.MinMaxZoomSize;
    const engine::Rect bounds = continent.CameraBoundsRect;
    MoveAndZoomSmoothlyTo(targetPos, continent.DefaultZoom, kLaunchMoveSeconds, false, [this, limits, bounds] {
        _minMaxZoomSize = limits;
        _cameraBoundsRect = bounds;
    });
    SetMaterialsToSelection(false);
}

void MCamera::SnapCameraToContinent(const CContinent& continent) {
    engine::Vector2 target;
    if (engine::Transform* centre = continent.SelectionCentrePosition.Get()) {
        const engine::Vector3 p = centre->GetPosition();
        target = {p.x, p.y};
    }
    MoveAndZoomSmoothlyTo(target, continent.SelectionZoom, kSelectionMoveSeconds, false);
}

void MCamera::SetMaterialsToSelection(bool selection) {
    _isInSelection = selection;
    std::shared_ptr<engine::Material> material = _borderSdfMaterial;
    auto set = [material, selection](float t) {
        if (material) material->SetFloat(FADE_OUT_FACTOR, selection ? EaseInOut(t) : 1.0f - EaseInOut(t));
    };
    auto done = [material, selection] {
        if (material) material->SetFloat(FADE_OUT_FACTOR, selection ? 1.0f : 0.0f);
    };
    _camMoveDisposable.Add(tessmark::CorCol::LerpValue01(kBorderFadeSeconds, set, done).StartOn(this));
}

void MCamera::MoveSmoothlyToInGamePopup(const IFocusablePopup& popup, engine::Vector3 target) {
    engine::Transform* cam = CamTrans();
    engine::RectTransform* pivot = popup.PivotParent();
    engine::RectTransform* sizeRect = popup.SizeRect();
    engine::RectTransform* limit = popup.LimitZone();
    if (cam == nullptr || pivot == nullptr || sizeRect == nullptr || limit == nullptr) return;
    engine::RectTransform* area = pivot->GetParentRect();
    if (area == nullptr) return;
    const engine::Rect reference = area->GetRect();
    if (reference.width <= 0.0f || reference.height <= 0.0f) return;

    const float z = _cameraOrthoSize.Value();
    const float hw = z * Aspect();
    // A canvas length as a viewport fraction, then as the world distance that fraction spans.
    auto worldX = [&](float length) { return length / reference.width * 2.0f * hw; };
    auto worldY = [&](float length) { return length / reference.height * 2.0f * z; };
    const engine::Rect size = sizeRect->GetRect();
    const float pw = worldX(size.width);
    const float ph = worldY(size.height);
    const float right = worldX(-limit->GetOffsetMax().x);
    const float top = worldY(-limit->GetOffsetMax().y);
    const float left = worldX(limit->GetOffsetMin().x);
    const float bottom = worldY(limit->GetOffsetMin().y);

    const engine::Vector3 p = cam->GetPosition();
    float x = p.x;
    if (target.x + pw / 2.0f > p.x + hw - right)
        x = target.x - hw + pw / 2.0f + right;
    else if (target.x - pw / 2.0f < p.x - hw + left)
        x = target.x + hw - pw / 2.0f - left;
    float y = p.y;
    if (target.y + ph > p.y + z - top)
        y = target.y - z + ph + top;
    else if (target.y < p.y - z + bottom)
        y = target.y + z - bottom;
    MoveSmoothlyTo({x, y}, kPopupMoveSeconds, true);
}

void MCamera::MoveSmoothlyTo(engine::Vector2 targetPos, float duration, bool clamp) {
    if (CameraIsControlled) return;
    Motion motion;
    motion.Move = true;
    motion.Target = {targetPos.x, targetPos.y, 0.0f};
    motion.ClampMove = clamp;
    motion.Duration = duration;
    StartMotion(std::move(motion));
}

void MCamera::MoveAndZoomSmoothlyTo(engine::Vector2 targetPos, float targetZoom, float duration, bool clamp,
                                    std::function<void()> onComplete) {
    // The move part is never clamped; clamp only makes each zoom step re-clamp the position.
    Motion motion;
    motion.Move = true;
    motion.Target = {targetPos.x, targetPos.y, 0.0f};
    motion.Zoom = true;
    motion.TargetZoom = targetZoom;
    motion.ClampZoom = clamp;
    motion.Duration = duration;
    motion.OnComplete = std::move(onComplete);
    StartMotion(std::move(motion));
}

void MCamera::ZoomSmoothlyTo(float targetZoom, float duration, bool clamp) {
    Motion motion;
    motion.Zoom = true;
    motion.TargetZoom = targetZoom;
    motion.ClampZoom = clamp;
    motion.Duration = duration;
    StartMotion(std::move(motion));
}

void MCamera::StartMotion(Motion motion) {
    _camMoveDisposable.Clear();
    tessmark::Routine routine([this, motion](engine::CancellationToken token) { return RunMotion(motion, std::move(token)); });
    _camMoveDisposable.Add(routine.StartOn(this));
}

engine::Task<void> MCamera::RunMotion(Motion motion, engine::CancellationToken token) {
    engine::Transform* cam = CamTrans();
    if (cam == nullptr) co_return;
    const engine::Vector3 start = cam->GetPosition();
    const engine::Vector3 from{start.x, start.y, CAMERA_Z};
    const engine::Vector3 target{motion.Target.x, motion.Target.y, CAMERA_Z};
    const float startZoom = _cameraOrthoSize.Value();
    float t = 0.0f;
    while (t < 1.0f) {
        t += motion.Duration > 0.0f ? engine::Time::DeltaTime() / motion.Duration : 1.0f;
        const float e = engine::Mathf::Clamp01(EaseInOut(t));
        if (motion.Move) {
            engine::Vector3 position = from + (target - from) * e;
            if (motion.ClampMove) position = ClampPositionInBounds(position);
            cam->SetPosition(position);
        }
        if (motion.Zoom) {
            _cameraOrthoSize.SetValue(startZoom + (motion.TargetZoom - startZoom) * e);
            if (motion.ClampZoom) cam->SetPosition(ClampPositionInBounds(cam->GetPosition()));
        }
        CameraIsControlled = true;
        co_await engine::Tasks::NextFrame(token);
    }
    if (motion.Move) cam->SetPosition(motion.ClampMove ? ClampPositionInBounds(target) : target);
    // The last zoom step lands on the target exactly and leaves the position where it is.
    if (motion.Zoom) _cameraOrthoSize.SetValue(motion.TargetZoom);
    CameraIsControlled = false;
    if (motion.OnComplete) motion.OnComplete();
}

} // namespace game
