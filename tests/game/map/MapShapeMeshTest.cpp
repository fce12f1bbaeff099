// Map shapes cut into triangles: every shape of every shipped continent is covered exactly once (the
// triangles' areas add up to the shape's and none is turned over), and the fill and outline meshes
// stand where their shapes lie.
#include "game/map/MapShapeMesh.h"

#include "game/map/model/ContinentMapLoader.h"
#include "game/map/model/MapGeometry.h"
#include "tests/game/map/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

double TriangleArea(const MapPolygon& p, int a, int b, int c) {
    return 0.5 * ((double(p[b].X) - p[a].X) * (double(p[c].Y) - p[a].Y) - (double(p[b].Y) - p[a].Y) * (double(p[c].X) - p[a].X));
}

// The triangles cover the ring once: their areas, each on the ring's own side, add up to its area.
void ExpectCovered(const MapPolygon& ring, const std::string& name) {
    const std::vector<int> triangles = MapShapeMesh::Triangulate(ring);
    ASSERT_EQ(triangles.size(), 3 * (ring.size() - 2)) << name;
    const double area = MapGeometry::SignedArea(ring);
    double sum = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const double piece = TriangleArea(ring, triangles[t], triangles[t + 1], triangles[t + 2]);
        EXPECT_GE(piece * (area >= 0.0 ? 1.0 : -1.0), -1e-9) << name << ": triangle " << t / 3 << " is turned over";
        sum += piece;
    }
    EXPECT_NEAR(sum, area, std::abs(area) * 1e-6) << name;
}

TEST(MapShapeMesh, ConvexConcaveAndClockwiseRingsAreCoveredOnce) {
    const struct {
        const char* Name;
        MapPolygon Ring;
    } cases[] = {
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"an L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}},
        {"a U with a deep notch", {{4, 0}, {8, 0}, {8, 4}, {6.2f, 4}, {6.2f, 1}, {5.8f, 1}, {5.8f, 4}, {4, 4}}},
        {"clockwise", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}},
        {"with a flat corner", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}},
    };
    for (const auto& c : cases) ExpectCovered(c.Ring, c.Name);
    EXPECT_TRUE(MapShapeMesh::Triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(MapShapeMesh, EveryShapeOfEveryShippedContinentIsCoveredOnce) {
    const ContinentMapLoader::FolderResult result = ContinentMapLoader::LoadFolder(ContinentsDir());
    ASSERT_FALSE(result.Maps.empty());
    for (const ValidContinentMap& valid : result.Maps) {
        const ContinentMap& m = valid.Map();
        ExpectCovered(m.Coast, m.Name + " coast");
        for (const MapArea& a : m.Areas) ExpectCovered(a.Shape, m.Name + " area " + std::to_string(a.Id));
        for (size_t b = 0; b < m.Blockers.size(); ++b) ExpectCovered(m.Blockers[b].Shape, m.Name + " blocker " + std::to_string(b));
    }
}

TEST(MapShapeMesh, FillAndOutlineStandWhereTheirShapeLies) {
    const MapPolygon square{{2, 2}, {6, 2}, {6, 4}, {2, 4}};
    const MapShapeSprite fill = MapShapeMesh::Fill(square);
    const float f = MapShapeMesh::kFeather;
    EXPECT_NEAR(fill.WorldRect.x, 2.0f - f, 1e-5f);
    EXPECT_NEAR(fill.WorldRect.width, 4.0f + 2 * f, 1e-5f);
    ASSERT_NE(fill.SpriteRef->Mesh(), nullptr);
    // Around the rectangle's centre, reaching the fringe on every side.
    const engine::Rect bounds = fill.SpriteRef->MeshBounds();
    EXPECT_NEAR(bounds.x, -2.0f - f, 1e-5f);
    EXPECT_NEAR(bounds.y, -1.0f - f, 1e-5f);
    const MapShapeSprite outline = MapShapeMesh::Outline(square, 0.2f);
    EXPECT_NEAR(outline.SpriteRef->MeshBounds().x, -2.0f - 0.1f - f, 1e-5f);
    EXPECT_NEAR(outline.SpriteRef->MeshBounds().width, 4.0f + 0.2f + 2 * f, 1e-5f);
}

} // namespace
} // namespace game::test
