/*
 * Hands the template of each window, panel and transition included here to the template library,
 * one Add per class. A template such as IrisTransition's is only a name and a build function, so
 * registering it creates no game objects; those appear when the build function is run on a root.
 * The name comes from the template itself, which is why none is passed here.
 */
#include "game/screens/ScreenTemplates.h"

#include "game/screens/IrisTransition.h"
#include "game/screens/UIPAdBannerBackground.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPCostPopup.h"
#include "game/screens/UIPConnectionProblemBlock.h"
#include "game/screens/UIPNoConnectionBlock.h"
#include "game/screens/UIPRateUsPopup.h"
#include "game/screens/UIPSettingsButton.h"
#include "game/screens/UIPSettingsPopUp.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPGdrp.h"
#include "game/screens/UIPDailyRewardsButton.h"
#include "game/screens/UIPCashShop.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/screens/UIPFlyingItems.h"
#include "game/screens/UIPBoosterForAdOffer.h"
#include "game/screens/UIPMoneyForAdOffer.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPOfflineIncomePopup.h"
#include "game/screens/UIPRoadManagePopup.h"
#include "game/screens/UIPSpeedUpTutorText.h"
#include "game/screens/UIPTutorFinger.h"
#include "game/screens/UIPAdTimer.h"
#include "game/screens/UIPUpgradeButtons.h"
#include "game/screens/UIPMiniMissions.h"
#include "game/screens/UIWContinentSelection.h"
#include "game/screens/UIWEmptyLoading.h"
#include "game/screens/UIWGameplay.h"
#include "game/screens/UIPShopButton.h"
#include "game/screens/UIPStarterPackOfferButton.h"
#include "game/screens/UIPNoAdsButton.h"
#include "game/screens/UIPNoAdsPopup.h"
#include "game/screens/UIPAdRewards.h"
#include "game/screens/UIPAdBreak.h"
#include "game/screens/UIPAdBreakButton.h"
#include "game/screens/UIPStarterPackOfferPopup.h"
#include "game/screens/UIPChoiceEventPopup.h"

namespace game {

// A new screen needs both its include above and a line here; without the line this function never
// offers its template to the library. The library belongs to the caller and is only borrowed for
// the call, and nothing is remembered between calls, so a second call would add the whole set
// again.
void ScreenTemplates::AddTo(tessmark::UITemplateLibrary& library) {
    library.Add(UIPBoosterTimer::MakeTemplate());
    library.Add(UIWEmptyLoading::MakeTemplate());
    library.Add(UIWGameplay::MakeTemplate());
    library.Add(UIWContinentSelection::MakeTemplate());
    library.Add(UIPInGameTopPanel::MakeTemplate());
    library.Add(UIPAdBannerBackground::MakeTemplate());
    library.Add(UIPOfflineIncomePopup::MakeTemplate());
    library.Add(UIPCityUpgradePopup::MakeTemplate());
    library.Add(UIPRoadManagePopup::MakeTemplate());
    library.Add(UIPDailyRewards::MakeTemplate());
    library.Add(UIPCostPopup::MakeTemplate());
    library.Add(UIPGdrp::MakeTemplate());
    library.Add(UIPNoConnectionBlock::MakeTemplate());
    library.Add(UIPConnectionProblemBlock::MakeTemplate());
    library.Add(UIPRateUsPopup::MakeTemplate());
    library.Add(UIPSettingsButton::MakeTemplate());
    library.Add(UIPSettingsPopUp::MakeTemplate());
    library.Add(UIPFlyingItems::MakeTemplate());
    library.Add(UIPDailyRewardsButton::MakeTemplate());
    library.Add(UIPCashShop::MakeTemplate());
    library.Add(UIPCashShopSuccess::MakeTemplate());
    library.Add(UIPTutorFinger::MakeTemplate());
    library.Add(UIPAdTimer::MakeTemplate());
    library.Add(UIPSpeedUpTutorText::MakeTemplate());
    library.Add(UIPUpgradeButtons::MakeTemplate());
    library.Add(UIPMiniMissions::MakeTemplate());
    library.Add(UIPMoneyForAdOffer::MakeTemplate());
    library.Add(UIPBoosterForAdOffer::MakeTemplate());
    library.Add(UIPShopButton::MakeTemplate());
    library.Add(UIPStarterPackOfferButton::MakeTemplate());
    library.Add(UIPStarterPackOfferPopup::MakeTemplate());
    library.Add(UIPChoiceEventPopup::MakeTemplate());
    // The transition is registered like any window, because its template has the same shape: a
    // name and a function that adds components to the root it is given.
    library.Add(IrisTransition::MakeTemplate());
    library.Add(UIPNoAdsButton::MakeTemplate());
    library.Add(UIPNoAdsPopup::MakeTemplate());
    // Smaller pieces that live inside a screen do not need a line in this list. UIEAdRewardEntry,
    // for one, has no template: its static Create builds it straight under the parent it is given.
    library.Add(UIPAdRewards::MakeTemplate());
    library.Add(UIPAdBreak::MakeTemplate());
    library.Add(UIPAdBreakButton::MakeTemplate());
}

} // namespace game
