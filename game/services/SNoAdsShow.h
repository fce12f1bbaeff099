#pragma once
// Offers the removal of ads by itself, at most twice a run, once the player has used the ad-reward
// roulette: 5 s after the roulette closes for the second time in the run, and again
// _secondsSinceStartupToSecondShow seconds after that, each time only while the offer is still not
// bought (tested at the moment of each showing). A player who bought it before the run gets
// nothing bound. The waits run on the engine's scaled clock, in any game mode.
#include "engine/core/Handle.h"
#include "framework/core/BaseSystem.h"

namespace game {

class MData;
class UIPAdRewards;
class UIPNoAdsPopup;

class SNoAdsShow : public tessmark::BaseSystem {
public:
    // 5 s: from the roulette's second close to the first showing.
    static constexpr double FIRST_SHOW_DELAY = 5.0;
    int _secondsSinceStartupToSecondShow = 500;

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void BindShowNoAdsPopup();
    // Opens the popup unless the offer was bought meanwhile (an open popup stays as it is).
    void ShowIfNotPurchased();

    engine::Handle<MData> _mData;
    engine::Handle<UIPNoAdsPopup> _uipNoAdsPopup;
    engine::Handle<UIPAdRewards> _uipAdRewards;
};

} // namespace game
