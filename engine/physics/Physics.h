#pragma once
// 3-D rays against the 2-D colliders, for picking through the camera (Camera::ScreenPointToRay).
// Each collider is flat, lying in the plane z = its Transform's world z; a ray hits it where it
// crosses that plane inside the shape. Hits come nearest first along the ray; a ray parallel to
// the plane sees nothing. Masks, triggers and the registry are Physics2D's.
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = Physics2D::kInfinity;

    // The nearest hit, or an empty hit (false).
    static RaycastHit Raycast(const Ray& ray, float distance = kInfinity,
                              uint32_t layerMask = Physics2D::kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kInfinity,
                                              uint32_t layerMask = Physics2D::kDefaultRaycastLayers);
    static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float distance = kInfinity,
                               uint32_t layerMask = Physics2D::kDefaultRaycastLayers);

private:
    static int Cast(const Ray& ray, float distance, uint32_t layerMask, std::vector<RaycastHit>& results,
                    bool nearestOnly);
};

} // namespace engine
