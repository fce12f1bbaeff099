/*
 * Backs canvas-drawn components by making sure a RectTransform exists, answering rectangular hit
 * tests through it, and combining colour, tint and group alpha into bytes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) GetGameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::GetRectTransform() const {
    // The handle is filled once a lookup succeeds; until then calls search again.
    if (RectTransform* cached = _rectTransform.Get()) return cached;
    _rectTransform = GetComponent<RectTransform>();
    return _rectTransform.Get();
}

bool Graphic::HitTest(Vector2 screen) const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr && rect->ContainsScreenPoint(screen);
}

Color32 Graphic::DrawColor(float alpha) const {
    Color color = _color * _tint;
    color.a *= alpha;
    return color.ToColor32();
}

} // namespace engine
