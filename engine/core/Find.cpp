/*
 * Searches scene roots depth first, parent before child, for a name; an inactive object hides its
 * whole subtree, so a match is active all the way up to its root.
 */
#include "engine/core/Find.h"

namespace engine {
namespace {
GameObject* FindIn(GameObject* object, std::string_view name) {
    if (!object->IsActiveSelf()) return nullptr;
    if (object->GetName() == name) return object;
    for (const auto& child : object->GetChildren())
        if (GameObject* found = FindIn(child.get(), name)) return found;
    return nullptr;
}
} // namespace

GameObject* FindGameObject(std::string_view name) {
    GameObject* found = nullptr;
    SceneManager::ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            // This return ends only the current scene's callback; the check makes the remaining
            // scenes do nothing.
            if (found != nullptr) return;
            found = FindIn(root, name);
        }
    });
    return found;
}

} // namespace engine
