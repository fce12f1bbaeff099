#pragma once
// The haptic presets: short fixed patterns for the game's feedback, played over the device's
// vibration. IsSupported() says whether the device plays them (a vibration device is there); the
// override lets tests and the debug panel force either answer.
#include "game/feedback/VibrationsTypes.h"

#include <optional>

namespace game {

class HapticPresets {
public:
    static bool IsSupported();
    static void Play(HapticPreset preset);
    static void SetSupportedOverride(std::optional<bool> supported);
};

} // namespace game
