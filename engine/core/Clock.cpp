/*
 * Implements the real clock on the system's clocks, and a virtual one whose date is a start point
 * plus the seconds advanced by hand.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

double SystemClock::RealtimeSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SystemTimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

// Asked afresh on every call, so a daylight-saving change is picked up; two hours east of UTC
// gives 7200.
int64_t SystemClock::LocalOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff);
}

VirtualClock::VirtualClock() {
    // A fixed, readable start date keeps tests deterministic: 2026-01-01 00:00:00 UTC.
    _utcAtZero = SystemTimePoint(std::chrono::seconds(1767225600));
}

SystemTimePoint VirtualClock::UtcNow() const {
    using namespace std::chrono;
    return _utcAtZero + duration_cast<system_clock::duration>(duration<double>(_seconds));
}

// Moves the start point back by the time already elapsed: setting 12:00:00 after 30 s stores
// 11:59:30, and Advance(5) then gives 12:00:05.
void VirtualClock::SetUtcNow(SystemTimePoint now) {
    using namespace std::chrono;
    _utcAtZero = now - duration_cast<system_clock::duration>(duration<double>(_seconds));
}

} // namespace engine
