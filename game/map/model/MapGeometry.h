#pragma once
// Small plane geometry over map polygons, shared by the loader, the validator and the generator.
// Polygons are rings without a repeated closing point; every function accepts degenerate input
// (empty or too short rings) and answers false or 0 instead of failing.
#include "game/map/model/ContinentMap.h"

namespace game {

class MapGeometry {
public:
    // Even-odd test; a point exactly on an edge may fall either way.
    static bool Contains(const MapPolygon& polygon, MapPoint p);
    // Positive for counter-clockwise rings.
    static double SignedArea(const MapPolygon& polygon);
    static double DistanceToSegment(MapPoint p, MapPoint a, MapPoint b);
    static double DistanceToEdges(const MapPolygon& polygon, MapPoint p);
    static double Distance(MapPoint a, MapPoint b);
    // True when the segment from a to b meets an edge of the ring (touching counts).
    static bool SegmentTouchesEdges(const MapPolygon& polygon, MapPoint a, MapPoint b);
    // True when no two non-adjacent edges touch and no edge has zero length.
    static bool IsSimple(const MapPolygon& polygon);
    static MapRect Bounds(const MapPolygon& polygon);
    static bool RectContains(const MapRect& rect, MapPoint p);
};

} // namespace game
