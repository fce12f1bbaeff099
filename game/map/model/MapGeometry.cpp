/*
 * Answers questions about points, segments and rings by walking the ring's edges, including the
 * one from the last point back to the first. Coordinates are floats, but products are computed in
 * double to lose fewer digits. SegmentTouchesEdges and IsSimple share SegmentsTouch, which rests
 * on the side test in Cross.
 */
#include "game/map/model/MapGeometry.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Positive when o, a, b turn counter-clockwise, negative when clockwise, zero when they lie on one
// line: (0,0), (1,0), (0,1) gives 1.
double Cross(MapPoint o, MapPoint a, MapPoint b) {
    return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
}

// Only compares p with the bounding box of a and b, so p must already be known to lie on their
// line.
bool OnSegment(MapPoint a, MapPoint b, MapPoint p) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

bool SegmentsTouch(MapPoint a, MapPoint b, MapPoint c, MapPoint d) {
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    // A true crossing needs each segment's ends on opposite sides of the other. The zero cases
    // below add touching ends and collinear overlap.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    if (d1 == 0 && OnSegment(c, d, a)) return true;
    if (d2 == 0 && OnSegment(c, d, b)) return true;
    if (d3 == 0 && OnSegment(a, b, c)) return true;
    if (d4 == 0 && OnSegment(a, b, d)) return true;
    return false;
}

} // namespace

bool MapGeometry::Contains(const MapPolygon& polygon, MapPoint p) {
    bool inside = false;
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const MapPoint a = polygon[i];
        const MapPoint b = polygon[j];
        // Counts edges crossed to the right of p. An end at p's own height counts as not above, so
        // a ring passing through p's height at a corner is counted once there, and horizontal
        // edges are skipped, which keeps the divisor below from being zero.
        if ((a.Y > p.Y) != (b.Y > p.Y)) {
            const double x = a.X + (double(p.Y) - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y);
            if (p.X < x) inside = !inside;
        }
    }
    return inside;
}

double MapGeometry::SignedArea(const MapPolygon& polygon) {
    double twice = 0.0;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        twice += double(polygon[j].X) * polygon[i].Y - double(polygon[i].X) * polygon[j].Y;
    }
    return n < 3 ? 0.0 : twice * 0.5;
}

double MapGeometry::Distance(MapPoint a, MapPoint b) {
    return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
}

double MapGeometry::DistanceToSegment(MapPoint p, MapPoint a, MapPoint b) {
    const double dx = double(b.X) - a.X;
    const double dy = double(b.Y) - a.Y;
    const double lengthSq = dx * dx + dy * dy;
    double t = lengthSq > 0 ? ((double(p.X) - a.X) * dx + (double(p.Y) - a.Y) * dy) / lengthSq : 0.0;
    // Beyond an end, the nearest point is that end: p (5,3) against (0,0)-(4,0) gives t = 1.25,
    // cut to 1, and a distance of about 3.16.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(double(p.X) - (a.X + t * dx), double(p.Y) - (a.Y + t * dy));
}

double MapGeometry::DistanceToEdges(const MapPolygon& polygon, MapPoint p) {
    double best = HUGE_VAL;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        best = std::min(best, DistanceToSegment(p, polygon[j], polygon[i]));
    }
    return n == 0 ? 0.0 : best;
}

// A segment wholly inside the ring meets no edge and gives false.
bool MapGeometry::SegmentTouchesEdges(const MapPolygon& polygon, MapPoint a, MapPoint b) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (SegmentsTouch(a, b, polygon[j], polygon[i])) return true;
    }
    return false;
}

bool MapGeometry::IsSimple(const MapPolygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo pairs the last point with the first, so a ring that repeats its closing point
        // is rejected.
        if (polygon[i] == polygon[(i + 1) % n]) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const MapPoint a = polygon[i];
        const MapPoint b = polygon[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            // Edges that share a corner always touch there; only the others count.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsTouch(a, b, polygon[j], polygon[(j + 1) % n])) return false;
        }
    }
    return true;
}

MapRect MapGeometry::Bounds(const MapPolygon& polygon) {
    if (polygon.empty()) return {};
    float minX = polygon[0].X, maxX = polygon[0].X, minY = polygon[0].Y, maxY = polygon[0].Y;
    for (const MapPoint& p : polygon) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Points on the border count as inside, on all four sides.
bool MapGeometry::RectContains(const MapRect& rect, MapPoint p) {
    return p.X >= rect.X && p.X <= rect.X + rect.Width && p.Y >= rect.Y && p.Y <= rect.Y + rect.Height;
}

} // namespace game
