#pragma once
// A headless app for tests: a clean engine, a virtual clock, a fresh data folder, and log capture.
// It resets every engine-wide setting on construction and again on destruction (scenes, loop,
// waits, time, screen, input, device, layers, preferences), and makes engine asserts log instead of
// stopping, so a misuse test reads the same in every build.
// Step() moves the clock and runs one frame; AdvanceRealTime() moves time without a frame,
// so a 30 s time-out passes in microseconds.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

struct CapturedLog {
    LogLevel Level;
    std::string Message;
};

class TestApp {
public:
    TestApp();
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    VirtualClock& Clock() { return _clock; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    // One frame after moving the clock by deltaSeconds.
    void Step(double deltaSeconds = 1.0 / 60.0);
    void StepFrames(int frames, double deltaSeconds = 1.0 / 60.0);
    // Frames of deltaSeconds until at least seconds have passed.
    void StepFor(double seconds, double deltaSeconds = 1.0 / 60.0);
    void AdvanceRealTime(double seconds) { _clock.Advance(seconds); }

    const std::vector<CapturedLog>& Logs() const { return _logs; }
    bool HasLog(std::string_view fragment) const;
    bool HasLog(LogLevel level, std::string_view fragment) const;
    size_t CountLogs(LogLevel level) const;
    void ClearLogs() { _logs.clear(); }

private:
    VirtualClock _clock;
    std::filesystem::path _dataFolder;
    std::vector<CapturedLog> _logs;
    int _listener = 0;
    bool _stopOnFailure = false;
};

} // namespace engine::test
