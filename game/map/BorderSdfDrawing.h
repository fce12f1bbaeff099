#pragma once
// Draws a continent's country borders from the shared border material that the map camera drives:
// "_SdfScale" (the zoom, 0 to 14) keeps the lines about as thick on screen at any zoom up to 14, and
// "_FadeOutFactor" (0 in play, 1 on the selection screen) fades them out. It reads the two values
// once a frame and touches the lines only when one of them changed, so an idle frame costs two
// look-ups. Without a material, or before the camera has set the scale, the lines keep their width.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace game {

class BorderSdfDrawing : public engine::Component {
public:
    // The zoom at which the lines have their built width.
    static constexpr float REFERENCE_ZOOM = 5.0f;

    void SetUp(std::shared_ptr<const engine::Material> material, std::vector<engine::Handle<engine::LineRenderer>> lines,
               float width, engine::Color color);

    // The width and colour the lines get for a scale and fade (also for tests).
    static float WidthFor(float baseWidth, float sdfScale);
    static engine::Color ColorFor(engine::Color baseColor, float fadeOutFactor);

    void LateUpdate() override;

private:
    void Apply(float sdfScale, float fadeOutFactor);

    std::shared_ptr<const engine::Material> _material;
    std::vector<engine::Handle<engine::LineRenderer>> _lines;
    float _width = 0.1f;
    engine::Color _color;
    float _appliedScale = -1.0f;
    float _appliedFade = -1.0f;
};

} // namespace game
