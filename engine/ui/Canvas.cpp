#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<Canvas*> g_canvases;

ClipRect ToDeviceClip(const Rect& screen, int deviceHeight) {
    int left = static_cast<int>(std::floor(screen.XMin()));
    int right = static_cast<int>(std::ceil(screen.XMax()));
    int top = static_cast<int>(std::floor(static_cast<float>(deviceHeight) - screen.YMax()));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(deviceHeight) - screen.YMin()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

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
    if (_passId != 0) {
        RemovePass();
        AddPass();
    }
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* object = GetGameObject()->GetParent(); object != nullptr; object = object->GetParent())
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) {
        GameObject* parent = GetGameObject()->GetParent();
        if (const Canvas* root = parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr) return root->ScaleFactor();
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->IsEnabled()) return 1.0f;
    return scaler->ComputeScaleFactor(PixelRect().Size());
}

Rect Canvas::PixelRect() const {
    if (Mode == RenderMode::ScreenSpaceCamera) {
        const Camera* camera = WorldCamera.Get();
        if (camera == nullptr) camera = Camera::Main();
        if (camera != nullptr) return camera->PixelRect();
    }
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

Vector2 Canvas::Size() const {
    float scale = ScaleFactor();
    return PixelRect().Size() * (scale > 0.0f ? 1.0f / scale : 1.0f);
}

const std::vector<Canvas*>& Canvas::AllCanvases() { return g_canvases; }

void Canvas::OnEnable() {
    g_canvases.push_back(this);
    AddPass();
}

void Canvas::OnDisable() {
    std::erase(g_canvases, this);
    RemovePass();
}

void Canvas::AddPass() {
    RenderPipeline::EnsureHooked();
    _passId = RenderPipeline::AddPass(_sortingOrder, [this](RenderDevice& device) { Render(device); });
}

void Canvas::RemovePass() {
    if (_passId != 0) RenderPipeline::RemovePass(_passId);
    _passId = 0;
}

void Canvas::UpdateLayout() {
    if (!IsActiveAndEnabled()) return;
    Walk(GetGameObject(), WalkState{}, false, Screen::Height());
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : g_canvases) canvas->UpdateLayout();
}

void Canvas::Render(RenderDevice& device) {
    _drawList.Clear();
    _stats = {};
    Walk(GetGameObject(), WalkState{}, true, device.Height());
    _stats.Triangles = _drawList.TriangleCount();
    if (!_drawList.Commands().empty()) device.Submit(_drawList);
}

void Canvas::Walk(GameObject* object, WalkState state, bool draw, int deviceHeight) {
    if (object != GetGameObject()) {
        if (!object->IsActiveSelf()) return;
        // A nested canvas draws in its own pass; a disabled one hides its subtree.
        if (object->GetComponent<Canvas>() != nullptr) return;
    }

    // First what shapes this object and its children, then what it draws.
    const auto& components = object->GetAllComponents();
    bool masks = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
            state.Alpha = group->IgnoreParentGroups ? group->Alpha : state.Alpha * group->Alpha;
        } else if (auto* safeArea = dynamic_cast<SafeArea*>(component)) {
            safeArea->Apply();
        } else if (auto* layout = dynamic_cast<LayoutGroup*>(component)) {
            layout->ApplyLayout();
        } else if (dynamic_cast<RectMask*>(component) != nullptr) {
            masks = true;
        }
    }

    if (draw && state.Alpha > 0.0f) {
        GraphicDrawContext context{&_drawList, state.Alpha, deviceHeight};
        for (size_t i = 0; i < components.size(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(components[i].get());
            if (graphic == nullptr || !graphic->IsEnabled() || graphic->GetRectTransform() == nullptr) continue;
            if (state.Clipped) {
                if (state.Clip.width <= 0 || state.Clip.height <= 0) continue;
                _drawList.SetClip(state.Clip);
            } else {
                _drawList.ClearClip();
            }
            graphic->Populate(context);
            ++_stats.Graphics;
        }
    }

    if (masks) {
        if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
            ClipRect clip = ToDeviceClip(rect->GetScreenRect(), deviceHeight);
            state.Clip = state.Clipped ? Intersect(state.Clip, clip) : clip;
            state.Clipped = true;
        }
    }

    const auto& children = object->GetChildren();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), state, draw, deviceHeight);
}

} // namespace engine
