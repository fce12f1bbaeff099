/*
 * Handles three parallel groups of skins with one set of methods, where a Group value picks the
 * item list, the unlock record and the saved current id. OnInitialized adds missing unlock records
 * and price labels; OnShow then passes each new crystal count to SetButtons, which rebuilds looks
 * and click bindings. Clicks lead to SelectFlow, CrystalsFlow or DirectFlow, which store the new
 * id, redraw the previews and call SetButtons again for their group. An item type's number doubles
 * as the skin id, so shop items and skin config must share their values.
 */
#include "game/screens/UIECashShopTabSkins.h"

#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/progression/MCashShop.h"
#include "game/save/MData.h"
#include "game/screens/UIECashShopSkinItem.h"
#include "game/screens/UIESkinPreviews.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/services/MAnalytics.h"

#include <fmt/format.h>

namespace game {
namespace {
// Passed to the throttled click of the direct button; the select and crystal buttons take plain
// clicks.
constexpr float kThrottle = 0.5f;
using Options = UIECashShopBaseItem::PurchaseOptions;
} // namespace

std::vector<std::pair<CashShopItemType, UIECashShopSkinItem*>>& UIECashShopTabSkins::Items(Group group) {
    return group == Group::Cities ? CitySkinItems : group == Group::Cars ? CarSkinItems : ColorSchemeItems;
}

// Reads MDataRef without a check, as do CurrentId and SetCurrentId; OnInitialized and OnShow
// return on null before reaching them.
CashShopUnlockDictionary& UIECashShopTabSkins::Unlocked(Group group) {
    CashShopUnlockData& data = MDataRef->CashShopUnlockData;
    return group == Group::Cities ? data.CitySkins : group == Group::Cars ? data.CarSkins : data.ColorSchemes;
}

int UIECashShopTabSkins::CurrentId(Group group) const {
    return group == Group::Cities ? MDataRef->CurrentCitySkinId.Value()
           : group == Group::Cars ? MDataRef->CurrentCarsSkinId.Value()
                                  : MDataRef->CurrentColorSchemeId.Value();
}

void UIECashShopTabSkins::SetCurrentId(Group group, int id) {
    (group == Group::Cities ? MDataRef->CurrentCitySkinId : group == Group::Cars ? MDataRef->CurrentCarsSkinId : MDataRef->CurrentColorSchemeId)
        .SetValue(id);
}

// Gives 0 when the config, its shop section or the entry for this type is absent.
int UIECashShopTabSkins::Cost(CashShopItemType type) const {
    const CashShopConfig* shop = MConfigRef != nullptr ? MConfigRef->CashShop() : nullptr;
    const CashShopItemInfo* info = shop != nullptr ? FindConfigEntry(shop->ItemDictionary, type) : nullptr;
    return info != nullptr ? info->Cost : 0;
}

UIECashShopSkinItem* UIECashShopTabSkins::Item(CashShopItemType type) const {
    for (const auto* group : {&CitySkinItems, &CarSkinItems, &ColorSchemeItems})
        for (const auto& [key, item] : *group)
            if (key == type) return item;
    return nullptr;
}

void UIECashShopTabSkins::OnInitialized() {
    if (MDataRef == nullptr || MConfigRef == nullptr) return;
    // A named local, because shop may refer to it until the end of the method.
    const CashShopConfig defaults;
    const CashShopConfig& shop = MConfigRef->CashShop() != nullptr ? *MConfigRef->CashShop() : defaults;
    const std::pair<Group, CashShopItemType> groups[] = {
        {Group::Cities, shop.CitiesDefaultItem}, {Group::Cars, shop.CarsDefaultItem}, {Group::ColorSchemes, shop.ColorSchemesDefaultItem}};
    // Types that already have a record keep it, so an earlier unlock survives; a type without one
    // starts locked unless it is its group's default.
    for (const auto& [group, defaultItem] : groups)
        for (auto& [type, item] : Items(group)) {
            // Not saved here: the record is written with the next skin grant.
            if (!Unlocked(group).Contains(type)) Unlocked(group).Set(type, type == defaultItem);
            const std::string cost = fmt::format("{}", Cost(type));
            item->ForCrystalCostLabelEnough->SetText(cost);
            item->ForCrystalCostLabelNotEnough->SetText(cost);
        }
    UpdateAllPreviews();
}

// Sets the active flag both ways, so an image hidden by an earlier refresh comes back once its
// sprite is found.
void UIECashShopTabSkins::SetSprite(engine::Image* image, const std::string& sprite, const char* what) {
    const bool known = !sprite.empty() && engine::SpriteCatalogue::Has(sprite);
    if (!known) LogError(fmt::format("{}: no picture \"{}\"; the preview image is left out", what, sprite));
    image->GetGameObject()->SetActive(known);
    if (known) image->SetSprite(engine::SpriteCatalogue::Get(sprite));
}

// Redraws all three groups whichever one changed, since a city choice alters the scheme previews
// and a scheme choice alters the city previews.
void UIECashShopTabSkins::UpdateAllPreviews() {
    const SkinsConfig* skins = MConfigRef != nullptr ? MConfigRef->Skins() : nullptr;
    if (skins == nullptr || MDataRef == nullptr) return;
    const ColorSet* currentScheme = skins->FindColorScheme(MDataRef->CurrentColorSchemeId.Value());
    // Takes the light green country entry as the sample for the whole preview, or the scheme's
    // locked colour when it has no such entry.
    const auto stateColor = [](const ColorSet& scheme) {
        const CountrySpriteColors* colors = FindConfigEntry(scheme.CountryColors, CountryColors::ColorLightGreen);
        return colors != nullptr ? colors->StateColor.ToColor() : scheme.LockedStateColor.ToColor();
    };
    for (auto& [id, preview] : CitySkinPreviews) {
        const CitySkin* skin = skins->FindCitySkin(static_cast<int>(id));
        for (size_t k = 0; k < preview->Cities.size(); ++k) {
            if (skin == nullptr) {
                preview->Cities[k]->GetGameObject()->SetActive(false);
                continue;
            }
            SetSprite(preview->Cities[k], skin->GetCityGradeSprite(SpriteSetColor::Orange, static_cast<int>(k), 0), CashShopItemTypeName(id));
        }
        // With no current scheme found, the sprites are set but the colours stay as they were.
        if (currentScheme == nullptr) continue;
        for (engine::Image* back : preview->CityBackgrounds) back->SetColor(currentScheme->RoadColor.ToColor());
        preview->State->SetColor(stateColor(*currentScheme));
    }
    for (auto& [id, preview] : CarSkinPreviews) {
        const CarSkin* skin = skins->FindCarSkin(static_cast<int>(id));
        for (size_t k = 0; k < preview->Cars.size(); ++k) {
            if (skin == nullptr) {
                preview->Cars[k]->GetGameObject()->SetActive(false);
                continue;
            }
            // The image index is the colour set's value: image 0 shows the car for value 0, image
            // 1 the car for value 1.
            SetSprite(preview->Cars[k], skin->GetColorSetCarSprite(static_cast<SpriteSetColor>(k)), CashShopItemTypeName(id));
        }
    }
    const CitySkin* currentCity = skins->FindCitySkin(MDataRef->CurrentCitySkinId.Value());
    for (auto& [id, preview] : ColorSchemePreviews) {
        const ColorSet* scheme = skins->FindColorScheme(static_cast<int>(id));
        for (size_t k = 0; k < preview->Cities.size(); ++k) {
            const int n = static_cast<int>(k);
            if (currentCity == nullptr) {
                preview->Cities[k]->GetGameObject()->SetActive(false);
                continue;
            }
            // Varies the pictures by index: image 7 gets colour 7 % 5 = 2 and 7 % 3 = 1 for the
            // other two arguments. As 5 and 3 share no factor, a combination first repeats at
            // index 15.
            SetSprite(preview->Cities[k], currentCity->GetCityGradeSprite(static_cast<SpriteSetColor>(n % 5), n % 3, n % 3),
                      CashShopItemTypeName(id));
        }
        if (scheme == nullptr) continue;
        for (engine::Image* back : preview->CityBackgrounds) back->SetColor(scheme->RoadColor.ToColor());
        for (engine::Image* road : preview->Roads) road->SetColor(scheme->RoadColor.ToColor());
        const CountrySpriteColors* colors = FindConfigEntry(scheme->CountryColors, CountryColors::ColorLightGreen);
        preview->State->SetColor(stateColor(*scheme));
        preview->Border->SetColor(colors != nullptr ? colors->BorderColor.ToColor() : scheme->CountryBorderColor.ToColor());
    }
}

void UIECashShopTabSkins::OnShow() {
    if (MDataRef == nullptr) return;
    ShowtimeDisposable.Add(MDataRef->Crystals.AsObservable().DistinctUntilChanged().Subscribe([this](const int& crystals) {
        for (Group group : {Group::Cities, Group::Cars, Group::ColorSchemes}) SetButtons(group, crystals);
    }));
}

// Old bindings are dropped before new ones are added, since this runs repeatedly on the same items
// and a click would otherwise be handled more than once. The count is kept for SelectFlow, which
// receives none.
void UIECashShopTabSkins::SetButtons(Group group, int crystals) {
    _lastCrystals = crystals;
    for (auto& [type, item] : Items(group)) {
        item->ButtonBindingDisposable.Clear();
        if (Unlocked(group).IsUnlocked(type)) {
            item->LockSpriteGO->SetActive(false);
            // The current skin gets no click binding, so choosing it again does nothing.
            if (CurrentId(group) == static_cast<int>(type)) {
                SetButtonStateView(*item, SkinButtonState::Selected, false);
                continue;
            }
            SetButtonStateView(*item, SkinButtonState::CanSelect, false);
            // item = item copies the pointer into the lambda, because the loop's name is a
            // structured binding, which C++17 does not let a lambda capture directly.
            item->ButtonBindingDisposable.Add(tessmark::IObservableExtension::OnClickAsObservable(item->SelectButton)
                                                  .Subscribe([this, group, item = item] { SelectFlow(group, item); }));
            continue;
        }
        item->LockSpriteGO->SetActive(true);
        item->ButtonBindingDisposable.Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(item->DirectButton, kThrottle)
                                              .Subscribe([this, group, item = item](const engine::Unit&) { DirectFlow(group, item).Forget(); }));
        // A count equal to the price is enough: at price 100, 100 crystals bind the button, while
        // 99 show the not-enough look and bind nothing.
        const bool enough = crystals >= Cost(type);
        SetButtonStateView(*item, SkinButtonState::CanBuy, enough);
        if (enough)
            item->ButtonBindingDisposable.Add(tessmark::IObservableExtension::OnClickAsObservable(item->ForCrystalsButton)
                                                  .Subscribe([this, group, item = item] { CrystalsFlow(group, item); }));
    }
}

