#pragma once
// What a renderer needs to draw itself for one camera: the camera, the world-to-device matrix and
// the world rectangle in view (renderers wholly outside it may skip drawing).
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;

struct RenderContext {
    const Camera* CameraRef = nullptr;
    Matrix4x4 WorldToDevice;
    Rect VisibleWorld;
    // The camera's viewport in device pixels: geometry wholly outside it can be skipped.
    Rect DeviceBounds;
    // Device pixels per world unit.
    float PixelsPerUnit = 1.0f;
};

} // namespace engine
