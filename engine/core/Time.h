#pragma once
// Frame time as a game programmer expects it: scaled, unscaled and fixed deltas, the time scale,
// the frame count and real time. The player loop writes it once per frame and once per fixed step;
// everything else only reads it. Inside FixedUpdate, DeltaTime() answers the fixed step, as engines do.
#include "engine/core/Clock.h"

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float UnscaledDeltaTime() { return _inFixedStep ? _fixedUnscaledDeltaTime : _unscaledDeltaTime; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float FixedUnscaledDeltaTime() { return _fixedUnscaledDeltaTime; }
    static float MaximumDeltaTime() { return _maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);

    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale);

    // Seconds since start-up: scaled game time, unscaled time, and game time at the last fixed step.
    static double TimeSinceStart() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static double FixedTime() { return _fixedTime; }
    // Real time read from the clock now, not at the start of the frame.
    static double RealtimeSinceStartup();

    static int64_t FrameCount() { return _frameCount; }
    static bool InFixedTimeStep() { return _inFixedStep; }

    // 60 means the window loop waits so it runs at most 60 frames a second; -1 means no limit.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Wall-clock date and time.
    static SystemTimePoint UtcNow();
    static SystemTimePoint Now();

    static IClock& Clock();
    // The clock is not owned; nullptr puts the system clock back. Resets the time values.
    static void SetClock(IClock* clock);
    // Back to start-up values (tests call it between cases).
    static void Reset();

private:
    friend class PlayerLoop;
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _fixedUnscaledDeltaTime = 0.02f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
    static inline float _timeScale = 1.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _fixedTime = 0.0;
    static inline double _startRealtime = 0.0;
    static inline int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
    static inline int _targetFrameRate = -1;
    static inline IClock* _clock = nullptr;
};

} // namespace engine