// Crystals do not change here, so the subscription made in OnShow stays quiet and the redraw must
// be called directly. One group is enough, as the other two keep their current ids.
void UIECashShopTabSkins::SelectFlow(Group group, UIECashShopSkinItem* item) {
    SetCurrentId(group, static_cast<int>(item->Type));
    UpdateAllPreviews();
    SetButtons(group, _lastCrystals);
}

void UIECashShopTabSkins::CrystalsFlow(Group group, UIECashShopSkinItem* item) {
    if (MCashShopRef == nullptr) return;
    const int cost = Cost(item->Type);
    // Tests the live count again, since the button was bound for the count at the last SetButtons.
    if (MDataRef->Crystals.Value() < cost) return;
    // Payment, unlock and selection change in this one call: one end-of-frame save writes them all.
    MDataRef->Crystals.SetValue(MDataRef->Crystals.Value() - cost);
    SetCurrentId(group, static_cast<int>(item->Type));
    MCashShopRef->ApplyPurchase(item->Type);
    UpdateAllPreviews();
    // Needed besides the crystals subscription: that one may run before the unlock is recorded,
    // and it drops equal counts, as after a price of 0.
    SetButtons(group, MDataRef->Crystals.Value());
    if (MAnalytics* analytics = MAnalytics::Resolve()) {
        analytics->TrackSkinUnlocked(CashShopTabs::Skins, item->Type);
        analytics->TrackCrystalsSpent(item->Type, cost);
    }
}

