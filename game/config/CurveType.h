#pragma once
// The named easing curves of the game (stored as these integers in CurvesConfig).
#include <string_view>

namespace game {

enum class CurveType { EaseInOut = 0, SlowIn = 1, FastIn = 2, Overshoot = 3, BouncyOvershoot = 4 };

constexpr std::string_view ToString(CurveType type) {
    switch (type) {
    case CurveType::EaseInOut: return "EaseInOut";
    case CurveType::SlowIn: return "SlowIn";
    case CurveType::FastIn: return "FastIn";
    case CurveType::Overshoot: return "Overshoot";
    case CurveType::BouncyOvershoot: return "BouncyOvershoot";
    }
    return "Unknown";
}

} // namespace game
