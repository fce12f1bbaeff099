#pragma once
// Decides whether and when the game itself asks for a rating: once per run, 300 s into the run's
// first continent gameplay, while the player has not rated and has not closed the prompt too often
// (after a close only in a run more than 23 hours later, at most three closes). It then waits for
// the network, holds interstitials back for 60 s, shows the rate-us popup marked as opened by the
// schedule, and lets interstitials come back 20 s after it closes. All waits run on scaled time.
// A stored status outside the four known values is logged and leaves the schedule idle.
#include "engine/core/Handle.h"
#include "framework/core/BaseSystem.h"

namespace tessmark {
class MNetwork;
}

namespace game {

class MAds;
class MData;
class MGameMode;
class UIPRateUsPopup;

class SRateUsShow : public tessmark::BaseSystem {
public:
    int _secondsSinceStartupToShow = 300;
    int _disableAdsForSecondsBeforeShow = 60;
    int _enableAdsAfterClosingInSeconds = 20;
    int _maxClosedTimesBeforeStopShowing = 2;
    // More than this since the last close before the prompt may come back.
    static constexpr double kHoursBetweenPrompts = 23.0;

    // Where the schedule stands (tests read it).
    enum class Phase { Waiting, Idle, Armed, WaitingForNetwork, HoldingAds, Shown, Done };
    Phase CurrentPhase() const { return _phase; }
    int AdsDisableId() const { return _adsDisableId; }

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    engine::Task<void> DelayedInit();
    void BindShowRateUs();
    engine::Task<void> ActivateRateUsSequence();
    bool RatedMeanwhile() const;

    int _currentStatus = 0;
    engine::Handle<MAds> _mAds;
    int _adsDisableId = 0;
    engine::Handle<MData> _mData;
    engine::Handle<tessmark::MNetwork> _mNetwork;
    engine::Handle<MGameMode> _mGameMode;
    engine::Handle<UIPRateUsPopup> _uipRateUs;
    Phase _phase = Phase::Waiting;
};

} // namespace game
