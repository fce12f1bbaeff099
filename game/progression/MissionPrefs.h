#pragma once
// The mission slots' stored values. A key that holds a value of another type than the one asked
// for is reported (naming the key and the type expected) and read as absent; the other keys are
// untouched, so one bad value costs at most that slot's progress.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class MissionPrefs {
public:
    // "{name}[{slot}]", as the keys are stored.
    static std::string Key(std::string_view name, int slot);
    static std::optional<int> ReadInt(const std::string& key);
    static std::optional<float> ReadFloat(const std::string& key);
};

} // namespace game
