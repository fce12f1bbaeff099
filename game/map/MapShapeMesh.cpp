/*
 * Turns a polygon into an untextured sprite mesh, either filled or as a line along its edge, with
 * a rim that fades to transparent. Both paths centre a MeshBuilder on the polygon's bounds, add
 * vertices and triangles, and let Finish move the mesh into a sprite together with the rectangle
 * it covers. Rings of either winding work, because the sign of the area decides which side is
 * outside.
 */
#include "game/map/MapShapeMesh.h"

#include "game/map/model/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

namespace {

using engine::Color32;
using engine::Vector2;

// Positive when o, a, b turn left; coordinates are widened to double before subtracting, so nearly
// flat corners keep their sign.
double Cross(const MapPoint& o, const MapPoint& a, const MapPoint& b) {
    return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
}

// Offset directions of the ring's corners, outward, each scaled so an offset of d moves both edges of
// the corner by d (mitred, capped at twice d on sharp corners).
std::vector<Vector2> CornerOffsets(const MapPolygon& ring) {
    const size_t n = ring.size();
    const float side = MapGeometry::SignedArea(ring) >= 0.0 ? 1.0f : -1.0f;
    std::vector<Vector2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        const MapPoint& a = ring[i];
        const MapPoint& b = ring[(i + 1) % n];
        Vector2 d{b.X - a.X, b.Y - a.Y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A repeated point gives an edge of no length; its normal stays zero instead of becoming
        // NaN.
        if (length > 0.0f) d = {d.x / length, d.y / length};
        normals[i] = {d.y * side, -d.x * side};
    }
    std::vector<Vector2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 before = normals[(i + n - 1) % n];
        const Vector2 after = normals[i];
        Vector2 m{before.x + after.x, before.y + after.y};
        const float length = std::sqrt(m.x * m.x + m.y * m.y);
        // The ring doubles back on itself here and the two normals cancel, so there is no mean
        // direction to normalise.
        if (length < 1e-6f) {
            offsets[i] = after;
            continue;
        }
        m = {m.x / length, m.y / length};
        // The dot product is the cosine of half the turn. A square corner gives 0.707, so a scale
        // of 1.414 and an offset of (1, 1) in size; the floor of 0.5 is what caps the scale at 2.
        const float scale = 1.0f / std::max(m.x * after.x + m.y * after.y, 0.5f);
        offsets[i] = {m.x * scale, m.y * scale};
    }
    return offsets;
}

struct MeshBuilder {
    engine::SpriteMesh Mesh;
    Vector2 Origin;

    // Vertices are stored relative to Origin, which must therefore be set before the first call.
    // Returns the new vertex's index.
    int Add(Vector2 p, uint8_t alpha) {
        Mesh.Vertices.push_back({p.x - Origin.x, p.y - Origin.y});
        Mesh.Uv.push_back({0.5f, 0.5f});
        Mesh.Colors.push_back(Color32{255, 255, 255, alpha});
        return static_cast<int>(Mesh.Vertices.size()) - 1;
    }

    // Rows of the ring moved out by each offset (negative: inwards), with their alphas, joined by quads.
    void Band(const MapPolygon& ring, const std::vector<Vector2>& directions, const std::vector<float>& offsets,
              const std::vector<uint8_t>& alphas) {
        const size_t n = ring.size();
        const int rows = static_cast<int>(offsets.size());
        const int first = static_cast<int>(Mesh.Vertices.size());
        for (size_t i = 0; i < n; ++i) {
            for (int r = 0; r < rows; ++r)
                Add({ring[i].X + directions[i].x * offsets[r], ring[i].Y + directions[i].y * offsets[r]}, alphas[r]);
        }
        for (size_t i = 0; i < n; ++i) {
            // Each corner's rows lie together, so corner i, row r is vertex first + i * rows + r:
            // with 4 rows, corner 2 starts at first + 8. The modulo in b joins the last corner to
            // the first.
            const int a = first + static_cast<int>(i) * rows;
            const int b = first + static_cast<int>((i + 1) % n) * rows;
            for (int r = 0; r + 1 < rows; ++r) {
                Mesh.Indices.insert(Mesh.Indices.end(), {a + r, b + r, b + r + 1, a + r, b + r + 1, a + r + 1});
            }
        }
    }

