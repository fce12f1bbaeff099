#pragma once
// Plays a vibration from anywhere: Vibrations::PlayVibration(VibrationsTypes::CitySnap). Before
// MVibrations has registered the call is logged and dropped.
#include "game/feedback/VibrationsTypes.h"

namespace game {

class Vibrations {
public:
    static void PlayVibration(VibrationsTypes vibrationType);
};

} // namespace game
