#pragma once
// Pointer hits on its canvas's graphics: every active graphic with RaycastTarget whose rect holds
// the point, inside every RectMask above it, under canvas groups that block raycasts. The later a
// graphic draws, the higher its Depth. Put it on the Canvas object; turn it off to let pointers pass.
// On a world-space canvas its hits rank with the world's: above colliders (at the same sort order),
// below every screen canvas, and only inside its camera's view.
#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;
    bool IsWorld() const override;

private:
    // What world hits carry: how far the canvas is from its camera, and the world point under the pointer.
    struct WorldHit {
        float Distance = 0.0f;
        Vector3 Position;
    };
    void Walk(GameObject* object, Canvas& canvas, Vector2 point, bool blocks, int& depth, const WorldHit& world,
              std::vector<RaycastResult>& out);
};

} // namespace engine
