#pragma once
// Queries against the 2-D colliders: rays, lines and circle casts return every collider met,
// nearest first (equal distances keep the order the colliders were enabled in); a cast that
// starts inside a collider reports it at distance 0. Point overlaps answer the colliders under
// a point. Only enabled colliders on active objects whose layer is in the mask are seen.
// The ...NonAlloc forms fill a caller's vector and reuse its storage: per-frame code (the event
// system's pointer queries) uses them so an idle frame allocates nothing.
// A broad phase (ColliderGrid) picks the colliders near a query's path; each is then tested exactly.
// Main thread only. Do not enable or disable colliders from inside a query's result loop and then
// read the results' colliders without a Handle: a destroyed collider's pointer dies at frame end.
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider2D;
class ColliderGrid;

class Physics2D {
public:
    // Every layer but Ignore Raycast, as engines default.
    static constexpr uint32_t kDefaultRaycastLayers = ~LayerMask::Bit(LayerMask::kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool QueriesHitTriggers;

    // The nearest hit; an empty hit (false) when nothing is met.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                               float distance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers);

    // Every hit on the segment from start to end, nearest first.
    static std::vector<RaycastHit2D> Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers);
    static int LinecastNonAlloc(Vector2 start, Vector2 end, std::vector<RaycastHit2D>& results,
                                uint32_t layerMask = kDefaultRaycastLayers);

    // A circle of radius swept along direction; every hit, nearest first.
    static std::vector<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::vector<RaycastHit2D>& results,
                                  float distance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers);

    // The collider under point (the first enabled, when several overlap), or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    static int OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results,
                                    uint32_t layerMask = kDefaultRaycastLayers);

    // Enabled colliders on active objects, in no particular order (3-D queries scan these too).
    static const std::vector<Collider2D*>& Colliders();
    // Rises each time a collider is enabled: ties between equal hits go to the lower.
    static uint64_t EnableOrder(const Collider2D* collider);
    // Whether a query with this mask looks at this collider.
    static bool IsQueried(const Collider2D* collider, uint32_t layerMask);

private:
    friend class Collider2D;
    friend class Physics;
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static void ShapeChanged();
    // The broad phase, brought up to date with every collider's place.
    static ColliderGrid& RefreshedGrid();
    static int Cast(Vector2 origin, Vector2 direction, float radius, float distance, uint32_t layerMask,
                    std::vector<RaycastHit2D>& results, bool nearestOnly);
};

} // namespace engine
