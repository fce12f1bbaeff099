#pragma once
// The ears of the scene. Its volume and pause are global, as in the engines game code is written
// for: Volume scales every source, Pause silences everything and holds every voice where it is
// (the game pauses sound while a full-screen ad shows). The component itself carries no state.
#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
public:
    static float GetVolume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPause(bool paused);
};

} // namespace engine
