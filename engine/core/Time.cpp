/*
 * Picks the clock, checks the time settings and works out real and wall-clock time. Real time is
 * the clock's reading minus the one taken at the last Reset.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

constexpr LogCategory kLog{"Time"};
SystemClock& DefaultClock() {
    static SystemClock clock;
    return clock;
}
} // namespace

IClock& Time::Clock() { return _clock != nullptr ? *_clock : DefaultClock(); }

// The clock is swapped before Reset, which reads the start time from it; the other order would mix
// two clocks' readings.
void Time::SetClock(IClock* clock) {
    _clock = clock;
    Reset();
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _fixedDeltaTime = 0.02f;
    _fixedUnscaledDeltaTime = 0.02f;
    _maximumDeltaTime = 1.0f / 3.0f;
    _timeScale = 1.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _fixedTime = 0.0;
    _frameCount = 0;
    _inFixedStep = false;
    _targetFrameRate = -1;
    _startRealtime = Clock().RealtimeSeconds();
}

double Time::RealtimeSinceStartup() { return Clock().RealtimeSeconds() - _startRealtime; }

void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison also catches NaN, which compares false with everything. A rejected
    // value leaves the old one in place.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error(kLog, "fixed delta time must be positive and finite");
        return;
    }
    _fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error(kLog, "maximum delta time must be positive and finite");
        return;
    }
    _maximumDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // Zero passes here, unlike in the two setters above.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error(kLog, "time scale must be zero or positive and finite");
        return;
    }
    _timeScale = scale;
}

SystemTimePoint Time::UtcNow() { return Clock().UtcNow(); }

// UTC shifted by the local offset: at 3600 seconds it reads one hour ahead of UtcNow.
SystemTimePoint Time::Now() { return Clock().UtcNow() + std::chrono::seconds(Clock().LocalOffsetSeconds()); }

} // namespace engine