    // Moves the mesh out, so the builder is spent afterwards. The margin is equal on all sides,
    // which keeps the rectangle's centre at Origin.
    MapShapeSprite Finish(const MapRect& bounds, float margin) {
        const engine::Rect rect{bounds.X - margin, bounds.Y - margin, bounds.Width + 2.0f * margin, bounds.Height + 2.0f * margin};
        return {engine::Sprite::CreateMesh(nullptr, std::move(Mesh)), rect};
    }
};

Vector2 CentreOf(const MapRect& b) { return {b.X + b.Width * 0.5f, b.Y + b.Height * 0.5f}; }

} // namespace

// Cuts off one convex corner at a time whose triangle holds no other corner. A convex pentagon
// gives (4,0,1), (4,1,2) and finally (2,3,4): n - 2 triangles, as indices into polygon.
std::vector<int> MapShapeMesh::Triangulate(const MapPolygon& polygon) {
    std::vector<int> triangles;
    const size_t n = polygon.size();
    if (n < 3) return triangles;
    const double side = MapGeometry::SignedArea(polygon) >= 0.0 ? 1.0 : -1.0;
    std::vector<int> ring(n);
    std::iota(ring.begin(), ring.end(), 0);
    triangles.reserve(3 * (n - 2));
    size_t at = 0;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t step = 0; step < m && !clipped; ++step) {
            const size_t k = (at + step) % m;
            const int a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
            const MapPoint &pa = polygon[a], &pb = polygon[b], &pc = polygon[c];
            if (Cross(pa, pb, pc) * side <= 0.0) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (const int other : ring) {
                if (other == a || other == b || other == c) continue;
                const MapPoint& p = polygon[other];
                // The ring may touch itself at a point; a twin of a corner would count as inside,
                // since the test below includes the triangle's edges.
                if (p == pa || p == pb || p == pc) continue;
                if (Cross(pa, pb, p) * side >= 0.0 && Cross(pb, pc, p) * side >= 0.0 && Cross(pc, pa, p) * side >= 0.0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            // The search resumes at the old c, or at 0 if the last entry was removed.
            at = k % ring.size();
            clipped = true;
        }
        if (!clipped) break;  // only flat corners left, or a ring that crosses itself: fan out the rest
    }
    for (size_t k = 1; k + 1 < ring.size(); ++k) triangles.insert(triangles.end(), {ring[0], ring[k], ring[k + 1]});
    return triangles;
}

MapShapeSprite MapShapeMesh::Fill(const MapPolygon& polygon) {
    const MapRect bounds = MapGeometry::Bounds(polygon);
    MeshBuilder builder;
    builder.Origin = CentreOf(bounds);
    if (polygon.size() >= 3) {
        // These must be the first vertices, in ring order, because Triangulate's indices are used
        // without an offset.
        for (const MapPoint& p : polygon) builder.Add({p.X, p.Y}, 255);
        builder.Mesh.Indices = Triangulate(polygon);
        builder.Band(polygon, CornerOffsets(polygon), {0.0f, kFeather}, {255, 0});
    }
    return builder.Finish(bounds, kFeather);
}

MapShapeSprite MapShapeMesh::Outline(const MapPolygon& polygon, float width) {
    const MapRect bounds = MapGeometry::Bounds(polygon);
    // A negative width counts as zero and yields an empty mesh. A width of 0.16 is solid from 0.08
    // inside the edge to 0.08 outside it, with the fade beyond on both sides.
    const float half = std::max(width, 0.0f) * 0.5f;
    MeshBuilder builder;
    builder.Origin = CentreOf(bounds);
    if (polygon.size() >= 2 && half > 0.0f)
        builder.Band(polygon, CornerOffsets(polygon), {-half - kFeather, -half, half, half + kFeather}, {0, 255, 255, 0});
    // Mitred corners reach up to twice the half width out: the rectangle holds them too.
    return builder.Finish(bounds, half * 2.0f + kFeather);
}

} // namespace game
