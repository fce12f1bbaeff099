#pragma once
// The reads and writes behind DataManager<T>, apart from the template so they compile once.
// Each Read answers the stored value, or fallback when the key is missing. A key that holds
// something that cannot be read as the asked type (an int key holding text, a date key whose text
// is no decimal integer or names no calendar date) also answers fallback: that is logged as an
// error and reported through unreadable, so a binding does not write over what is stored.
// Dates are stored as the decimal text of DateTime::ToBinary, with "-1" for no date.
// Main thread only, like the store.
#include "framework/modules/DateTime.h"

#include <string>
#include <string_view>

namespace tessmark {

class DataManagerStore {
public:
    // The store's text for "no date".
    static constexpr const char* NO_DATE = "-1";

    static int ReadInt(std::string_view key, int fallback, bool* unreadable = nullptr);
    static float ReadFloat(std::string_view key, float fallback, bool* unreadable = nullptr);
    static std::string ReadString(std::string_view key, std::string_view fallback, bool* unreadable = nullptr);
    // "-1", like a missing key, answers fallback and is no error.
    static DateTime ReadDateTime(std::string_view key, DateTime fallback, bool* unreadable = nullptr);

    static std::string DateTimeText(DateTime value);
    static void WriteDateTime(std::string_view key, DateTime value);

    // "[DataManager]: couldn't get correct data for <what> from key "<key>"" and the reason, if any.
    static void ReportUnreadable(std::string_view what, std::string_view key, std::string_view reason = {});
};

} // namespace tessmark
