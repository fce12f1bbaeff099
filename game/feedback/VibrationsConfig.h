#pragma once
// The haptic patterns (assets/config/VibrationsConfig.json), held by MVibrations. HapticType is
// played where the device has the presets; elsewhere UseCustom buzzes Duration ms at Strength
// (1..255, the phone's amplitude scale), and without it a short default tick is played.
#include "game/config/ConfigMapEntry.h"
#include "game/feedback/VibrationsTypes.h"

namespace game {

struct VibrationParameters {
    HapticPreset HapticType = HapticPreset::Selection;
    bool UseCustom = false;
    int Duration = 0; // ms
    int Strength = 0; // amplitude, 1..255

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("HapticType", HapticType);
        v("UseCustom", UseCustom);
        v("Duration", Duration);
        v("Strength", Strength);
    }
};

struct VibrationsConfig {
    ConfigMap<VibrationsTypes, VibrationParameters> Vibrations;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Vibrations", Vibrations);
    }
};

} // namespace game
