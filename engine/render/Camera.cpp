/*
 * Keeps the list of enabled cameras and converts points between world, viewport, screen and device
 * space. OnEnable and OnDisable maintain the list, and Main picks from it. World and screen points
 * convert by way of viewport space, with PixelRect giving the pixels and OrthographicSize the
 * world extent. Nothing is cached: a call reads the Transform, the screen size and the public
 * fields again, so a change shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

// With several tagged cameras, the one enabled first wins.
Camera* Camera::Main() {
    for (Camera* camera : Cameras())
        if (camera->GetGameObject()->Tag == "MainCamera") return camera;
    return Cameras().empty() ? nullptr : Cameras().front();
}

// The live list, not a copy: enabling or disabling a camera while looping over it can invalidate
// the iterators.
const std::vector<Camera*>& Camera::AllCameras() { return Cameras(); }

void Camera::OnEnable() {
    Cameras().push_back(this);
    RenderPipeline::EnsureHooked();
}

void Camera::OnDisable() {
    auto& cameras = Cameras();
    // Erasing keeps the others in enabling order, which Main relies on for its fallback.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Rect Camera::PixelRect() const {
    auto w = static_cast<float>(Screen::Width());
    auto h = static_cast<float>(Screen::Height());
    return {ViewportRect.x * w, ViewportRect.y * h, ViewportRect.width * w, ViewportRect.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

namespace {
// A zero or negative size would divide by zero; a tiny one keeps the maths finite.
float SafeSize(float size) { return size > 1e-6f ? size : 1e-6f; }
} // namespace

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    // Scale is fixed at one, so a scaled Transform does not zoom the view.
    return Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::One()).Inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = WorldToCameraMatrix().MultiplyPoint3x4(world);
    float size = SafeSize(OrthographicSize);
    // With size 5, a point 2.5 units above the centre gives 2.5 / 5 * 0.5 + 0.5 = 0.75.
    return {c.x / (size * Aspect()) * 0.5f + 0.5f, c.y / size * 0.5f + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float size = SafeSize(OrthographicSize);
    Vector3 c{(viewport.x - 0.5f) * 2.0f * size * Aspect(), (viewport.y - 0.5f) * 2.0f * size, viewport.z};
    const Transform* t = GetTransform();
    return Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::One()).MultiplyPoint3x4(c);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The z passed in is ignored; the near plane distance takes its place.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, NearClipPlane});
    return {origin, GetTransform()->Forward().Normalized()};
}

Matrix4x4 Camera::WorldToDeviceMatrix() const {
    Rect r = PixelRect();
    // Pixels per world unit: a rect 1080 pixels high with size 5 gives 1080 / 10 = 108.
    float scale = r.height / (2.0f * SafeSize(OrthographicSize));
    Matrix4x4 toDevice;
    toDevice.Set(0, 0, scale);
    toDevice.Set(1, 1, -scale);
    toDevice.Set(0, 3, r.x + r.width * 0.5f);
    // Device y runs down, so the rect's centre is measured from the top and the y scale is
    // negative.
    toDevice.Set(1, 3, static_cast<float>(Screen::Height()) - (r.y + r.height * 0.5f));
    return toDevice * WorldToCameraMatrix();
}

Rect Camera::VisibleWorldRect() const {
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    // A rotated camera can have its extremes at any corner, so all four are measured.
    const Vector3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (const Vector3& corner : corners) {
        Vector3 w = ViewportToWorldPoint(corner);
        min = {std::min(min.x, w.x), std::min(min.y, w.y)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y)};
    }
    return Rect::MinMax(min, max);
}

} // namespace engine
