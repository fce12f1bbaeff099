#pragma once
// The crystals tab: crystal packs (their direct button grants at once, flies the crystals and shows
// the success popup) and the crystals for a rewarded advertisement, usable ForAdMaxCount times per
// recharge period after the last use, with the countdown while used up. The advertisement item's
// uses left and last use are stored with the crystals it gives, in the same frame.
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/Task.h"
#include "framework/modules/DateTime.h"
#include "game/config/CashShopItemType.h"
#include "game/screens/UIEBaseCashShopTab.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class UIECashShopBaseItem;

class UIECashShopTabCrystals : public UIEBaseCashShopTab {
public:
    static constexpr const char* AD_PLACEMENT = "Crystals for ad";

    std::vector<std::pair<CashShopItemType, UIECashShopBaseItem*>> CrystalItems;

    // The advertisement item's uses left in this showing (-1 before it is bound).
    int AdItemCount() const { return _adCount; }

protected:
    void OnShow() override;

private:
    void BindAdItem(UIECashShopBaseItem* item);
    void RefreshAdState(UIECashShopBaseItem* item);
    engine::Task<void> DirectFlow(UIECashShopBaseItem* item);
    engine::Task<void> AdFlow(UIECashShopBaseItem* item);

    int _adCount = -1;
    tessmark::DateTime _adLastUse;
    bool _adInProgress = false;
    engine::CompositeDisposable _adTimer;
    std::string _timerBuffer;
};

} // namespace game
