#pragma once
// The root of a UI tree. An enabled canvas adds itself as an overlay pass of the render pipeline
// (pass order = its sort order, so a higher one draws on top) and, when that pass runs, walks its
// hierarchy once: applies safe areas and layout groups, then draws each active Graphic in sibling
// order into one reused draw list, with canvas-group alpha and rect-mask clipping, and submits it.
// Screen-space overlay covers the screen; camera mode covers the camera's pixel rectangle.
// World space places the canvas in the map: its rectangle is the root RectTransform's size (canvas
// units) times the Transform's scale (world units per canvas unit, uniform), around the pivot at
// the Transform's position. It is drawn in the world pass by its camera (WorldCamera, else the main
// camera), sorted with the world's renderers by its sort order, under every screen canvas; its
// graphics are laid out where that camera shows them, so they pan and zoom with the map, and its
// GraphicRaycaster hits them through the same event system, above world colliders and below screen
// UI. The camera must not be rotated. A canvas nested in a world canvas still draws as an overlay.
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
class CanvasWorldRenderer;
class GameObject;
class RenderDevice;
struct RenderContext;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

struct CanvasStats {
    int Graphics = 0;  // graphics drawn in the last pass
    int Triangles = 0;
};

class Canvas final : public Component {
public:
    RenderMode GetRenderMode() const { return _mode; }
    void SetRenderMode(RenderMode mode);
    // Camera mode: the camera whose pixel rectangle the canvas covers; world space: the camera that
    // draws it. The main camera when unset.
    Handle<Camera> WorldCamera;
    const Camera* TargetCamera() const;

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
    // World space: adds the canvas's triangles to a camera's world list (its world renderer calls it).
    void DrawInWorld(const RenderContext& context, DrawList& list);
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
    // Draws into target, or only lays out when it is nullptr.
    void Walk(GameObject* object, WalkState state, DrawList* target, int deviceHeight);
    void AddPass();
    void RemovePass();
    // The overlay pass, or in world space the world renderer, as the mode asks.
    void Attach();
    void Detach();

    RenderMode _mode = RenderMode::ScreenSpaceOverlay;
    Handle<CanvasWorldRenderer> _worldRenderer;
    int _sortingOrder = 0;
    int _passId = 0;
    DrawList _drawList;
    CanvasStats _stats;
};

} // namespace engine
