#pragma once
// The factors of a timed gameplay speed-up, stored as these integers in gift files.
namespace game {

enum class SpeedMultiplication { X3 = 1, X5 = 2, X10 = 3, X1p5 = 4 };

// 3, 5, 10 and 1.5; any other value (0, the default of a field left out, included) is 1.
constexpr float SpeedFactor(SpeedMultiplication speedUp) {
    switch (speedUp) {
    case SpeedMultiplication::X3: return 3.0f;
    case SpeedMultiplication::X5: return 5.0f;
    case SpeedMultiplication::X10: return 10.0f;
    case SpeedMultiplication::X1p5: return 1.5f;
    }
    return 1.0f;
}

} // namespace game
