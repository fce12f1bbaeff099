/*
 * Sells money and income boosters for crystals, or grants them directly. Costs are written once at
 * initialization, while each showing subscribes to the continent, the crystal balance and the
 * level, which keep the labels and buttons current. A change of balance goes through SetButtons,
 * which decides per item whether its crystal button works. A click then leads to CrystalsFlow,
 * which takes payment before the grant and undoes it on refusal, or to DirectFlow, which takes
 * none.
 */
#include "game/screens/UIECashShopTabMoney.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/map/CContinent.h"
#include "game/progression/MCashShop.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/save/MData.h"
#include "game/screens/UIECashShopBaseItem.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/services/MAnalytics.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr float kThrottle = 0.5f;

engine::Task<void> ShowSuccess() {
    // The popup may come back null; the purchase is already granted by then, so only the message
    // is dropped.
    UIPCashShopSuccess* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCashShopSuccess>(30.0f);
    if (popup != nullptr) tessmark::TaskExtension::RunParallel(popup->Show(true));
}
} // namespace

// Looks the price up on each call, so it works before any showing. A missing config or entry gives
// 0, as it does in Gain.
int UIECashShopTabMoney::Cost(CashShopItemType type) const {
    const CashShopConfig* shop = MConfigRef != nullptr ? MConfigRef->CashShop() : nullptr;
    const CashShopItemInfo* info = shop != nullptr ? FindConfigEntry(shop->ItemDictionary, type) : nullptr;
    return info != nullptr ? info->Cost : 0;
}

int UIECashShopTabMoney::Gain(CashShopItemType type) const {
    const CashShopConfig* shop = MConfigRef != nullptr ? MConfigRef->CashShop() : nullptr;
    const CashShopItemInfo* info = shop != nullptr ? FindConfigEntry(shop->ItemDictionary, type) : nullptr;
    return info != nullptr ? info->Gain : 0;
}

void UIECashShopTabMoney::SetBoosterLabels() {
    for (auto& [type, item] : BoosterItems)
        item->MiddleLabel->SetText(fmt::format("{} {}", Gain(type), platform::Localization::Get("MinuteShort")));
}

void UIECashShopTabMoney::OnInitialized() {
    for (auto* group : {&MoneyItems, &BoosterItems})
        for (auto& [type, item] : *group) {
            // Both looks carry the same price, so SetButtons only has to switch between them.
            const std::string cost = fmt::format("{}", Cost(type));
            item->ForCrystalCostLabelEnough->SetText(cost);
            item->ForCrystalCostLabelNotEnough->SetText(cost);
        }
    SetBoosterLabels();
}

// Without the meta or the save nothing is subscribed, and the buttons get no handlers, since these
// are bound only by SetButtons.
void UIECashShopTabMoney::OnShow() {
    if (MMetaRef == nullptr || MDataRef == nullptr) return;
    ShowtimeDisposable.Add(MMetaRef->CurrentContinent.Subscribe([this](const engine::Handle<CContinent>& continent) {
        // With no current continent the name is left empty and the label ends after the dash.
        const CContinent* current = continent.Get();
        MoneyContinentLabel->SetText(fmt::format("{} - {}", platform::Localization::Get("Money"),
                                                 current != nullptr ? platform::Localization::Get(current->LocalizedName) : ""));
    }));
    // Equal values in a row are dropped, so the handlers are rebuilt only when the balance really
    // changes.
    ShowtimeDisposable.Add(MDataRef->Crystals.AsObservable().DistinctUntilChanged().Subscribe([this](const int& crystals) {
        SetButtons(MoneyItems, crystals, false);
        SetButtons(BoosterItems, crystals, true);
    }));
    // The config gives a crystal amount, and MMeta turns it into money, so these labels are
    // rewritten when the level changes. Booster gains are minutes straight from the config and do
    // not depend on it.
    ShowtimeDisposable.Add(MMetaRef->CCLevelRx.AsObservable().DistinctUntilChanged().Subscribe([this](const int&) {
        for (auto& [type, item] : MoneyItems)
            item->MiddleLabel->SetText(UtilityCalculations::FormatDoubleLong(MMetaRef->CalculateMoneyForCrystals(Gain(type))));
    }));
    SetBoosterLabels();
}

// Runs for each change of balance and again after a purchase. The handlers live on the item and
// not in ShowtimeDisposable, so they outlast Hide until the next call here or the item's
// destruction.
void UIECashShopTabMoney::SetButtons(std::vector<std::pair<CashShopItemType, UIECashShopBaseItem*>>& items, int crystals, bool booster) {
    for (auto& [type, item] : items) {
        // Without this, each change of balance would add one more handler, and a single click
        // would buy several times.
        item->ButtonBindingDisposable.Clear();
        item->ButtonBindingDisposable.Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(item->DirectButton, kThrottle)
                                              .Subscribe([this, item = item](const engine::Unit&) { DirectFlow(item); }));
        // A balance equal to the cost is enough. At a cost of 50, 49 crystals show the grey look
        // and leave the crystal button without a handler, while 50 bind it. The direct button is
        // bound either way.
        const bool enough = crystals >= Cost(type);
        item->ForCrystalsNotEnoughGo->SetActive(!enough);
        item->ForCrystalsEnoughGo->SetActive(enough);
        if (!enough) continue;
        item->ButtonBindingDisposable.Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(item->ForCrystalsButton, kThrottle)
                                              .Subscribe([this, item = item, booster](const engine::Unit&) { CrystalsFlow(item, booster); }));
    }
}

// Runs to its end without awaiting, so payment, grant and any undoing happen within one call. The
// effects come last and are not waited for.
void UIECashShopTabMoney::CrystalsFlow(UIECashShopBaseItem* item, bool booster) {
    if (MDataRef == nullptr || MCashShopRef == nullptr) return;
    const int cost = Cost(item->Type);
    // Nothing is taken for an item the shop cannot grant; otherwise payment and grant land in the
    // same frame's save.
    if (MDataRef->Crystals.Value() < cost) return;
    // Kept for the undoing. With 120 crystals and a cost of 50 the balance drops to 70; a refused
    // grant sets it back to 120. This holds as long as a refused ApplyPurchase leaves the balance
    // alone, since the old value overwrites whatever is there.
    const int before = MDataRef->Crystals.Value();
    MDataRef->Crystals.SetValue(before - cost);
    if (!MCashShopRef->ApplyPurchase(item->Type)) {
        MDataRef->Crystals.SetValue(before);
        return;
    }
    // Reads the balance again instead of reusing the difference, because the grant has run since
    // then.
    SetButtons(booster ? BoosterItems : MoneyItems, MDataRef->Crystals.Value(), booster);
    // Placed after the grant, so a refused purchase is never reported as spending.
    if (MAnalytics* analytics = MAnalytics::Resolve()) analytics->TrackCrystalsSpent(item->Type, cost);
    // By now the purchase is complete; without the effect manager only the animation is missing.
    if (MGiftFxRef == nullptr) return;
    if (booster)
        MGiftFxRef->SpawnIncomeBoosterFx(item->FxSpawnFromRt, 1).Forget();
    else
        MGiftFxRef->SpawnMoneyFx(item->FxSpawnFromRt, 9).Forget();
}

// No crystals are taken, so there is nothing to undo when the grant is refused: it simply ends
// without a popup.
void UIECashShopTabMoney::DirectFlow(UIECashShopBaseItem* item) {
    if (MCashShopRef == nullptr || !MCashShopRef->ApplyPurchase(item->Type)) return;
    ShowSuccess().Forget();
}

} // namespace game
