#pragma once
// How the daily reward week reaches its gifts by asset name: the gift's kind for the week's log, and
// its grant with a source text. A name with no gift is reported by the catalogue and grants nothing.
#include <string>

namespace game {

class DailyRewardGifts {
public:
    static std::string TypeName(const std::string& giftName);
    static void Grant(const std::string& giftName, const std::string& source);
};

} // namespace game
