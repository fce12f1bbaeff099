#pragma once
// Pointer hits on world objects: a ray from its Camera through the pointer, against the physics
// colliders (Physics::RaycastNonAlloc), nearest first. Put it on the camera object. The event
// system ranks these hits below every UI hit, so world objects only get pointers no UI took.
// Only layers in both the camera's culling mask and EventMask are hit.
#include "engine/input/BaseRaycaster.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsRaycaster final : public BaseRaycaster {
public:
    uint32_t EventMask = 0xFFFFFFFFu;
    // How far along the ray to look; unlimited when negative (then the camera's far plane is used).
    float MaxDistance = -1.0f;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;
    bool IsWorld() const override { return true; }

private:
    std::vector<RaycastHit> _hits;
};

} // namespace engine
