#pragma once
// The version text of this build, stored under "version" so the next run can tell an update
// (the daily-reward week is chosen again and the run is no first launch).
namespace game {

inline constexpr const char* APP_VERSION = "0.6.0";

} // namespace game
