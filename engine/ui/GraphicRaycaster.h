#pragma once
// Pointer hits on its canvas's graphics: every active graphic with RaycastTarget whose rect holds
// the point, inside every RectMask above it, under canvas groups that block raycasts. The later a
// graphic draws, the higher its Depth. Put it on the Canvas object; turn it off to let pointers pass.
#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;

private:
    void Walk(GameObject* object, Canvas& canvas, Vector2 point, bool blocks, int& depth,
              std::vector<RaycastResult>& out);
};

} // namespace engine
