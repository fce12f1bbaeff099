/*
 * Runs the tab's life cycle as template methods: Init stores the managers, and each step ends by
 * calling the derived tab's hook.
 */
#include "game/screens/UIEBaseCashShopTab.h"

namespace game {

void UIEBaseCashShopTab::Init(MConfig* config, MData* data, MAnalytics* analytics, MMeta* meta, MCashShop* cashShop,
                              MGiftFxSpawn* giftFx) {
    MConfigRef = config;
    MDataRef = data;
    MAnalyticsRef = analytics;
    MMetaRef = meta;
    MCashShopRef = cashShop;
    MGiftFxRef = giftFx;
    // Last, since the money tab's override already reads MConfigRef here.
    OnInitialized();
}

void UIEBaseCashShopTab::Show() {
    ShowtimeDisposable.Clear();
    GetGameObject()->SetActive(true);
    OnShow();
}

void UIEBaseCashShopTab::Hide() {
    GetGameObject()->SetActive(false);
    ShowtimeDisposable.Clear();
    OnHide();
}

} // namespace game
