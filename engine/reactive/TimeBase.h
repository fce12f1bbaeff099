#pragma once
// Which clock a timed stream counts on. Scaled follows Time::TimeScale (0 stops it), Unscaled is
// frame time without the scale (still clamped to Time::MaximumDeltaTime per frame), Realtime is the
// clock itself (a long pause or a slow frame counts in full).
namespace engine {

enum class TimeBase { Scaled, Unscaled, Realtime };

// Seconds on that clock now; only differences matter.
double CurrentTime(TimeBase timeBase);

} // namespace engine
