/*
 * Turns a pointer position into hits on a canvas's graphics. Raycast rejects a canvas that cannot
 * answer and works out the world distance and position once; Walk then descends the object tree
 * parent first, appending hits to the caller's list. Depth is a counter shared by the whole walk,
 * while the blocking state is passed by value, so it reaches descendants but not siblings.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool GraphicRaycaster::IsWorld() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->GetRenderMode() == RenderMode::WorldSpace;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    if (!canvas->PixelRect().Contains(eventData.Position)) return;
    // Screen canvases keep the defaults, so their hits carry distance 0.
    WorldHit world;
    if (canvas->GetRenderMode() == RenderMode::WorldSpace) {
        const Camera* camera = canvas->TargetCamera();
        if (camera == nullptr || !camera->PixelRect().Contains(eventData.Position)) return;
        // Distance along z: a canvas at z 5 and a camera at z -10 give 15.
        world.Distance = GetTransform()->GetPosition().z - camera->GetTransform()->GetPosition().z;
        world.Position = camera->ScreenToWorldPoint(Vector3(eventData.Position, world.Distance));
    }
    int depth = 0;
    Walk(GetGameObject(), *canvas, eventData.Position, true, depth, world, out);
}

void GraphicRaycaster::Walk(GameObject* object, Canvas& canvas, Vector2 point, bool blocks, int& depth,
                            const WorldHit& world, std::vector<RaycastResult>& out) {
    // The starting object holds the canvas itself, so the nested-canvas test below would end the
    // walk at once.
    if (object != GetGameObject()) {
        if (!object->IsActiveSelf()) return;
        // A nested canvas answers through its own raycaster; a disabled one hides its subtree.
        if (object->GetComponent<Canvas>() != nullptr) return;
    }
    const auto& components = object->GetAllComponents();
    bool masked = false;
    // Groups are read in a pass of their own, so one listed after a graphic on the same object
    // still governs it.
    for (const auto& owned : components) {
        Component* component = owned.get();
        if (!component->IsEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component))
            blocks = group->IgnoreParentGroups ? group->BlocksRaycasts : blocks && group->BlocksRaycasts;
        else if (dynamic_cast<RectMask*>(component) != nullptr)
            masked = true;
    }

    for (const auto& owned : components) {
        auto* graphic = dynamic_cast<Graphic*>(owned.get());
        if (graphic == nullptr || !graphic->IsEnabled()) continue;
        // Counted before the filters: if the second of three graphics takes no raycasts, the
        // others still get depths 1 and 3.
        ++depth;
        if (!blocks || !graphic->RaycastTarget || !graphic->HitTest(point)) continue;
        RaycastResult hit;
        hit.Object = object;
        hit.Module = this;
        hit.SortOrder = canvas.GetSortingOrder();
        hit.Depth = depth;
        hit.ScreenPosition = point;
        hit.Distance = world.Distance;
        hit.WorldPosition = world.Position;
        out.push_back(hit);
    }

    // Outside a mask nothing below it can be hit; its children are skipped whole.
    if (masked) {
        // The mask cuts children alone; this object's own graphics were tested above.
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (rect != nullptr && !rect->ContainsScreenPoint(point)) return;
    }
    for (const auto& child : object->GetChildren()) Walk(child.get(), canvas, point, blocks, depth, world, out);
}

} // namespace engine
