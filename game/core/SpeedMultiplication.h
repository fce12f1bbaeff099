#pragma once
// The speed-ups the game offers and their factors.
namespace game {

enum class SpeedMultiplication { X3 = 1, X5 = 2, X10 = 3, X1p5 = 4 };

constexpr float SpeedFactor(SpeedMultiplication speed) {
    switch (speed) {
    case SpeedMultiplication::X3: return 3.0f;
    case SpeedMultiplication::X5: return 5.0f;
    case SpeedMultiplication::X10: return 10.0f;
    case SpeedMultiplication::X1p5: return 1.5f;
    }
    return 1.0f;
}

} // namespace game
