/*
 * Passes the world pass's draw on to the Canvas of the same object, if any.
 */
#include "engine/ui/CanvasWorldRenderer.h"

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasWorldRenderer::Draw(const RenderContext& context, DrawList& list) {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->DrawInWorld(context, list);
}

} // namespace engine
