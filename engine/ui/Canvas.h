#pragma once
// The root of a UI tree. An enabled canvas adds itself as an overlay pass of the render pipeline
// (pass order = its sort order, so a higher one draws on top) and, when that pass runs, walks its
// hierarchy once: applies safe areas and layout groups, then draws each active Graphic in sibling
// order into one reused draw list, with canvas-group alpha and rect-mask clipping, and submits it.
// Screen-space overlay covers the screen; camera mode covers the camera's pixel rectangle.
// A Canvas below another canvas draws on its own, by its own sort order.
// Turning the canvas off hides its UI and its raycasts; the objects stay as they are.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

class Camera;
class GameObject;
class RenderDevice;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

struct CanvasStats {
    int Graphics = 0;  // graphics drawn in the last pass
    int Triangles = 0;
};

class Canvas final : public Component {
public:
    RenderMode Mode = RenderMode::ScreenSpaceOverlay;
    // Camera mode: the camera whose pixel rectangle the canvas covers (the main camera when unset).
    Handle<Camera> WorldCamera;

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit: from a CanvasScaler on this object, else 1.
    float ScaleFactor() const;
    // The part of the screen the canvas covers, in screen pixels (origin bottom-left).
    Rect PixelRect() const;
    // The canvas size in canvas units.
    Vector2 Size() const;
    bool IsRootCanvas() const;

    // Applies safe areas and layout groups now, without drawing (layout is otherwise done when the
    // canvas draws). Raycasts and tests that read rectangles right after building use it.
    void UpdateLayout();
    static void ForceUpdateCanvases();

    // Draws into the device as the render pass does.
    void Render(RenderDevice& device);
    const DrawList& GetDrawList() const { return _drawList; }
    const CanvasStats& LastStats() const { return _stats; }

    static const std::vector<Canvas*>& AllCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct WalkState {
        float Alpha = 1.0f;
        bool Clipped = false;
        ClipRect Clip;
    };
    void Walk(GameObject* object, WalkState state, bool draw, int deviceHeight);
    void AddPass();
    void RemovePass();

    int _sortingOrder = 0;
    int _passId = 0;
    DrawList _drawList;
    CanvasStats _stats;
};

} // namespace engine
