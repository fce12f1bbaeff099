#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    if (!canvas->PixelRect().Contains(eventData.Position)) return;
    int depth = 0;
    Walk(GetGameObject(), *canvas, eventData.Position, true, depth, out);
}

void GraphicRaycaster::Walk(GameObject* object, Canvas& canvas, Vector2 point, bool blocks, int& depth,
                            std::vector<RaycastResult>& out) {
    if (object != GetGameObject()) {
        if (!object->IsActiveSelf()) return;
        // A nested canvas answers through its own raycaster; a disabled one hides its subtree.
        if (object->GetComponent<Canvas>() != nullptr) return;
    }
    const auto& components = object->GetAllComponents();
    bool masked = false;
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
        ++depth;
        if (!blocks || !graphic->RaycastTarget || !graphic->HitTest(point)) continue;
        RaycastResult hit;
        hit.Object = object;
        hit.Module = this;
        hit.SortOrder = canvas.GetSortingOrder();
        hit.Depth = depth;
        hit.ScreenPosition = point;
        out.push_back(hit);
    }

    // Outside a mask nothing below it can be hit; its children are skipped whole.
    if (masked) {
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (rect != nullptr && !rect->ContainsScreenPoint(point)) return;
    }
    for (const auto& child : object->GetChildren()) Walk(child.get(), canvas, point, blocks, depth, out);
}

} // namespace engine
