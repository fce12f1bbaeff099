#pragma once
// Keeps its object alive across the loading and unloading of scenes, from the moment it is created.
// Put it on a root object: the engine keeps whole root objects, not children.
#include "engine/core/Component.h"

namespace tessmark {

class DontDestroyOnSceneLoad : public engine::Component {
public:
    void Awake() override;
};

} // namespace tessmark
