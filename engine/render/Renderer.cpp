/*
 * Keeps the shared list of enabled renderers that the pipeline reads: enabling appends the object
 * and stamps it with a growing number, disabling takes it out.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t gSequence = 0;
} // namespace

float Renderer::SortingZ() const { return GetTransform()->GetPosition().z; }

const std::vector<Renderer*>& Renderer::Enabled() { return EnabledRenderers(); }

void Renderer::OnEnable() {
    // Enabling again takes a new number, so the renderer then draws after its equals.
    _sequence = ++gSequence;
    EnabledRenderers().push_back(this);
    RenderPipeline::EnsureHooked();
}

void Renderer::OnDisable() {
    auto& renderers = EnabledRenderers();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

} // namespace engine
