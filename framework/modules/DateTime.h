#pragma once
// A date and time as the game stores it: ticks of 100 ns since 00:00:00 on 1 January of year 1,
// plus a kind (unspecified, UTC or local). ToBinary packs both into one signed 64-bit value: bits
// 0-61 the ticks, bits 62-63 the kind. A local date is packed as the ticks of the same instant in
// UTC, so a date saved in one time zone and read in another names the same instant; that sets bit
// 63, so the decimal text of a local date is negative (and never "-1", the game's "no date").
// Local time follows the engine clock's current offset from UTC (Time::Clock()).
// Two dates are equal when ticks and kind are both equal.
#include "engine/core/Clock.h"

#include <cstdint>
#include <optional>

namespace tessmark {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 31 December 9999, 23:59:59.9999999.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1 January 1970, 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    // Ticks outside [0, MaxTicks] are clamped into it.
    DateTime(int64_t ticks, DateTimeKind kind);

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime FromUtcTimePoint(engine::SystemTimePoint utc);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    // An unspecified date is taken as local by ToUniversalTime and as UTC by ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    engine::SystemTimePoint ToUtcTimePoint() const;

    int64_t ToBinary() const;
    // nullopt when the ticks of the value lie outside the calendar.
    static std::optional<DateTime> FromBinary(int64_t data);

    bool operator==(const DateTime& other) const = default;

private:
    static int64_t LocalOffsetTicks();

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace tessmark
