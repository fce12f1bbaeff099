/*
 * Owns the registry of enabled colliders and the grid beside it, and runs the 2-D queries over
 * both. Register and Unregister keep the two in step; each query refreshes the grid, visits its
 * candidates, filters them by trigger and layer, and then tests the exact shape. Rays, lines and
 * circles share Cast, with radius 0 for the first two, while point queries test the shape
 * directly. Candidates arrive in no useful order, so distance and then enable order decide the
 * results.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderGrid.h"

#include <cmath>

namespace engine {
namespace {

constexpr LogCategory kLog{"Physics2D"};

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

ColliderGrid& Grid() {
    static ColliderGrid grid;
    return grid;
}

// Only ever counts up, so a collider that is disabled and enabled again gets a new number and
// comes after the others in ties.
uint64_t nextEnableOrder = 1;

// Nearer first; at equal distance, the collider enabled first.
bool Before(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.Distance != b.Distance) return a.Distance < b.Distance;
    return Physics2D::EnableOrder(a.Collider) < Physics2D::EnableOrder(b.Collider);
}

// Insertion keeps results sorted without the allocation a stable sort may make; hit lists are short.
void InsertSorted(std::vector<RaycastHit2D>& results, const RaycastHit2D& hit) {
    // The new hit moves forward only while it is strictly before its neighbour, so the list must
    // already be sorted. Adding distance 2 to [1, 3] swaps once and gives [1, 2, 3].
    results.push_back(hit);
    for (size_t i = results.size() - 1; i > 0 && Before(results[i], results[i - 1]); --i)
        std::swap(results[i], results[i - 1]);
}

} // namespace

bool Physics2D::QueriesHitTriggers = true;

// Not in enabling order once something was unregistered, because Unregister moves the last
// collider into the gap; use EnableOrder for that.
const std::vector<Collider2D*>& Physics2D::Colliders() { return Registry(); }

uint64_t Physics2D::EnableOrder(const Collider2D* collider) { return collider->_enableOrder; }

void Physics2D::Register(Collider2D* collider) {
    // An index of 0 or more means already registered, so a repeated call keeps the old enable
    // order.
    if (collider->_registryIndex >= 0) return;
    collider->_registryIndex = static_cast<int>(Registry().size());
    collider->_enableOrder = nextEnableOrder++;
    Registry().push_back(collider);
    Grid().Add(collider);
}

// Sets one flag for the whole grid: the next Refresh rereads every collider, not just the one that
// changed.
void Physics2D::ShapeChanged() { Grid().MarkShapesChanged(); }

// Queries must get the grid through here, since they then test the cached shapes directly and need
// those up to date.
ColliderGrid& Physics2D::RefreshedGrid() {
    ColliderGrid& grid = Grid();
    grid.Refresh(Registry());
    return grid;
}

// Swap with the last: constant time, so unloading a big scene stays linear. The enabling order
// that ties follow is kept in each collider instead.
void Physics2D::Unregister(Collider2D* collider) {
    int index = collider->_registryIndex;
    if (index < 0) return;
    auto& colliders = Registry();
    colliders[static_cast<size_t>(index)] = colliders.back();
    // Removing slot 0 of [A, B, C] gives [C, B], and C must learn its new index 0 or its own
    // removal would hit the wrong slot. When the collider is the last one, it is written over
    // itself and its index is set to -1 below.
    colliders[static_cast<size_t>(index)]->_registryIndex = index;
    colliders.pop_back();
    collider->_registryIndex = -1;
    Grid().Remove(collider);
}

bool Physics2D::IsQueried(const Collider2D* collider, uint32_t layerMask) {
    if (collider->IsTrigger && !QueriesHitTriggers) return false;
    return LayerMask::Contains(layerMask, collider->GetGameObject()->Layer);
}

// Shared by the ray, line and circle queries. It empties results first, so a refused or missed
// cast leaves no old hits behind, and returns the number of hits.
int Physics2D::Cast(Vector2 origin, Vector2 direction, float radius, float distance, uint32_t layerMask,
                    std::vector<RaycastHit2D>& results, bool nearestOnly) {
    results.clear();
    float length = direction.Magnitude();
    // The negated comparisons also refuse NaN, which would pass a plain length <= 1e-8f or radius
    // < 0 test. An infinite distance is allowed.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !(length > 1e-8f) || std::isnan(distance) ||
        distance < 0.0f || !(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::Error(kLog, "a cast needs a finite origin, a non-zero direction, a distance >= 0 and a radius >= 0");
        return 0;
    }
    // With a unit direction, distances along the cast are world units whatever length the caller
    // passed.
    direction = direction / length;
    ColliderCast cast;
    // Hits are sorted as they come, so the order the broad phase offers candidates in never shows.
    RefreshedGrid().ForEachAlong(origin, direction, distance, radius, [&](Collider2D* collider) {
        // In the nearest-only form the reach shrinks to the best hit so far, so later candidates
        // beyond it drop out at the bounds test. With a hit at 4 on a cast of 100, the rest are
        // tested only up to 4.
        float reach = nearestOnly && !results.empty() ? results[0].Distance : distance;
        // The bounds first: they sit in the collider, its layer behind a further pointer.
        if (!collider->BoundsMeet(origin, direction, radius, reach) || !IsQueried(collider, layerMask)) return;
        if (!collider->CastPastBounds(origin, direction, radius, reach, cast)) return;
        // The fourth value is the centre of the swept circle at the hit, which differs from the
        // contact point when the radius is not 0. The last is the fraction of the cast: 5 of 20
        // gives 0.25, and an infinite or zero distance gives 0 to avoid a meaningless division.
        RaycastHit2D hit{collider, cast.Point, cast.Normal, origin + direction * cast.Distance, cast.Distance,
                         std::isfinite(distance) && distance > 0.0f ? cast.Distance / distance : 0.0f};
        // One slot is enough for the nearest form; Before also settles equal distances by enable
        // order, whichever candidate came first.
        if (!nearestOnly) {
            InsertSorted(results, hit);
        } else if (results.empty() || Before(hit, results[0])) {
            results.clear();
            results.push_back(hit);
        }
    });
    return static_cast<int>(results.size());
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    // One slot kept between calls, so the first-hit form allocates nothing either.
    static std::vector<RaycastHit2D> scratch;
    // Cast empties the slot before use, so nothing carries over from the previous call. The hit is
    // returned as a copy because the next call reuses the slot.
    Cast(origin, direction, 0.0f, distance, layerMask, scratch, true);
    return scratch.empty() ? RaycastHit2D{} : scratch[0];
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    Cast(origin, direction, 0.0f, distance, layerMask, results, false);
    return results;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results, float distance,
                               uint32_t layerMask) {
    return Cast(origin, direction, 0.0f, distance, layerMask, results, false);
}

int Physics2D::LinecastNonAlloc(Vector2 start, Vector2 end, std::vector<RaycastHit2D>& results, uint32_t layerMask) {
    Vector2 delta = end - start;
    float length = delta.Magnitude();
    // A zero-length line still finds what its point lies inside.
    if (!(length > 1e-8f)) {
        // Cast would refuse a line without direction, so this branch clears results itself and
        // asks the grid about a single point. Its hits have distance 0 and a zero normal, and
        // InsertSorted therefore orders them by enable order alone.
        results.clear();
        RefreshedGrid().ForEachAlong(start, {}, 0.0f, 0.0f, [&](Collider2D* collider) {
            if (IsQueried(collider, layerMask) && collider->OverlapShape(start))
                InsertSorted(results, {collider, start, {}, start, 0.0f, 0.0f});
        });
        return static_cast<int>(results.size());
    }
    // Cast normalizes delta, and the length becomes the distance limit. From (0, 0) to (3, 4) the
    // length is 5, so a hit 2.5 along has fraction 0.5.
    int count = Cast(start, delta, 0.0f, length, layerMask, results, false);
    return count;
}

std::vector<RaycastHit2D> Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    LinecastNonAlloc(start, end, results, layerMask);
    return results;
}

std::vector<RaycastHit2D> Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                                uint32_t layerMask) {
    std::vector<RaycastHit2D> results;
    Cast(origin, direction, radius, distance, layerMask, results, false);
    return results;
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::vector<RaycastHit2D>& results,
                                  float distance, uint32_t layerMask) {
    return Cast(origin, direction, radius, distance, layerMask, results, false);
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results, uint32_t layerMask) {
    results.clear();
    // A non-finite point finds nothing and, unlike in Cast, is not logged; results has been
    // emptied by then.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
    RefreshedGrid().ForEachAlong(point, {}, 0.0f, 0.0f, [&](Collider2D* collider) {
        if (!IsQueried(collider, layerMask) || !collider->OverlapShape(point)) return;
        results.push_back(collider);
        // Insertion by enable order alone, as overlaps have no distance; the grid offers colliders
        // in cell order.
        for (size_t i = results.size() - 1; i > 0 && EnableOrder(results[i]) < EnableOrder(results[i - 1]); --i)
            std::swap(results[i], results[i - 1]);
    });
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    Collider2D* first = nullptr;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    RefreshedGrid().ForEachAlong(point, {}, 0.0f, 0.0f, [&](Collider2D* collider) {
        // Comparing enable orders first spares the layer and shape tests for a collider that could
        // not replace the current one. The search cannot stop at the first overlap, since an
        // earlier-enabled collider may still come.
        if ((first == nullptr || EnableOrder(collider) < EnableOrder(first)) && IsQueried(collider, layerMask) &&
            collider->OverlapShape(point))
            first = collider;
    });
    return first;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> results;
    OverlapPointNonAlloc(point, results, layerMask);
    return results;
}

} // namespace engine
