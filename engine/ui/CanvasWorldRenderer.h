#pragma once
// Draws a world-space Canvas in the world pass, sorted with the other renderers. The Canvas adds
// it to its object when it is set to world space and switches it with itself; nothing else needs to.
#include "engine/render/Renderer.h"

namespace engine {

class CanvasWorldRenderer final : public Renderer {
public:
    void Draw(const RenderContext& context, DrawList& list) override;
};

} // namespace engine
