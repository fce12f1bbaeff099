/*
 * Each late update compares the material's zoom and fade with the values last applied and, on a
 * change, recomputes width and colour from the built ones and writes them to every live line.
 */
#include "game/map/BorderSdfDrawing.h"

#include <algorithm>

namespace game {
namespace {
// Far out the lines would vanish against the land; never thinner than this share of the built width.
constexpr float kMinWidthShare = 0.6f;
} // namespace

void BorderSdfDrawing::SetUp(std::shared_ptr<const engine::Material> material,
                             std::vector<engine::Handle<engine::LineRenderer>> lines, float width, engine::Color color) {
    _material = std::move(material);
    _lines = std::move(lines);
    _width = width;
    _color = color;
    // Outside the ranges the camera sets, so the next LateUpdate applies the new lines' look.
    _appliedScale = -1.0f;
    _appliedFade = -1.0f;
}

// With a base width of 0.1, zoom 14 gives 0.1 * 2.8 = 0.28, while zoom 2 gives a share of 0.4,
// raised to 0.6, so 0.06.
float BorderSdfDrawing::WidthFor(float baseWidth, float sdfScale) {
    if (sdfScale <= 0.0f) return baseWidth;
    return baseWidth * std::max(sdfScale / REFERENCE_ZOOM, kMinWidthShare);
}

engine::Color BorderSdfDrawing::ColorFor(engine::Color baseColor, float fadeOutFactor) {
    baseColor.a *= 1.0f - std::clamp(fadeOutFactor, 0.0f, 1.0f);
    return baseColor;
}

void BorderSdfDrawing::LateUpdate() {
    if (!_material) return;
    const float scale = _material->GetFloat("_SdfScale");
    const float fade = _material->GetFloat("_FadeOutFactor");
    if (scale == _appliedScale && fade == _appliedFade) return;
    Apply(scale, fade);
}

void BorderSdfDrawing::Apply(float sdfScale, float fadeOutFactor) {
    _appliedScale = sdfScale;
    _appliedFade = fadeOutFactor;
    const float width = WidthFor(_width, sdfScale);
    const engine::Color color = ColorFor(_color, fadeOutFactor);
    for (const auto& handle : _lines) {
        engine::LineRenderer* line = handle.Get();
        // A line destroyed since SetUp is skipped.
        if (line == nullptr) continue;
        line->StartWidth = line->EndWidth = width;
        line->StartColor = line->EndColor = color;
    }
}

} // namespace game
