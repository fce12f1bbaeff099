// Counts heap allocations in this test program: the event system queries every frame, so the
// NonAlloc and first-hit queries must allocate nothing once their storage has grown.
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CountAllocations.h"

using namespace engine;

class PhysicsAllocationTest : public test::PhysicsFixture {};

TEST_F(PhysicsAllocationTest, RepeatedQueriesOverStillCollidersAllocateNothing) {
    for (int i = 0; i < 50; ++i) {
        Circle("c", {static_cast<float>(i), 0, 0}, 0.4f);
        Box("b", {static_cast<float>(i), 2, 0}, {0.5f, 0.5f}, 30.0f);
        Polygon("p", {static_cast<float>(i), 4, 0}, {{0, 0}, {0.5f, 0}, {0.2f, 0.5f}});
    }
    std::vector<RaycastHit2D> hits;
    std::vector<Collider2D*> overlaps;
    std::vector<RaycastHit> hits3;
    auto queries = [&] {
        Physics2D::RaycastNonAlloc({-1, 0}, {1, 0}, hits);
        Physics2D::LinecastNonAlloc({-1, 2}, {60, 2}, hits);
        Physics2D::CircleCastNonAlloc({-1, 4}, 0.3f, {1, 0}, hits);
        Physics2D::Raycast({-1, 0}, {1, 0});
        Physics2D::OverlapPointNonAlloc({3, 0}, overlaps);
        Physics2D::OverlapPoint({3, 2});
        Physics::RaycastNonAlloc({{3, 0, -20}, {0, 0, 1}}, hits3);
        Physics::Raycast({{3, 0, -20}, {0, 0, 1}});
    };
    queries(); // grows the storage and builds the world shapes
    long before = engine::test::AllocationCount();
    for (int i = 0; i < 20; ++i) queries();
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    EXPECT_EQ(hits.size(), 50u);
}
