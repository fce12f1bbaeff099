#pragma once
// Plays an effect from anywhere: Sound::PlaySound(SoundTypes::LevelUp). Before MSound has
// registered the call is logged and dropped.
#include "game/feedback/SoundTypes.h"

namespace game {

class Sound {
public:
    static void PlaySound(SoundTypes soundType);
};

} // namespace game
