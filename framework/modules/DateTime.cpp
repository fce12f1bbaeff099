/*
 * Converts dates between calendar ticks, system time points and the packed 64-bit form. Local
 * dates are shifted to and from UTC by an offset that is read from the engine clock at each
 * conversion, and the constructor clamps the result into the calendar. ToBinary and FromBinary
 * have to agree on the bit layout and on the wrapping of negative instants, or saved dates would
 * read back changed.
 */
#include "framework/modules/DateTime.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace tessmark {

namespace {
constexpr uint64_t kKindShift = 62;
// The low 62 bits. MaxTicks is about 3.16e18 and 2^62 about 4.61e18, so valid ticks never reach
// the kind bits.
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
// Local dates keep a negative UTC instant (near year 1) in the top of the tick range.
constexpr int64_t kTicksCeiling = int64_t{1} << kKindShift;

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }
} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ClampTicks(ticks)), _kind(kind) {}

int64_t DateTime::LocalOffsetTicks() { return engine::Time::Clock().LocalOffsetSeconds() * TicksPerSecond; }

DateTime DateTime::FromUtcTimePoint(engine::SystemTimePoint utc) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(utc.time_since_epoch()).count();
    return DateTime(UnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromUtcTimePoint(engine::Time::UtcNow()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks - LocalOffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks + LocalOffsetTicks(), DateTimeKind::Local);
}

engine::SystemTimePoint DateTime::ToUtcTimePoint() const {
    const int64_t ticks = ToUniversalTime()._ticks - UnixEpochTicks;
    return engine::SystemTimePoint(
        std::chrono::duration_cast<engine::SystemTimePoint::duration>(std::chrono::nanoseconds(ticks) * 100));
}

int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        int64_t stored = _ticks - LocalOffsetTicks();
        // At UTC+2, local ticks 0 are the UTC instant -72,000,000,000. Adding 2^62 makes it
        // positive and leaves the kind bits clear; FromBinary finds it within a day of 2^62 and
        // subtracts the same amount.
        if (stored < 0) stored += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | (uint64_t{2} << kKindShift));
    }
    return static_cast<int64_t>(static_cast<uint64_t>(_ticks) | (static_cast<uint64_t>(_kind) << kKindShift));
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    const uint64_t kind = bits >> kKindShift;
    if (kind >= 2) {
        // Both local kinds (3 marks an ambiguous daylight-saving hour) hold a UTC instant.
        if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
        ticks += LocalOffsetTicks();
        // At UTC-5, an instant 1 hour into the calendar becomes -4 hours here; the added day turns
        // it into 20:00 on the first day.
        if (ticks < 0) ticks += TicksPerDay;
        // West of UTC an instant just before year 1 still lies before the calendar.
        if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Local);
    }
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, static_cast<DateTimeKind>(kind));
}

} // namespace tessmark
