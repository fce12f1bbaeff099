/*
 * Reads and writes typed values in PlayerPrefs and keeps a missing key apart from a key that holds
 * something else. ReadInt, ReadFloat and ReadString share one order: clear the caller's flag,
 * answer fallback for a missing key, probe the type, and on a mismatch log, set the flag and
 * answer fallback. ReadDateTime works from the stored text instead and probes the type only when
 * that text equals NO_DATE.
 */
#include "framework/modules/DataManagerStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <charconv>
#include <cstdint>

namespace tessmark {

namespace {
using engine::PlayerPrefs;

// The store answers the default for a key that holds another type. Asking twice with two different
// defaults tells "holds another type" from "holds the default".
bool HoldsInt(std::string_view key) { return !(PlayerPrefs::GetInt(key, 0) == 0 && PlayerPrefs::GetInt(key, 1) == 1); }
// A stored 0.0 answers 0.0 both times and fails the second comparison, while a stored 1.0 fails
// the first. Only a key that echoes both defaults counts as another type.
bool HoldsFloat(std::string_view key) {
    return !(PlayerPrefs::GetFloat(key, 0.0f) == 0.0f && PlayerPrefs::GetFloat(key, 1.0f) == 1.0f);
}
// A stored "-" passes the second comparison but fails the first, so it still counts as a string.
bool HoldsString(std::string_view key) {
    return !(PlayerPrefs::GetString(key, "").empty() && PlayerPrefs::GetString(key, "-") == "-");
}

void Mark(bool* unreadable, bool value) {
    if (unreadable != nullptr) *unreadable = value;
}
} // namespace

void DataManagerStore::ReportUnreadable(std::string_view what, std::string_view key, std::string_view reason) {
    std::string line = "couldn't get correct data for ";
    line += what;
    line += " from key \"";
    line += key;
    line += '"';
    if (!reason.empty()) {
        line += ": ";
        line += reason;
    }
    engine::Log::Error(engine::LogCategory{"DataManager"}, line);
}

int DataManagerStore::ReadInt(std::string_view key, int fallback, bool* unreadable) {
    Mark(unreadable, false);
    // The missing key has to be sorted out before the probe: it also echoes both defaults and
    // would be reported as holding another type.
    if (!PlayerPrefs::HasKey(key)) return fallback;
    if (!HoldsInt(key)) {
        ReportUnreadable("int", key, "the key holds another type");
        Mark(unreadable, true);
        return fallback;
    }
    return PlayerPrefs::GetInt(key, fallback);
}

float DataManagerStore::ReadFloat(std::string_view key, float fallback, bool* unreadable) {
    Mark(unreadable, false);
    if (!PlayerPrefs::HasKey(key)) return fallback;
    if (!HoldsFloat(key)) {
        ReportUnreadable("float", key, "the key holds another type");
        Mark(unreadable, true);
        return fallback;
    }
    return PlayerPrefs::GetFloat(key, fallback);
}

std::string DataManagerStore::ReadString(std::string_view key, std::string_view fallback, bool* unreadable) {
    Mark(unreadable, false);
    if (!PlayerPrefs::HasKey(key)) return std::string(fallback);
    if (!HoldsString(key)) {
        ReportUnreadable("string", key, "the key holds another type");
        Mark(unreadable, true);
        return std::string(fallback);
    }
    return PlayerPrefs::GetString(key, fallback);
}

DateTime DataManagerStore::ReadDateTime(std::string_view key, DateTime fallback, bool* unreadable) {
    Mark(unreadable, false);
    // The store's read-with-default, so a missing key reads as "no date".
    const std::string text = PlayerPrefs::GetString(key, NO_DATE);
    if (text == NO_DATE) {
        // A key of another type answers the default, so it arrives here looking like "no date".
        // The probe separates it from a stored "-1", which is no error.
        if (PlayerPrefs::HasKey(key) && !HoldsString(key)) {
            ReportUnreadable("date-time", key, "the key holds another type");
            Mark(unreadable, true);
        }
        return fallback;
    }
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // from_chars stops at the first character that does not fit: "12x" parses as 12 with stop
    // short of end and is refused. A number too large for 64 bits comes back as an error.
    if (error != std::errc() || stop != end) {
        ReportUnreadable("date-time", key, "\"" + text + "\" is not a decimal 64-bit integer");
        Mark(unreadable, true);
        return fallback;
    }
    const std::optional<DateTime> date = DateTime::FromBinary(binary);
    if (!date.has_value()) {
        ReportUnreadable("date-time", key, "\"" + text + "\" names no calendar date");
        Mark(unreadable, true);
        return fallback;
    }
    return *date;
}

std::string DataManagerStore::DateTimeText(DateTime value) { return std::to_string(value.ToBinary()); }

void DataManagerStore::WriteDateTime(std::string_view key, DateTime value) {
    PlayerPrefs::SetString(key, DateTimeText(value));
}

} // namespace tessmark
