// Counts heap allocations in this test program: the event system queries every frame, so the
// NonAlloc and first-hit queries must allocate nothing once their storage has grown.
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    long before = allocations.load();
    for (int i = 0; i < 20; ++i) queries();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(hits.size(), 50u);
}
