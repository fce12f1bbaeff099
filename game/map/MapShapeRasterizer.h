#pragma once
// Draws map shapes by code into white textures with soft edges, to be tinted by a SpriteRenderer:
// the fill of a polygon and a band along its edges (its outline). Both are linear in the pixels
// they touch (a scanline fill with four sub-rows, and a distance pass near each edge only), so a
// whole continent's areas are drawn in milliseconds; a textbook point-in-polygon test per sample
// would cost a second. Degenerate polygons (fewer than three points) give a clear one-pixel image.
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "game/map/model/ContinentMap.h"

#include <memory>
#include <string>

namespace game {

struct MapShapeSprite {
    std::shared_ptr<engine::Sprite> SpriteRef;
    engine::Rect WorldRect;   // where the sprite must stand: place its object at WorldRect's centre
};

class MapShapeRasterizer {
public:
    // A texture side is capped so that one huge shape cannot take the memory of a whole continent.
    static constexpr int kMaxTextureSide = 2048;

    static MapShapeSprite Fill(const MapPolygon& polygon, float pixelsPerUnit, const std::string& name);
    // A band of the given world width centred on the polygon's edges, closing ring included.
    static MapShapeSprite Outline(const MapPolygon& polygon, float width, float pixelsPerUnit, const std::string& name);
};

} // namespace game
