#pragma once
// The ad-mediation SDK's record of one paid advertisement impression, as analytics reads it.
#include <string>

namespace game {

struct AdImpressionData {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0.0; // US dollars; negative when the network did not tell
};

} // namespace game
