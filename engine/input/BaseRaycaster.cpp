/*
 * Keeps the list of enabled raycasters, in the order they were enabled, which
 * EventSystem::RaycastAll walks without copying.
 */
#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<BaseRaycaster*> g_raycasters;
} // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return g_raycasters; }

void BaseRaycaster::OnEnable() { g_raycasters.push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(g_raycasters, this); }

} // namespace engine
