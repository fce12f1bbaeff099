#pragma once
// One item of a cash shop tab: its icon and amount, and the areas its purchase options show: the
// crystal price (an enough and a not-enough look), a direct button that grants at once, the
// rewarded-advertisement area (available with its uses left, or used up with the recharge
// countdown), or a description when it cannot be bought. Built by Create; the tab binds it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/math/Vector.h"
#include "framework/utilities/MBWithLog.h"
#include "game/config/CashShopItemType.h"

#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class UIECashShopBaseItem : public tessmark::MBWithLog {
public:
    enum class PurchaseOptions { ForCrystalsAndDirect = 0, DirectOnly = 1, ForCrystalsOnly = 2, CantPurchase = 3, ForAd = 4 };

    // A row of the given size under parent, showing icon and title, its areas set up for options.
    static UIECashShopBaseItem* Create(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                                       CashShopItemType type, PurchaseOptions options, std::string_view icon, std::string_view title);

    CashShopItemType Type = CashShopItemType::CrystalsSmall;
    PurchaseOptions CanBePurchasedFor = PurchaseOptions::DirectOnly;
    int ForAdMaxCount = 1;
    int ForAdRechargeTime = 86400;

    engine::Text* MiddleLabel = nullptr;
    engine::RectTransform* FxSpawnFromRt = nullptr;
    engine::Button* ForCrystalsButton = nullptr;
    engine::GameObject* ForCrystalsPartGo = nullptr;
    engine::GameObject* ForCrystalsEnoughGo = nullptr;
    engine::GameObject* ForCrystalsNotEnoughGo = nullptr;
    engine::Text* ForCrystalCostLabelEnough = nullptr;
    engine::Text* ForCrystalCostLabelNotEnough = nullptr;
    engine::Button* DirectButton = nullptr;
    engine::GameObject* DirectPartGo = nullptr;
    engine::GameObject* ForAdPartGo = nullptr;
    engine::Button* ForAdButton = nullptr;
    engine::GameObject* ForAdAvailableGo = nullptr;
    engine::GameObject* ForAdNotAvailableGo = nullptr;
    engine::Text* ForAdTimerText = nullptr;
    engine::Text* ForAdCountText = nullptr;
    engine::GameObject* CantPurchaseDescriptionGo = nullptr;
    engine::CompositeDisposable ButtonBindingDisposable;

    void OnDestroy() override { ButtonBindingDisposable.Clear(); }

private:
    // Shows the areas of the item's purchase options and hides the others.
    void ShowAreas();
};

} // namespace game
