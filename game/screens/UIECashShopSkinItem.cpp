/*
 * Builds a skin card in code, layer by layer from back to front: the outline, the card's face, the
 * button slot and the lock. It fills the base item's pointers where a skin has such a part and
 * adds its own for selecting. ShowAreas then switches the purchase areas only; the outline, the
 * select button, the selected mark and the lock are left active for the code that holds the item
 * to set.
 */
#include "game/screens/UIECashShopSkinItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

namespace game {
namespace {

// How far the outline reaches past the card on each side; it also widens the outline's corner
// radius, so the two must change together.
constexpr float kOutline = 8.0f;

engine::GameObject* Area(engine::GameObject* parent, const char* name) { return ScreenLayout::Stretch(parent, name)->GetGameObject(); }

// A tighter layout than the base row's price. The number ends at 186 (76 + 110), so the button has
// to be at least that wide, which means a card of 210 or more.
engine::Text* PriceLabel(engine::GameObject* button) {
    ScreenLayout::Icon(button, "Crystal", {0.0f, 0.5f}, {44.0f, 0.0f}, 52.0f, ScreenLayout::Emoji("💎"));
    return ScreenLayout::Label(button, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {76.0f, 0.0f}, {110.0f, 70.0f}, "0", ScreenPalette::kBodySize,
                               ScreenPalette::LightText(), true, engine::TextAnchor::MiddleLeft);
}

} // namespace

// MiddleLabel and the advertisement pointers stay null on a skin, so code that writes them without
// a check, as the crystals and money tabs do, must not be given one.
UIECashShopSkinItem* UIECashShopSkinItem::Create(engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                                                 CashShopItemType type, PurchaseOptions options) {
    engine::RectTransform* card = ScreenLayout::Rect(parent, "SkinItem", {0.5f, 1.0f}, {0.5f, 1.0f}, position, size);
    auto* item = card->GetGameObject()->AddComponent<UIECashShopSkinItem>();
    item->Type = type;
    item->CanBePurchasedFor = options;
    engine::GameObject* root = card->GetGameObject();
    engine::RectTransform* outline = ScreenLayout::Stretch(root, "SelectedOutline");
    // Negative minimum and positive maximum offsets push the stretched rect out by 8 on every
    // side. With the radius raised from 20 to 28, the corners keep the same centre and the ring
    // stays equally thick around them.
    outline->SetOffsetMin({-kOutline, -kOutline});
    outline->SetOffsetMax({kOutline, kOutline});
    ScreenLayout::Fill(outline, ScreenPalette::Go(), 20.0f + kOutline);
    item->SelectedOutlineGo = outline->GetGameObject();
    // Made after the outline so that it covers its middle and leaves only the ring visible. The
    // face is a child because the root's own graphic would lie behind the outline.
    ScreenLayout::Fill(ScreenLayout::Stretch(root, "Main"), engine::Color::FromBytes(246, 241, 228), 20.0f);
    item->PreviewRoot = root;
    // There is no icon to start the gift effects from, so the whole card serves.
    item->FxSpawnFromRt = card;

    // Leaves 12 on each side, the same as the 12 below the slot: a card 300 wide gets buttons 276
    // wide.
    const engine::Vector2 buttonSize{size.x - 24.0f, 96.0f};
    engine::RectTransform* buttons = ScreenLayout::Rect(root, "Buttons", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 12.0f}, buttonSize);
    item->ForCrystalsPartGo = Area(buttons->GetGameObject(), "ForCrystals");
    tessmark::PIButton* forCrystals =
        ScreenLayout::Button(item->ForCrystalsPartGo, "ForCrystalsButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, buttonSize, ScreenPalette::Go());
    item->ForCrystalsButton = forCrystals;
    // As in the base row, both looks share one button, and the code that binds the skin has to
    // switch one of them off.
    item->ForCrystalsEnoughGo = Area(forCrystals->GetGameObject(), "Enough");
    item->ForCrystalCostLabelEnough = PriceLabel(item->ForCrystalsEnoughGo);
    item->ForCrystalsNotEnoughGo = Area(forCrystals->GetGameObject(), "NotEnough");
    ScreenLayout::Fill(ScreenLayout::Stretch(item->ForCrystalsNotEnoughGo, "Grey"), ScreenPalette::Disabled(), ScreenPalette::kCornerRadius);
    item->ForCrystalCostLabelNotEnough = PriceLabel(item->ForCrystalsNotEnoughGo);
    item->DirectPartGo = Area(buttons->GetGameObject(), "Direct");
    tessmark::PIButton* direct =
        ScreenLayout::Button(item->DirectPartGo, "DirectButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, buttonSize, ScreenPalette::Go());
    ScreenLayout::ButtonLabel(direct, platform::Localization::Get("Buy"), ScreenPalette::kBodySize);
    item->DirectButton = direct;
    item->CantPurchaseDescriptionGo = Area(buttons->GetGameObject(), "CantPurchase");
    // Where the base row shows a dash, a skin that cannot be bought shows this text.
    ScreenLayout::Label(item->CantPurchaseDescriptionGo->GetComponent<engine::RectTransform>(), platform::Localization::Get("DailyRewards"),
                        ScreenPalette::kSmallSize, ScreenPalette::Disabled(), true);

    // These two areas fill the same slot as the purchase areas, so only one of them all should be
    // active at a time.
    item->CanSelectPartGo = Area(buttons->GetGameObject(), "CanSelect");
    tessmark::PIButton* select =
        ScreenLayout::Button(item->CanSelectPartGo, "SelectButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, buttonSize, ScreenPalette::Header());
    ScreenLayout::ButtonLabel(select, platform::Localization::Get("Select"), ScreenPalette::kBodySize);
    item->SelectButton = select;
    item->SelectedPartGo = Area(buttons->GetGameObject(), "Selected");
    ScreenLayout::Label(item->SelectedPartGo->GetComponent<engine::RectTransform>(), platform::Localization::Get("Selected"),
                        ScreenPalette::kBodySize, ScreenPalette::Go(), true);

    // Half of 56 as the radius makes a circle. Its centre lies 18 inside the card's top right
    // corner, so the circle sticks out by 10 on both sides.
    engine::RectTransform* lock = ScreenLayout::Rect(root, "Lock", {1.0f, 1.0f}, {0.5f, 0.5f}, {-18.0f, -18.0f}, {56.0f, 56.0f});
    ScreenLayout::Fill(lock, ScreenPalette::Header(), 28.0f);
    engine::RectTransform* glyph = ScreenLayout::Stretch(lock->GetGameObject(), "Glyph");
    // Insets of 14 at the sides and 12 above and below leave the glyph 28 wide and 32 high within
    // the circle.
    glyph->SetOffsetMin({14.0f, 12.0f});
    glyph->SetOffsetMax({-14.0f, -12.0f});
    ScreenLayout::Fill(glyph, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(engine::SymbolGlyph::Lock));
    item->LockSpriteGO = lock->GetGameObject();
    item->ShowAreas();
    return item;
}

} // namespace game
