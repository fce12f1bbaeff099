#pragma once
// A car's stop at the far city before it drives home.
namespace game {

struct LCCarDelay {
    float Delay = 0.0f;
    float TimePassed = 0.0f;
};

} // namespace game
