#pragma once
// The one SDL audio output of the game, and the mixer that feeds it.
// Open once at start-up (the app host does) and Close at shutdown. If no device can open (no sound
// card, a server without audio) a warning is logged and the game runs on silently: sources still
// play and stop, nothing is heard. With SDL_AUDIODRIVER=dummy the device opens and runs silent.
// Mixer() exists whether or not a device is open; while none is, nothing advances the voices.
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice {
public:
    static bool Open();
    static void Close();
    static bool IsOpen();
    static AudioMixer& Mixer();
};

} // namespace engine
