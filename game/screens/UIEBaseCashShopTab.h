#pragma once
// The common base of the cash shop's tabs: the managers the shop hands over once, and a tab that is
// shown (its root active, its show-time bindings live) or hidden. Show clears the last showing's
// bindings before OnShow; Hide clears them after switching the tab off.
#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/utilities/MBWithLog.h"

namespace game {

class MAnalytics;
class MCashShop;
class MConfig;
class MData;
class MGiftFxSpawn;
class MMeta;

class UIEBaseCashShopTab : public tessmark::MBWithLog {
public:
    void Init(MConfig* config, MData* data, MAnalytics* analytics, MMeta* meta, MCashShop* cashShop, MGiftFxSpawn* giftFx);
    void Show();
    void Hide();
    bool IsShown() const { return GetGameObject()->IsActiveSelf(); }

    void OnDestroy() override { ShowtimeDisposable.Clear(); }

protected:
    virtual void OnInitialized() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    MConfig* MConfigRef = nullptr;
    MData* MDataRef = nullptr;
    MAnalytics* MAnalyticsRef = nullptr;
    MMeta* MMetaRef = nullptr;
    MCashShop* MCashShopRef = nullptr;
    MGiftFxSpawn* MGiftFxRef = nullptr;
    engine::CompositeDisposable ShowtimeDisposable;
};

} // namespace game
