#pragma once
// Keys of the vibration table (stored as these integers in VibrationsConfig) and the haptic presets a
// pattern may name.
#include <string_view>

namespace game {

enum class VibrationsTypes { UIButtonClick = 0, CitySnap = 1, RoadDrag = 2 };

// Short fixed patterns of the haptics layer, from the lightest tick to a double success buzz.
enum class HapticPreset { Selection = 0, LightImpact = 1, MediumImpact = 2, HeavyImpact = 3, Success = 4 };

constexpr std::string_view ToString(VibrationsTypes type) {
    switch (type) {
    case VibrationsTypes::UIButtonClick: return "UIButtonClick";
    case VibrationsTypes::CitySnap: return "CitySnap";
    case VibrationsTypes::RoadDrag: return "RoadDrag";
    }
    return "Unknown";
}

} // namespace game
