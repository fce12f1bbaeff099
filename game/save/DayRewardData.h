#pragma once
// The rewards chosen for one day of the daily-reward week, each named by its gift asset; Reward2 is
// empty when the day has one reward. A name only has to stay valid within one version of the game:
// the week is chosen again whenever the version changes.
#include <string>

namespace game {

struct DayRewardData {
    std::string Reward1;
    std::string Reward2;

    bool HasReward2() const { return !Reward2.empty(); }
    bool operator==(const DayRewardData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("Reward1", Reward1);
        v("Reward2", Reward2);
    }
};

} // namespace game
