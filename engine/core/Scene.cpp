/*
 * Owns the root objects of a scene and lends out plain pointers to them.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Ends only because DestroyImmediate takes the root out of _roots.
Scene::~Scene() {
    while (!_roots.empty()) Object::DestroyImmediate(_roots.back().get());
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

} // namespace engine
