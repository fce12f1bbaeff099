#pragma once
// The one choice of clock for anything that waits or counts time: task delays (Tasks::Delay),
// reactive timers, intervals, delays and throttles.
namespace engine {

enum class DelayType {
    Scaled,   // game time: stops when the time scale is 0
    Unscaled, // frame time without the time scale
    Realtime, // the clock itself, also while frames are clamped or the app is paused
};

// Seconds on that clock now; only differences matter.
double CurrentTime(DelayType delayType);

} // namespace engine
