/*
 * Fits an element to the screen's safe area by expressing that area as anchor fractions of the
 * canvas.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect SafeArea::ToAnchors(const Rect& safeArea, const Rect& canvasPixels) {
    // A canvas without area would divide by zero, so the element fills its parent instead.
    if (canvasPixels.width <= 0.0f || canvasPixels.height <= 0.0f) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // On a canvas 1000 pixels wide starting at 0, a safe area from 50 to 950 gives anchors 0.05
    // and 0.95.
    Vector2 min{(safeArea.XMin() - canvasPixels.x) / canvasPixels.width, (safeArea.YMin() - canvasPixels.y) / canvasPixels.height};
    Vector2 max{(safeArea.XMax() - canvasPixels.x) / canvasPixels.width, (safeArea.YMax() - canvasPixels.y) / canvasPixels.height};
    return Rect::MinMax(min, max);
}

void SafeArea::Apply() {
    RectTransform* rect = GetComponent<RectTransform>();
    Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr) return;
    Rect anchors = ToAnchors(Screen::SafeArea(), canvas->PixelRect());
    rect->SetAnchors(anchors.Min(), anchors.Max());
    // Zero delta and position put the edges exactly on the anchors.
    rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
}

} // namespace engine
