#pragma once
// An orthographic camera. It sits at its Transform's position (at negative z for a map at z = 0)
// and looks along its forward axis (+z unrotated): a smaller z is nearer and drawn on top.
// OrthographicSize is half the visible height in world units, so a resize or another aspect keeps
// the vertical extent and shows more or less to the sides.
// Points: screen in pixels (origin bottom-left, y up), viewport 0..1 over the camera's rect,
// world in units. A screen or viewport point's z is the distance in front of the camera.
// The pipeline draws every enabled camera, lowest Depth first.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera final : public Component {
public:
    float OrthographicSize = 5.0f;
    Color BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    float Depth = 0.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    // Normalized 0..1 part of the screen it draws into, from the bottom-left.
    Rect ViewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    // Layers of GameObjects it draws: bit n for layer n.
    uint32_t CullingMask = 0xFFFFFFFFu;

    // The enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    static Camera* Main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    // Pixel rect on the screen (screen coordinates) and its size.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // Orthographic: the ray starts on the near plane under the point and runs along the camera's forward.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }

    // World to camera space: x right, y up, z forward (distance in front).
    Matrix4x4 WorldToCameraMatrix() const;
    // World to device pixels (origin top-left, y down); z stays camera-space depth.
    Matrix4x4 WorldToDeviceMatrix() const;
    // The world rectangle it sees (for an unrotated camera; the bounds of the view otherwise).
    Rect VisibleWorldRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
