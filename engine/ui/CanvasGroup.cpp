/*
 * Combines canvas groups in two directions: Apply folds one group into a state handed down from
 * above, while Resolve climbs from an object to the root and needs no inherited state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroupState CanvasGroup::Apply(CanvasGroupState inherited) const {
    if (IgnoreParentGroups) return {Alpha, Interactable, BlocksRaycasts};
    return {inherited.Alpha * Alpha, inherited.Interactable && Interactable, inherited.BlocksRaycasts && BlocksRaycasts};
}

CanvasGroupState CanvasGroup::Resolve(const GameObject* object) {
    CanvasGroupState state;
    for (const GameObject* current = object; current != nullptr; current = current->GetParent()) {
        const CanvasGroup* group = current->GetComponent<CanvasGroup>();
        // Skipped before IgnoreParentGroups is read, so a disabled group cannot end the climb.
        if (group == nullptr || !group->IsEnabled()) continue;
        state.Alpha *= group->Alpha;
        state.Interactable = state.Interactable && group->Interactable;
        state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts;
        if (group->IgnoreParentGroups) break;
    }
    return state;
}

} // namespace engine
