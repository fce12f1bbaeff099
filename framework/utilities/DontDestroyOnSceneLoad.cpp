/*
 * Marks the component's object to survive scene changes as soon as it awakes.
 */
#include "framework/utilities/DontDestroyOnSceneLoad.h"

#include "engine/core/SceneManager.h"

namespace tessmark {

void DontDestroyOnSceneLoad::Awake() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

} // namespace tessmark
