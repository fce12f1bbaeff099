#pragma once
// Finding objects and components across every loaded scene (and the persistent one).
// These walk the hierarchy: call them at set-up, not every frame.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <string_view>
#include <vector>

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    SceneManager::ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (found != nullptr) return;
            found = root->GetComponentInChildren<T>(includeInactive);
        }
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    SceneManager::ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren<T>(found, includeInactive);
    });
    return found;
}

// The first active object with that name, searched depth first.
GameObject* FindGameObject(std::string_view name);

} // namespace engine
