#pragma once
// Map shapes as triangles, so area fills, outlines, lakes and the cover stay sharp at every zoom the
// camera allows: a fill is the polygon cut into triangles, an outline a band along its edges, and each
// ends in a thin fringe that fades to clear, which smooths the edge at the zooms a player plays at
// (about two pixels at the launch zoom). The meshes are white and untextured, tinted by their SpriteRenderer.
// Building one is linear in the polygon's corners apart from the triangulation (ear clipping), which
// takes well under a millisecond for the largest shape a continent holds.
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "game/map/model/ContinentMap.h"

#include <memory>
#include <vector>

namespace game {

struct MapShapeSprite {
    std::shared_ptr<engine::Sprite> SpriteRef;
    engine::Rect WorldRect;   // where the sprite must stand: place its object at WorldRect's centre
};

class MapShapeMesh {
public:
    // World units of the fading fringe.
    static constexpr float kFeather = 0.015f;

    static MapShapeSprite Fill(const MapPolygon& polygon);
    // A band of the given world width centred on the polygon's edges, closing edge included.
    static MapShapeSprite Outline(const MapPolygon& polygon, float width);

    // Corner indices, three per triangle, covering a simple ring of either winding; fewer than three
    // corners give none.
    static std::vector<int> Triangulate(const MapPolygon& polygon);
};

} // namespace game
