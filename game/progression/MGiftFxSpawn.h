#pragma once
// The flying-reward effects. SpawnKeysFx flies key icons from a point of the scene to the top bar's
// key icon over AnimationDuration and completes after that same time; it grants nothing, the caller
// adds the keys once it completes. KeysTarget is the top bar's key icon, set by the top bar when it
// is built; without it there is nowhere to fly to and the economy adds keys at once. Until the flying-items overlay exists the flight is only its
// time: the wait runs on unscaled time, like the screens' own animations. Main thread only.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "framework/core/Manager.h"

namespace game {

class MGiftFxSpawn : public tessmark::Manager<MGiftFxSpawn> {
public:
    // Seconds of every flying-reward effect.
    float AnimationDuration = 0.75f;
    engine::Handle<engine::Transform> KeysTarget;

    bool HasKeysTarget() const { return static_cast<bool>(KeysTarget); }

    engine::Task<void> SpawnKeysFx(engine::Transform* fromT, int count);
};

} // namespace game
