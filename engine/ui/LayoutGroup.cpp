/*
 * Measures elements for layout and writes their placement back. IsLaidOut tells which elements
 * take part and GetElementSizes gathers their sizes one axis at a time. The two SetChild functions
 * turn a distance from the parent's left or top edge into anchors, size delta and anchored
 * position on the RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

bool LayoutGroup::IsLaidOut(const RectTransform* element) {
    if (element == nullptr || !element->GetGameObject()->IsActiveSelf()) return false;
    const LayoutElement* override = element->GetComponent<LayoutElement>();
    return override == nullptr || !override->IsEnabled() || !override->IgnoreLayout;
}

// The element must not be null here, unlike in IsLaidOut. An enabled group on the object wins over
// its graphic.
LayoutSizes LayoutGroup::GetElementSizes(RectTransform* element, int axis) {
    LayoutSizes sizes;
    GameObject* object = element->GetGameObject();
    if (LayoutGroup* group = object->GetComponent<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
        sizes = group->GetLayoutSizes(axis);
    } else if (Graphic* graphic = object->GetComponent<Graphic>(); graphic != nullptr && graphic->IsEnabled()) {
        Vector2 preferred = graphic->PreferredSize();
        sizes.Preferred = axis == 0 ? preferred.x : preferred.y;
    }
    if (const LayoutElement* override = object->GetComponent<LayoutElement>(); override != nullptr && override->IsEnabled()) {
        float min = axis == 0 ? override->MinWidth : override->MinHeight;
        float preferred = axis == 0 ? override->PreferredWidth : override->PreferredHeight;
        float flexible = axis == 0 ? override->FlexibleWidth : override->FlexibleHeight;
        if (min >= 0.0f) sizes.Min = min;
        if (preferred >= 0.0f) sizes.Preferred = preferred;
        if (flexible >= 0.0f) sizes.Flexible = flexible;
    }
    // A larger minimum lifts the preferred size: Min 50 with Preferred 30 gives 50.
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 sizeDelta = child->GetSizeDelta();
    if (axis == 0)
        sizeDelta.x = size;
    else
        sizeDelta.y = size;
    // Size goes first, because the position is worked out from the size delta.
    child->SetSizeDelta(sizeDelta);
    SetChildPositionAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos) {
    child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // With both anchors on one corner the size delta is the size itself. For pos 10, height 40 and
    // pivot y 0.25, y becomes -10 - 40 * 0.75 = -40, which puts the top edge 10 below the
    // parent's.
    Vector2 size = child->GetSizeDelta();
    Vector2 pivot = child->GetPivot();
    Vector2 position = child->GetAnchoredPosition();
    // Rows run down from the top edge, so y is negative below it.
    if (axis == 0)
        position.x = pos + size.x * pivot.x;
    else
        position.y = -pos - size.y * (1.0f - pivot.y);
    child->SetAnchoredPosition(position);
}

} // namespace engine
