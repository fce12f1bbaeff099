/*
 * Reads slot values so that absent and unusable both come back as nullopt, which lets callers tell
 * a stored 0 from nothing stored.
 */
#include "game/progression/MissionPrefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {
constexpr engine::LogCategory kLog{"MMissions"};

void ReportWrongType(const std::string& key, const char* expected) {
    engine::Log::Error(kLog, fmt::format("stored value \"{}\" is not {}; the slot starts that value anew", key, expected));
}
} // namespace

std::string MissionPrefs::Key(std::string_view name, int slot) { return fmt::format("{}[{}]", name, slot); }

std::optional<int> MissionPrefs::ReadInt(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    // A key of another type answers the default, whatever it is: two defaults tell it apart.
    const int a = engine::PlayerPrefs::GetInt(key, 0);
    // A stored 0 answers 0 to both reads and is returned; a value of another type answers 0, then
    // 1, and is rejected. A nonzero first answer needs no second read.
    if (a == 0 && engine::PlayerPrefs::GetInt(key, 1) == 1) {
        ReportWrongType(key, "an int");
        return std::nullopt;
    }
    return a;
}

std::optional<float> MissionPrefs::ReadFloat(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const float a = engine::PlayerPrefs::GetFloat(key, 0.0f);
    // NaN differs from 0 and would pass the type test, hence the separate finite check.
    if ((a == 0.0f && engine::PlayerPrefs::GetFloat(key, 1.0f) == 1.0f) || !std::isfinite(a)) {
        ReportWrongType(key, "a finite float");
        return std::nullopt;
    }
    return a;
}

} // namespace game
