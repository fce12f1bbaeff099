/*
 * Fixed sizes, font paths and colours that the layout builders and screens read while they set up
 * their graphics. The colours come from functions that return a new value, so a caller can change
 * its copy without affecting other screens.
 */
#pragma once
// The screens' colours, fonts and sizes at the 1080 x 1920 reference canvas, in one place.
#include "engine/math/Color.h"

namespace game {

class ScreenPalette {
public:
    // Absolute paths: the font files have to be installed in this folder on the machine that runs
    // the game.
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
    static constexpr int kTitleSize = 64;
    static constexpr int kButtonSize = 48;
    static constexpr int kBodySize = 40;
    static constexpr int kSmallSize = 32;
    static constexpr float kCornerRadius = 24.0f;
    static constexpr float kShadowOffset = 6.0f;

    // Slightly see-through, so a little of what lies behind a panel still shows.
    static engine::Color Panel() { return {1.0f, 1.0f, 1.0f, 0.96f}; }
    static engine::Color Shadow() { return {0.0f, 0.0f, 0.0f, 0.35f}; }
    static engine::Color Header() { return engine::Color::FromBytes(36, 67, 90); }
    static engine::Color BodyText() { return engine::Color::FromBytes(32, 36, 42); }
    static engine::Color Accent() { return engine::Color::FromBytes(245, 164, 66); }
    static engine::Color Go() { return engine::Color::FromBytes(63, 178, 79); }
    static engine::Color LightText() { return engine::Color::White(); }
};

} // namespace game
