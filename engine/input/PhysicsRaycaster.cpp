/*
 * Casts a ray from the camera on its own object through the pointer and appends one result per
 * collider hit; it adds nothing if the camera is missing or inactive, or the pointer lies outside
 * its pixel rect.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    const Camera* camera = GetComponent<Camera>();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
    if (!camera->PixelRect().Contains(eventData.Position)) return;
    Ray ray = camera->ScreenPointToRay(eventData.Position);
    // A MaxDistance of 0 counts as a real limit; only negative values fall back to the depth
    // between the clip planes.
    float distance = MaxDistance >= 0.0f ? MaxDistance : camera->FarClipPlane - camera->NearClipPlane;
    int count = Physics::RaycastNonAlloc(ray, _hits, distance, camera->CullingMask & EventMask);
    // _hits is a buffer kept between calls, so only the first count entries are read.
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = _hits[static_cast<size_t>(i)];
        if (hit.Collider == nullptr) continue;
        RaycastResult result;
        result.Object = hit.Collider->GetGameObject();
        result.Module = this;
        result.Distance = hit.Distance;
        result.SortOrder = static_cast<int>(camera->Depth); // a later-drawn camera is on top
        result.WorldPosition = hit.Point;
        result.ScreenPosition = eventData.Position;
        out.push_back(result);
    }
}

} // namespace engine
