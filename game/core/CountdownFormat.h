#pragma once
// The one text form of every countdown on screen (booster, offers, rewards): the time-span format
// "hh\:mm\:ss": the hours within the day (0 to 23), minutes and seconds, two digits each. Whole days
// and fractions of a second are not written: 1 h 5 min 9.8 s reads "01:05:09", 26 h reads
// "02:00:00". A negative span writes its parts without a sign, as the format does.
#include <chrono>
#include <cstdint>
#include <string>

namespace game {

class CountdownFormat {
public:
    // Ticks of 100 ns, as the stored dates and MMeta::TimeSpan count them.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static std::string HoursMinutesSeconds(TimeSpan span);
    // The same into a kept buffer of 8 characters, so a label refreshed each second allocates nothing.
    static void HoursMinutesSeconds(TimeSpan span, std::string& out);
};

} // namespace game
