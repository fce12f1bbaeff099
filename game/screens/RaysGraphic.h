#pragma once
// Light rays fanning out of a rectangle's centre: RayCount wedges, bright at the centre and fading
// to nothing at the rim (the smaller half-side of the rectangle). UI images are drawn upright, so
// the rays read their rectangle's own rotation about the screen's normal (its local z angle) and
// draw themselves turned by it: rotating the rectangle turns the rays. Draws no texture, takes no
// touches, allocates nothing per frame.
#include "engine/ui/Graphic.h"

namespace game {

class RaysGraphic : public engine::Graphic {
public:
    RaysGraphic() { RaycastTarget = false; }

    int RayCount = 12;
    // Of each ray's turn, the part its wedge covers (the rest is the gap to the next ray).
    float RayShare = 0.45f;

    void Populate(const engine::GraphicDrawContext& context) override;
};

} // namespace game
