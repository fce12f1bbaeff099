#pragma once
// Vibration: one buzz (Vibrate) or a pattern of buzzes played over the following frames.
// Uses the first SDL haptic device with rumble, opened on first use. Without one each call is a
// no-op (logged once). In a headless run no hardware is touched and every buzz is recorded with
// the real time it started, so tests can check a pattern's timing on the virtual clock.
// Patterns are driven by the player loop in real time (Time::RealtimeSinceStartup), so a paused
// game (time scale 0) still finishes its buzz. A new Vibrate or pattern replaces a running pattern.
#include <vector>

namespace engine {

struct HapticPulse {
    int DelayMilliseconds = 0; // quiet time before this buzz, after the previous one ended
    int DurationMilliseconds = 0;
    float Amplitude = 1.0f; // 0..1
};

struct RecordedBuzz {
    double StartSeconds = 0.0;
    int DurationMilliseconds = 0;
    float Amplitude = 0.0f;
};

class Haptics {
public:
    static void Vibrate(int milliseconds, float amplitude = 1.0f);
    static void PlayPattern(std::vector<HapticPulse> pattern);
    static void Cancel();
    static bool IsPatternPlaying();

    // A rumble device is open (opens it on the first call outside headless runs).
    static bool IsSupported();

    static const std::vector<RecordedBuzz>& Recorded();
    // Ends any pattern, forgets recordings and closes the device (tests, shutdown).
    static void Reset();

    // 5 s: no game feedback buzzes longer; a bad value must not leave the phone buzzing.
    static constexpr int kMaxMilliseconds = 5000;

private:
    static void Buzz(int milliseconds, float amplitude);
    static void Tick();
};

} // namespace engine
