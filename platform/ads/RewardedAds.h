#pragma once
// The stand-in for the ad-mediation SDK's rewarded advertisements. Like the real one it is loaded or
// not, and showing one takes a while on screen (real time, so it runs on while the game is paused)
// and ends in one of three ways: the reward was earned, the player closed it early, or it failed to
// show. Settings() lets tests and the debug panel choose each of them; ResetSettings() gives the
// defaults (loaded, 2 s on screen, earned). Main thread only.
#include "engine/tasks/Task.h"

#include <string>

namespace platform {

enum class RewardedAdOutcome { Earned, Closed, FailedToShow };

struct RewardedAdOptions {
    bool Loaded = true;
    double ShowSeconds = 2.0;
    RewardedAdOutcome Result = RewardedAdOutcome::Earned;
};

class RewardedAds {
public:
    using Outcome = RewardedAdOutcome;
    using Options = RewardedAdOptions;

    static Options& Settings() { return _settings; }
    static void ResetSettings() { _settings = Options{}; }

    static bool IsReady() { return _settings.Loaded; }
    // Shows one for the placement and answers how it ended, after its time on screen; one that is
    // not loaded fails at once.
    static engine::Task<Outcome> Show(std::string placement);
    static int ShownCount() { return _shownCount; }

private:
    static inline Options _settings{};
    static inline int _shownCount = 0;
};

} // namespace platform
