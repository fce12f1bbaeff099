/*
 * Answers 3-D rays by finding where each crosses a collider's plane and testing that point against
 * the flat shape. The public forms all go through Cast, which gets its candidates from the grid
 * shared with Physics2D and keeps either the best hit or a sorted list.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr LogCategory kLog{"Physics"};

bool Before(const RaycastHit& a, const RaycastHit& b) {
    if (a.Distance != b.Distance) return a.Distance < b.Distance;
    return Physics2D::EnableOrder(a.Collider) < Physics2D::EnableOrder(b.Collider);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

int Physics::Cast(const Ray& ray, float distance, uint32_t layerMask, std::vector<RaycastHit>& results,
                  bool nearestOnly) {
    results.clear();
    float length = ray.Direction.Magnitude();
    // Written as !(length > ...) so that a NaN length is refused too.
    if (!Finite(ray.Origin) || !Finite(ray.Direction) || !(length > 1e-8f) || std::isnan(distance) || distance < 0.0f) {
        Log::Error(kLog, "a ray needs a finite origin, a non-zero direction and a distance >= 0");
        return 0;
    }
    Vector3 direction = ray.Direction / length;
    // Under this the ray runs along the plane and crosses it nowhere in particular.
    if (std::fabs(direction.z) < 1e-6f) return 0;
    ColliderGrid& grid = Physics2D::RefreshedGrid();
    // The ray can only meet colliders where it crosses the slab of their planes: the broad phase
    // is asked about that stretch of it, seen from above.
    float tLow = (grid.MinZ() - ray.Origin.z) / direction.z;
    // Example: from z -10 with direction z 1, planes between 0 and 5 are crossed at t 10 to 15; a
    // distance of 12 cuts that to 10 to 12. A ray going down z yields the two in reverse, hence
    // the swap.
    float tHigh = (grid.MaxZ() - ray.Origin.z) / direction.z;
    if (tLow > tHigh) std::swap(tLow, tHigh);
    tLow = std::max(tLow, 0.0f);
    tHigh = std::min(tHigh, distance);
    if (!(tLow <= tHigh)) return 0;
    const Vector2 from = (ray.Origin + direction * tLow).XY();
    const Vector2 to = (ray.Origin + direction * tHigh).XY();
    // The delta spans the whole stretch, so t runs to 1. When all colliders share one plane, from
    // equals to and this becomes a point query.
    grid.ForEachAlong(from, to - from, 1.0f, 0.0f, [&](Collider2D* collider) {
        if (!Physics2D::IsQueried(collider, layerMask)) return;
        float t = (collider->_z - ray.Origin.z) / direction.z;
        // The grid knows nothing of z per collider, so each plane's own crossing is checked
        // against the ray's range.
        if (t < 0.0f || t > distance) return;
        // Skips the shape test for planes beyond the best hit; an equal distance goes on, since
        // enable order may still decide for it.
        if (nearestOnly && !results.empty() && !(t <= results[0].Distance)) return;
        Vector3 point = ray.Origin + direction * t;
        if (!collider->OverlapShape(point.XY())) return;
        // The normal faces back along z towards the ray's origin.
        RaycastHit hit{collider, point, {0.0f, 0.0f, direction.z > 0.0f ? -1.0f : 1.0f}, t};
        if (nearestOnly) {
            if (results.empty() || Before(hit, results[0])) {
                results.clear();
                results.push_back(hit);
            }
            return;
        }
        results.push_back(hit);
        for (size_t i = results.size() - 1; i > 0 && Before(results[i], results[i - 1]); --i)
            std::swap(results[i], results[i - 1]);
    });
    return static_cast<int>(results.size());
}

RaycastHit Physics::Raycast(const Ray& ray, float distance, uint32_t layerMask) {
    // Kept between calls to reuse its capacity; Cast empties it first.
    static std::vector<RaycastHit> scratch;
    Cast(ray, distance, layerMask, scratch, true);
    return scratch.empty() ? RaycastHit{} : scratch[0];
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, uint32_t layerMask) {
    std::vector<RaycastHit> results;
    Cast(ray, distance, layerMask, results, false);
    return results;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float distance, uint32_t layerMask) {
    return Cast(ray, distance, layerMask, results, false);
}

} // namespace engine
