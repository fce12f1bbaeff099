/*
 * Writes a time span as eight characters of clock text; the returning form wraps the one that
 * fills a buffer.
 */
#include "game/core/CountdownFormat.h"

namespace game {

std::string CountdownFormat::HoursMinutesSeconds(TimeSpan span) {
    std::string text;
    HoursMinutesSeconds(span, text);
    return text;
}

void CountdownFormat::HoursMinutesSeconds(TimeSpan span, std::string& out) {
    // Whole seconds toward zero, as the span's own components are.
    int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    if (seconds < 0) seconds = -seconds;
    // 93,784 s is 26 h 3 min 4 s: 26 % 24 = 2, 1563 % 60 = 3 and 93,784 % 60 = 4, giving
    // "02:03:04".
    const int hours = static_cast<int>((seconds / 3600) % 24);
    const int minutes = static_cast<int>((seconds / 60) % 60);
    const int secs = static_cast<int>(seconds % 60);
    out.resize(8);
    // Holds for 0 to 99 only; the remainders above stay below 60.
    auto two = [&out](size_t at, int value) {
        out[at] = static_cast<char>('0' + value / 10);
        out[at + 1] = static_cast<char>('0' + value % 10);
    };
    two(0, hours);
    out[2] = ':';
    two(3, minutes);
    out[5] = ':';
    two(6, secs);
}

} // namespace game
