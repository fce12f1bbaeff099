/*
 * Connects a canvas to rendering and walks its object tree to lay it out and draw it. Enabling
 * lists the canvas and attaches it: the screen modes add a render pass that calls Render, while
 * world space switches on a CanvasWorldRenderer. Render, DrawInWorld and UpdateLayout share Walk,
 * which applies layout on the way down and draws only when given a draw list. PixelRect and
 * ScaleFactor tell how large the canvas is on screen and how many pixels one of its units takes,
 * and Size combines them.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWorldRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Enabled canvases in the order they were enabled. The pointers are not owned; OnDisable takes
// them out.
std::vector<Canvas*> g_canvases;

// Screen rectangles count y from the bottom, device clips from the top, so y is flipped. Edges
// round outward to keep partly covered pixels: at height 1080, y from 100.5 to 200.2 gives top 879
// and bottom 980, a height of 101.
ClipRect ToDeviceClip(const Rect& screen, int deviceHeight) {
    int left = static_cast<int>(std::floor(screen.XMin()));
    int right = static_cast<int>(std::ceil(screen.XMax()));
    int top = static_cast<int>(std::floor(static_cast<float>(deviceHeight) - screen.YMax()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(deviceHeight) - screen.YMin()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Rectangles that do not meet give a size of 0 instead of a negative one: x spans 0 to 10 and 20
// to 30 give left 20, right 10, width 0. Walk draws nothing under such a clip.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    int left = std::max(a.x, b.x);
    int top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width);
    int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
} // namespace

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    if (CanvasWorldRenderer* renderer = _worldRenderer.Get()) renderer->SortingOrder = order;
    // The pass took its order when it was added, so a new order needs a new pass. An id of 0 means
    // there is none, as in world space or while disabled.
    if (_passId != 0) {
        RemovePass();
        AddPass();
    }
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == _mode) return;
    bool attached = IsActiveAndEnabled();
    // Attach chooses between pass and world renderer by _mode, so the old one is let go before the
    // mode changes.
    if (attached) Detach();
    _mode = mode;
    if (mode == RenderMode::WorldSpace && _worldRenderer.Get() == nullptr) {
        // Made here, never while the object is being switched on, so its component list holds still then.
        CanvasWorldRenderer* renderer = GetGameObject()->GetComponent<CanvasWorldRenderer>();
        if (renderer == nullptr) renderer = GetGameObject()->AddComponent<CanvasWorldRenderer>();
        renderer->SetEnabled(false);
        _worldRenderer = Handle<CanvasWorldRenderer>(renderer);
    }
    if (attached) Attach();
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->MarkDirty();
}

const Camera* Canvas::TargetCamera() const {
    const Camera* camera = WorldCamera.Get();
    return camera != nullptr ? camera : Camera::Main();
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent, so the canvas does not find itself; a disabled canvas above
    // does not count.
    for (GameObject* object = GetGameObject()->GetParent(); object != nullptr; object = object->GetParent())
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (_mode == RenderMode::WorldSpace && IsRootCanvas()) {
        // Screen pixels per canvas unit: the camera's pixels per world unit times world units per canvas unit.
        const Camera* camera = TargetCamera();
        if (camera == nullptr) return 0.0f;
        // OrthographicSize is half the visible height: 1080 pixels at size 5 make 108 pixels per
        // world unit, and a canvas scaled by 0.01 then has a factor of 1.08. The lower bound
        // avoids a division by zero.
        float pixelsPerUnit = camera->PixelRect().height / (2.0f * std::max(camera->OrthographicSize, 1e-6f));
        return pixelsPerUnit * std::fabs(GetTransform()->GetLossyScale().x);
    }
    if (!IsRootCanvas()) {
        GameObject* parent = GetGameObject()->GetParent();
        if (const Canvas* root = parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr) return root->ScaleFactor();
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->IsEnabled()) return 1.0f;
    return scaler->ComputeScaleFactor(PixelRect().Size());
}

Rect Canvas::PixelRect() const {
    if (_mode == RenderMode::WorldSpace) {
        // Where the camera shows the canvas's world rectangle.
        const Camera* camera = TargetCamera();
        if (camera == nullptr) return {};
        const RectTransform* rect = GetComponent<RectTransform>();
        Vector2 size = rect != nullptr ? rect->GetSizeDelta() : Vector2(100.0f, 100.0f);
        Vector2 pivot = rect != nullptr ? rect->GetPivot() : Vector2(0.5f, 0.5f);
        float unit = std::fabs(GetTransform()->GetLossyScale().x);
        Vector3 at = GetTransform()->GetPosition();
        // The pivot says how much of the size lies on each side of the position: a width of 200 at
        // pivot 0.25 and scale 0.01 reaches 0.5 to the left and 1.5 to the right.
        Vector3 low(at.x - pivot.x * size.x * unit, at.y - pivot.y * size.y * unit, at.z);
        Vector3 high(at.x + (1.0f - pivot.x) * size.x * unit, at.y + (1.0f - pivot.y) * size.y * unit, at.z);
        Vector3 a = camera->WorldToScreenPoint(low);
        Vector3 b = camera->WorldToScreenPoint(high);
        return Rect::MinMax({std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)});
    }
    if (_mode == RenderMode::ScreenSpaceCamera) {
        // Without a camera this mode falls through to the whole screen.
        if (const Camera* camera = TargetCamera()) return camera->PixelRect();
    }
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

Vector2 Canvas::Size() const {
    float scale = ScaleFactor();
    // Converts pixels to canvas units: 1920 pixels at scale 2 are 960 units. A scale of 0, as a
    // world canvas without a camera answers, must not be divided by.
    return PixelRect().Size() * (scale > 0.0f ? 1.0f / scale : 1.0f);
}

const std::vector<Canvas*>& Canvas::AllCanvases() { return g_canvases; }

void Canvas::OnEnable() {
    g_canvases.push_back(this);
    Attach();
}

void Canvas::OnDisable() {
    std::erase(g_canvases, this);
    Detach();
}

void Canvas::Attach() {
    if (_mode != RenderMode::WorldSpace) {
        AddPass();
        return;
    }
    CanvasWorldRenderer* renderer = _worldRenderer.Get();
    if (renderer == nullptr) return;
    renderer->SortingOrder = _sortingOrder;
    renderer->SetEnabled(true);
    RenderPipeline::EnsureHooked();
}

void Canvas::Detach() {
    RemovePass();
    if (CanvasWorldRenderer* renderer = _worldRenderer.Get()) renderer->SetEnabled(false);
}

void Canvas::AddPass() {
    RenderPipeline::EnsureHooked();
    // The pass captures this, so it must be removed before the canvas goes away; OnDisable does
    // that through Detach.
    _passId = RenderPipeline::AddPass(_sortingOrder, [this](RenderDevice& device) { Render(device); });
}

void Canvas::RemovePass() {
    if (_passId != 0) RenderPipeline::RemovePass(_passId);
    _passId = 0;
}

void Canvas::UpdateLayout() {
    if (!IsActiveAndEnabled()) return;
    Walk(GetGameObject(), WalkState{}, nullptr, Screen::Height());
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : g_canvases) canvas->UpdateLayout();
}

void Canvas::Render(RenderDevice& device) {
    _drawList.Clear();
    _stats = {};
    Walk(GetGameObject(), WalkState{}, &_drawList, device.Height());
    _stats.Triangles = _drawList.TriangleCount();
    if (!_drawList.Commands().empty()) device.Submit(_drawList);
}

void Canvas::DrawInWorld(const RenderContext& context, DrawList& list) {
    // Only its own camera draws it: the layout is where that camera shows it.
    if (_mode != RenderMode::WorldSpace || !IsActiveAndEnabled() || context.CameraRef != TargetCamera()) return;
    _stats = {};
    // The list may already hold other renderers' triangles, so only the growth counts: 500 before
    // and 620 after make 120.
    int before = list.TriangleCount();
    Walk(GetGameObject(), WalkState{}, &list, Screen::Height());
    // The renderers after it start from a clean clip.
    list.ClearClip();
    _stats.Triangles = list.TriangleCount() - before;
}

// Visits the object, then its children. The state is passed by value, so alpha and clip reach the
// whole subtree but not the siblings.
void Canvas::Walk(GameObject* object, WalkState state, DrawList* target, int deviceHeight) {
    // The canvas's own object skips these tests; it holds a Canvas and would end the walk at once.
    if (object != GetGameObject()) {
        if (!object->IsActiveSelf()) return;
        // A nested canvas draws in its own pass; a disabled one hides its subtree.
        if (object->GetComponent<Canvas>() != nullptr) return;
    }

    // First what shapes this object and its children, then what it draws.
    const auto& components = object->GetAllComponents();
    // A mask is only noted here and takes effect after this object's graphics are drawn, so it
    // clips the children and not the object itself.
    bool masks = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 when the inner
            // group ignores its parents.
            state.Alpha = group->IgnoreParentGroups ? group->Alpha : state.Alpha * group->Alpha;
        } else if (auto* safeArea = dynamic_cast<SafeArea*>(component)) {
            safeArea->Apply();
        } else if (auto* layout = dynamic_cast<LayoutGroup*>(component)) {
            layout->ApplyLayout();
        } else if (dynamic_cast<RectMask*>(component) != nullptr) {
            masks = true;
        }
    }

    // At alpha 0 only the drawing is skipped. The children are still visited, because they need
    // layout and a group below may ignore this alpha.
    if (target != nullptr && state.Alpha > 0.0f) {
        GraphicDrawContext context{target, state.Alpha, deviceHeight};
        for (size_t i = 0; i < components.size(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(components[i].get());
            if (graphic == nullptr || !graphic->IsEnabled() || graphic->GetRectTransform() == nullptr) continue;
            // The list may still carry the clip of a subtree visited earlier, so the clip is set
            // or cleared before each graphic.
            if (state.Clipped) {
                if (state.Clip.width <= 0 || state.Clip.height <= 0) continue;
                target->SetClip(state.Clip);
            } else {
                target->ClearClip();
            }
            graphic->Populate(context);
            ++_stats.Graphics;
        }
    }

    if (masks) {
        if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
            ClipRect clip = ToDeviceClip(rect->GetScreenRect(), deviceHeight);
            // A mask inside another can only narrow the visible area, never widen it.
            state.Clip = state.Clipped ? Intersect(state.Clip, clip) : clip;
            state.Clipped = true;
        }
    }

    const auto& children = object->GetChildren();
    // Children follow their parent's graphics in list order, and by now the layout above has been
    // applied to this object.
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), state, target, deviceHeight);
}

} // namespace engine
