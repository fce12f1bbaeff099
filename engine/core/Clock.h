#pragma once
// The clocks behind Time: a monotonic real-time clock and the wall-clock date.
// The player loop reads them once per frame. Tests install a VirtualClock and move it by hand,
// so a 30 s time-out passes in microseconds.
#include <chrono>
#include <cstdint>

namespace engine {

using SystemTimePoint = std::chrono::system_clock::time_point;

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds on a monotonic clock; only differences matter.
    virtual double RealtimeSeconds() const = 0;
    // The wall-clock date and time, UTC.
    virtual SystemTimePoint UtcNow() const = 0;
    // Offset of local time from UTC, in seconds.
    virtual int64_t LocalOffsetSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    double RealtimeSeconds() const override;
    SystemTimePoint UtcNow() const override;
    int64_t LocalOffsetSeconds() const override;
};

class VirtualClock final : public IClock {
public:
    VirtualClock();
    double RealtimeSeconds() const override { return _seconds; }
    SystemTimePoint UtcNow() const override;
    int64_t LocalOffsetSeconds() const override { return _localOffsetSeconds; }

    // Moves real time and the wall clock forward together.
    void Advance(double seconds) { _seconds += seconds; }
    void SetUtcNow(SystemTimePoint now);
    void SetLocalOffsetSeconds(int64_t offset) { _localOffsetSeconds = offset; }

private:
    double _seconds = 0.0;
    SystemTimePoint _utcAtZero;
    int64_t _localOffsetSeconds = 0;
};

} // namespace engine
