/*
 * Defines the keys that callers pass to the sound manager and that the config tables are searched
 * by, with compile-time names used in its log messages.
 */
#pragma once
// Keys of the sound tables: SoundTypes for effects, MusicTypes for music and ambience (stored as
// these integers in SoundsConfig).
#include <string_view>

namespace game {

// The numbers are written out because stored configs refer to them: renumbering an entry would
// make existing data point at another sound.
enum class SoundTypes {
    UIButtonClick = 0,
    AreaUnlocked = 1,
    RegionUnlocked = 2,
    CitySelected = 3,
    CityUpgraded = 4,
    KeyReceived = 5,
    UpgradedStats = 6,
    LevelUp = 7,
    RoadBuildFinished = 8,
};

// Both keys live in one table; the key alone does not decide which source plays it.
enum class MusicTypes { DefaultMusic = 0, DefaultAmbience = 1 };

// A number outside the enum, which a cast can produce, falls past the switch and yields "Unknown".
constexpr std::string_view ToString(SoundTypes type) {
    switch (type) {
    case SoundTypes::UIButtonClick: return "UIButtonClick";
    case SoundTypes::AreaUnlocked: return "AreaUnlocked";
    case SoundTypes::RegionUnlocked: return "RegionUnlocked";
    case SoundTypes::CitySelected: return "CitySelected";
    case SoundTypes::CityUpgraded: return "CityUpgraded";
    case SoundTypes::KeyReceived: return "KeyReceived";
    case SoundTypes::UpgradedStats: return "UpgradedStats";
    case SoundTypes::LevelUp: return "LevelUp";
    case SoundTypes::RoadBuildFinished: return "RoadBuildFinished";
    }
    return "Unknown";
}

constexpr std::string_view ToString(MusicTypes type) {
    switch (type) {
    case MusicTypes::DefaultMusic: return "DefaultMusic";
    case MusicTypes::DefaultAmbience: return "DefaultAmbience";
    }
    return "Unknown";
}

} // namespace game
