/*
 * Builds the whole tree of a shop row in code and returns the item with its public pointers
 * filled, ready for a tab to bind. The purchase areas are full-size layers in one slot at the
 * right edge, so changing the way to buy means switching layers on and off, not moving them.
 * Create stores the options first and calls ShowAreas last, once the layers exist. Costs, uses
 * left and the countdown start as placeholder texts that a tab overwrites.
 */
#include "game/screens/UIECashShopBaseItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

namespace game {
namespace {

// The slot and each button in it share this size, and the fixed offsets of the texts inside count
// on its width: the timer starts at 96 and is 196 wide, so it ends at 292 of 300.
constexpr engine::Vector2 kButtonSize{300.0f, 132.0f};

// A child stretched over its parent. Areas under the same parent lie on top of each other, so
// visibility alone decides which one is seen.
engine::GameObject* Area(engine::GameObject* parent, const char* name) {
    return ScreenLayout::Stretch(parent, name)->GetGameObject();
}

// A crystal price on a button: the crystal and the number.
engine::Text* PriceLabel(engine::GameObject* button, engine::Color text) {
    // The number is left-aligned from 110 to 280 of the button's 300, so a longer price grows away
    // from the crystal.
    ScreenLayout::Icon(button, "Crystal", {0.0f, 0.5f}, {66.0f, 0.0f}, 64.0f, ScreenLayout::Emoji("💎"));
    return ScreenLayout::Label(button, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {110.0f, 0.0f}, {170.0f, 80.0f}, "0", ScreenPalette::kButtonSize,
                               text, true, engine::TextAnchor::MiddleLeft);
}

} // namespace

// The component sits on the card itself, so deactivating the item's object hides the whole row;
// the crystals tab relies on this for a disabled advertisement item. The position counts from the
// parent's top centre to the card's top centre.
UIECashShopBaseItem* UIECashShopBaseItem::Create(engine::GameObject* parent, const char* name, engine::Vector2 position,
                                                 engine::Vector2 size, CashShopItemType type, PurchaseOptions options,
                                                 std::string_view icon, std::string_view title) {
    engine::RectTransform* card = ScreenLayout::Rect(parent, name, {0.5f, 1.0f}, {0.5f, 1.0f}, position, size);
    ScreenLayout::Fill(card, engine::Color::FromBytes(246, 241, 228), 20.0f);
    auto* item = card->GetGameObject()->AddComponent<UIECashShopBaseItem>();
    item->Type = type;
    item->CanBePurchasedFor = options;
    engine::GameObject* root = card->GetGameObject();
    // The icon is also where the gift effects start: the tabs pass this rect to MGiftFxSpawn.
    item->FxSpawnFromRt = ScreenLayout::Icon(root, "Icon", {0.0f, 0.5f}, {96.0f, 0.0f}, 124.0f, ScreenLayout::Emoji(icon))->GetRectTransform();
    // The 520 taken off the width is 180 to the left of the text, 324 for the buttons and their
    // margin, and a gap of 16. In a row 900 wide the text is 380 wide and ends at 560, while the
    // buttons start at 576.
    ScreenLayout::Label(root, "Title", {0.0f, 0.5f}, {0.0f, 0.5f}, {180.0f, 34.0f}, {size.x - 520.0f, 50.0f}, title, ScreenPalette::kSmallSize,
                        ScreenPalette::Disabled(), true, engine::TextAnchor::MiddleLeft);
    item->MiddleLabel = ScreenLayout::Label(root, "Amount", {0.0f, 0.5f}, {0.0f, 0.5f}, {180.0f, -20.0f}, {size.x - 520.0f, 70.0f}, "",
                                            ScreenPalette::kTitleSize, ScreenPalette::BodyText(), true, engine::TextAnchor::MiddleLeft);

    engine::RectTransform* buttons = ScreenLayout::Rect(root, "Buttons", {1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, kButtonSize);
    // For crystals: two looks on one button.
    item->ForCrystalsPartGo = Area(buttons->GetGameObject(), "ForCrystals");
    tessmark::PIButton* forCrystals = ScreenLayout::Button(item->ForCrystalsPartGo, "ForCrystalsButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                           kButtonSize, ScreenPalette::Go());
    item->ForCrystalsButton = forCrystals;
    // Both looks are children of the one button, so it takes the click whichever look is on.
    // Neither is switched off here; the money tab's SetButtons leaves exactly one active.
    item->ForCrystalsEnoughGo = Area(forCrystals->GetGameObject(), "Enough");
    item->ForCrystalCostLabelEnough = PriceLabel(item->ForCrystalsEnoughGo, ScreenPalette::LightText());
    item->ForCrystalsNotEnoughGo = Area(forCrystals->GetGameObject(), "NotEnough");
    // Made before the price so that it lies under the number while covering the button's own fill.
    ScreenLayout::Fill(ScreenLayout::Stretch(item->ForCrystalsNotEnoughGo, "Grey"), ScreenPalette::Disabled(), ScreenPalette::kCornerRadius);
    item->ForCrystalCostLabelNotEnough = PriceLabel(item->ForCrystalsNotEnoughGo, ScreenPalette::LightText());
    // Direct.
    item->DirectPartGo = Area(buttons->GetGameObject(), "Direct");
    tessmark::PIButton* direct =
        ScreenLayout::Button(item->DirectPartGo, "DirectButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kButtonSize, ScreenPalette::Go());
    ScreenLayout::ButtonLabel(direct, platform::Localization::Get("Buy"));
    item->DirectButton = direct;
    // For an advertisement: watch with the uses left, or the countdown when used up.
    item->ForAdPartGo = Area(buttons->GetGameObject(), "ForAd");
    tessmark::PIButton* forAd =
        ScreenLayout::Button(item->ForAdPartGo, "ForAdButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kButtonSize, ScreenPalette::Accent());
    item->ForAdButton = forAd;
    item->ForAdAvailableGo = Area(forAd->GetGameObject(), "Available");
    ScreenLayout::Icon(item->ForAdAvailableGo, "AdIcon", {0.0f, 0.5f}, {62.0f, 0.0f}, 72.0f, ScreenLayout::Emoji("📺"));
    ScreenLayout::Label(item->ForAdAvailableGo, "Watch", {0.0f, 0.5f}, {0.0f, 0.5f}, {108.0f, 12.0f}, {180.0f, 60.0f},
                        platform::Localization::Get("Watch"), ScreenPalette::kButtonSize, ScreenPalette::LightText(), true,
                        engine::TextAnchor::MiddleLeft);
    item->ForAdCountText = ScreenLayout::Label(item->ForAdAvailableGo, "Count", {0.0f, 0.5f}, {0.0f, 0.5f}, {108.0f, -36.0f},
                                               {180.0f, 40.0f}, "1", ScreenPalette::kSmallSize, ScreenPalette::LightText(), false,
                                               engine::TextAnchor::MiddleLeft);
    item->ForAdNotAvailableGo = Area(forAd->GetGameObject(), "NotAvailable");
    ScreenLayout::Fill(ScreenLayout::Stretch(item->ForAdNotAvailableGo, "Grey"), ScreenPalette::Disabled(), ScreenPalette::kCornerRadius);
    ScreenLayout::Icon(item->ForAdNotAvailableGo, "Wait", {0.0f, 0.5f}, {56.0f, 0.0f}, 64.0f, ScreenLayout::Emoji("⏳"));
    item->ForAdTimerText = ScreenLayout::Label(item->ForAdNotAvailableGo, "Timer", {0.0f, 0.5f}, {0.0f, 0.5f}, {96.0f, 0.0f},
                                               {196.0f, 70.0f}, "00:00:00", ScreenPalette::kBodySize, ScreenPalette::LightText(), true,
                                               engine::TextAnchor::MiddleLeft);
    // The available look stays on until RefreshAdState in the crystals tab chooses by the uses
    // left.
    item->ForAdNotAvailableGo->SetActive(false);
    // Cannot be bought.
    item->CantPurchaseDescriptionGo = Area(buttons->GetGameObject(), "CantPurchase");
    ScreenLayout::Label(item->CantPurchaseDescriptionGo->GetComponent<engine::RectTransform>(), "-", ScreenPalette::kBodySize, ScreenPalette::Disabled());
    // Must follow the building of the areas: ShowAreas skips null pointers, so an earlier call
    // would leave every area switched on.
    item->ShowAreas();
    return item;
}

// Compares the numeric values of PurchaseOptions, so renumbering the enum changes what is shown.
// ForCrystalsAndDirect (0) turns on two areas and each other value turns on one: ForCrystalsOnly
// (2), for example, leaves just the crystal area. A new value without a condition here would show
// no area at all. The null checks are needed because UIECashShopSkinItem inherits this method but
// builds no advertisement area.
void UIECashShopBaseItem::ShowAreas() {
    const int option = static_cast<int>(CanBePurchasedFor);
    if (ForCrystalsPartGo != nullptr) ForCrystalsPartGo->SetActive(option == 0 || option == 2);
    if (DirectPartGo != nullptr) DirectPartGo->SetActive(option == 0 || option == 1);
    if (CantPurchaseDescriptionGo != nullptr) CantPurchaseDescriptionGo->SetActive(option == 3);
    if (ForAdPartGo != nullptr) ForAdPartGo->SetActive(option == 4);
}

} // namespace game
