#pragma once
// Fades and locks a whole UI subtree: Alpha multiplies into every graphic below, Interactable off
// makes buttons below non-interactable, BlocksRaycasts off lets pointers pass through the subtree.
// Nested groups multiply their alphas and AND their flags, up to and including a group with
// IgnoreParentGroups. A disabled group counts as absent.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

struct CanvasGroupState {
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

class CanvasGroup final : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // The combined state of every group from object up to the root (or an ignoring group).
    static CanvasGroupState Resolve(const GameObject* object);
    // Folds this group into the state inherited from above.
    CanvasGroupState Apply(CanvasGroupState inherited) const;
};

} // namespace engine