engine::Task<void> UIECashShopTabSkins::DirectFlow(Group group, UIECashShopSkinItem* item) {
    engine::Handle<UIECashShopTabSkins> self(this);
    // A refused purchase ends here, with the selection and the looks unchanged.
    if (MCashShopRef == nullptr || !MCashShopRef->ApplyPurchase(item->Type)) co_return;
    SetCurrentId(group, static_cast<int>(item->Type));
    UpdateAllPreviews();
    SetButtons(group, MDataRef->Crystals.Value());
    // The skin is already unlocked and selected, so if no popup resolves, just the success message
    // is lost. What follows the wait uses the popup and no member of this tab.
    UIPCashShopSuccess* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCashShopSuccess>(30.0f);
    if (popup != nullptr) tessmark::TaskExtension::RunParallel(popup->Show(true));
}

// Purchase parts are switched only when the item's option includes them; the others keep their
// active flag. A DirectOnly item in CanBuy shows DirectPartGo and leaves ForCrystalsPartGo
// untouched, and a CantPurchase item shows its description instead.
void UIECashShopTabSkins::SetButtonStateView(UIECashShopSkinItem& item, SkinButtonState state, bool hasEnoughCrystals) {
    const Options option = item.CanBePurchasedFor;
    item.SelectedOutlineGo->SetActive(state == SkinButtonState::Selected);
    item.SelectedPartGo->SetActive(state == SkinButtonState::Selected);
    item.CanSelectPartGo->SetActive(state == SkinButtonState::CanSelect);
    if (option == Options::ForCrystalsAndDirect || option == Options::ForCrystalsOnly)
        item.ForCrystalsPartGo->SetActive(state == SkinButtonState::CanBuy);
    item.ForCrystalsEnoughGo->SetActive(hasEnoughCrystals);
    item.ForCrystalsNotEnoughGo->SetActive(!hasEnoughCrystals);
    if (option == Options::ForCrystalsAndDirect || option == Options::DirectOnly) item.DirectPartGo->SetActive(state == SkinButtonState::CanBuy);
    if (option == Options::CantPurchase) item.CantPurchaseDescriptionGo->SetActive(state == SkinButtonState::CanBuy);
}

} // namespace game
