#pragma once
// The attribution service's event class, of the same shape as the other helpers: its one report,
// the ad revenue, goes from MAnalytics through the ad-revenue connector, so Track holds only the
// console switch. No state.
namespace game {

class AppsFlyerHelper {
public:
    struct Track {
        static bool LogToConsole();
    };
};

} // namespace game
