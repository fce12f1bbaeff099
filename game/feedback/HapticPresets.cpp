/*
 * Turns each preset into fixed calls to the device's vibration, and answers whether presets are
 * supported from one override shared by the whole program, falling back to the device when none is
 * set.
 */
#include "game/feedback/HapticPresets.h"

#include "engine/device/Haptics.h"

namespace game {
namespace {

// A function-local static is built on first use, so it is ready whatever the initialization order
// of other files.
std::optional<bool>& Override() {
    static std::optional<bool> supported;
    return supported;
}

} // namespace

bool HapticPresets::IsSupported() { return Override().value_or(engine::Haptics::IsSupported()); }

// An empty optional removes the override.
void HapticPresets::SetSupportedOverride(std::optional<bool> supported) { Override() = supported; }

void HapticPresets::Play(HapticPreset preset) {
    // Lengths and strengths tuned to feel like taps rather than buzzes.
    switch (preset) {
    case HapticPreset::Selection: engine::Haptics::Vibrate(8, 0.35f); break;
    case HapticPreset::LightImpact: engine::Haptics::Vibrate(12, 0.5f); break;
    case HapticPreset::MediumImpact: engine::Haptics::Vibrate(18, 0.7f); break;
    case HapticPreset::HeavyImpact: engine::Haptics::Vibrate(25, 1.0f); break;
    case HapticPreset::Success: engine::Haptics::PlayPattern({{0, 15, 0.6f}, {60, 25, 0.9f}}); break;
    }
}

} // namespace game
