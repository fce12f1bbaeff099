/*
 * Fills the draw list with one untextured triangle per ray, reaching from the rectangle's centre
 * to a circle that fits inside it. Positions are worked out in the screen rectangle's coordinates,
 * and y is flipped against the device height as the vertices are written. Nothing is drawn without
 * a rectangle, rays, size or opacity.
 */
#include "game/screens/RaysGraphic.h"

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

void RaysGraphic::Populate(const engine::GraphicDrawContext& context) {
    engine::RectTransform* rect = GetRectTransform();
    if (rect == nullptr || RayCount <= 0) return;
    const engine::Rect screenRect = rect->GetScreenRect();
    const float radius = std::min(screenRect.width, screenRect.height) * 0.5f;
    if (radius <= 0.0f) return;
    engine::Color color = GetColor() * GetTint();
    color.a *= context.Alpha;
    if (color.a <= 0.0f) return;
    const engine::Color32 centreColor = color.ToColor32();
    // The rim keeps the centre's colour at zero alpha, so the ray fades out without drifting
    // towards another hue.
    engine::Color rim = color;
    rim.a = 0.0f;
    const engine::Color32 rimColor = rim.ToColor32();

    const engine::Vector2 centre = screenRect.Center();
    const float height = static_cast<float>(context.DeviceHeight);
    const float turn = rect->GetTransform()->GetLocalEulerAngles().z * engine::Mathf::Deg2Rad;
    const float step = 2.0f * engine::Mathf::PI / static_cast<float>(RayCount);
    // Half a wedge's angle: 12 rays give a step of 30 degrees, and a share of 0.45 leaves 6.75
    // degrees to each side.
    const float half = step * std::clamp(RayShare, 0.0f, 1.0f) * 0.5f;
    context.List->SetTexture(nullptr);
    for (int i = 0; i < RayCount; ++i) {
        const float angle = turn + step * static_cast<float>(i);
        engine::DrawList::Span span = context.List->Reserve(3, 3);
        span.Vertices[0] = {{centre.x, height - centre.y}, centreColor, {}};
        span.Vertices[1] = {{centre.x + std::cos(angle - half) * radius, height - (centre.y + std::sin(angle - half) * radius)},
                            rimColor, {}};
        span.Vertices[2] = {{centre.x + std::cos(angle + half) * radius, height - (centre.y + std::sin(angle + half) * radius)},
                            rimColor, {}};
        for (int k = 0; k < 3; ++k) span.Indices[k] = span.BaseVertex + k;
    }
}

} // namespace game
