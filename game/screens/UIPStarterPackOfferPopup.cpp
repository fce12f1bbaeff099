/*
 * Lays out the offer card, fills its three rows from the configuration and runs the claim from tap
 * to hide. MakeTemplate stores the widgets in the popup, OnCreation resolves the managers and an
 * ad-disable id, and each show then holds the ads, refreshes the rows and binds timer and buttons.
 * TakeOffer applies the pack first, drops the button bindings, starts the effects and waits them
 * out before hiding. Closed or claimed, the popup ends in OnHideEnd, which releases the ads and
 * reads the offer status to decide whether the HUD button comes back.
 */
#include "game/screens/UIPStarterPackOfferPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "framework/ui/UIM.h"
#include "game/config/CashShopItemType.h"
#include "game/config/MConfig.h"
#include "game/core/CountdownFormat.h"
#include "game/progression/GiftCatalogue.h"
#include "game/progression/MCashShop.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPStarterPackOfferButton.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 1160.0f;
constexpr float kRowWidth = 780.0f;
constexpr float kRowHeight = 170.0f;
// Rows hang from the card's top edge at -290, -480 and -670, with 20 units between them. The last
// one ends at -840, which leaves 90 units above the Buy button, whose top lies 930 below the
// card's top.
constexpr float kFirstRowTop = -290.0f;
constexpr float kRowStep = 190.0f;

engine::Color RowColor() { return engine::Color::FromBytes(234, 240, 246); }

// The gifts in row order and the fly effect each row starts.
struct RowGift {
    // A pointer to the config member that names the gift, so one loop can read three different
    // fields.
    const std::string CashShopConfig::*Field;
    const char* FieldName;
    GiftType Fly;
};
// Indexed together with the reward arrays up to kRows, so the entry count and order must match the
// rows: a fourth row needs kRows raised to 4 and an entry here.
constexpr RowGift kRowGifts[] = {
    {&CashShopConfig::StarterPackMoney, "StarterPackMoney", GiftType::Money},
    {&CashShopConfig::StarterPackCrystals, "StarterPackCrystals", GiftType::Crystals},
    {&CashShopConfig::StarterPackBooster, "StarterPackBooster", GiftType::Booster},
};

} // namespace

tessmark::ObjectTemplate UIPStarterPackOfferPopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPStarterPackOfferPopup>();
        // Takes the touches that land beside the card, so they do not reach what lies beneath.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 20.0f},
                                                      {kCardWidth, kCardHeight}, ScreenPalette::Panel())
                                       ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardWidth, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Icon(header->GetGameObject(), "Gift", {0.0f, 0.5f}, {90.0f, 4.0f}, 100.0f, ScreenLayout::Emoji("🎁"));
        ScreenLayout::Label(header, platform::Localization::Get("StarterPack"), ScreenPalette::kTitleSize, ScreenPalette::LightText(),
                            true);
        tessmark::PIButton* close = ScreenLayout::Button(card, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -20.0f},
                                                         {110.0f, 110.0f}, ScreenPalette::Warning());
        ScreenLayout::Icon(close->GetGameObject(), "X", {0.5f, 0.5f}, {0.0f, 4.0f}, 56.0f, ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        popup->_closeButton = close;

        engine::RectTransform* timer = ScreenLayout::Rect(card, "Timer", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -215.0f}, {400.0f, 84.0f});
        ScreenLayout::Fill(timer, ScreenPalette::Accent(), 42.0f);
        ScreenLayout::Icon(timer->GetGameObject(), "Hourglass", {0.0f, 0.5f}, {56.0f, 0.0f}, 60.0f, ScreenLayout::Emoji("⏳"));
        popup->_timerText = ScreenLayout::Label(timer->GetGameObject(), "Time", {0.5f, 0.5f}, {0.5f, 0.5f}, {30.0f, 0.0f},
                                                {300.0f, 80.0f}, "00:00:00", ScreenPalette::kButtonSize, ScreenPalette::LightText(), true);

        for (int i = 0; i < kRows; ++i) {
            const float top = kFirstRowTop - kRowStep * static_cast<float>(i);
            engine::RectTransform* row = ScreenLayout::Rect(card, "Reward", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {kRowWidth, kRowHeight});
            ScreenLayout::Fill(row, RowColor(), ScreenPalette::kCornerRadius);
            // The gift emoji and the blank description are placeholders that SetupRewards replaces
            // for each row that has a gift.
            popup->_rewardIcons[i] =
                ScreenLayout::Icon(row->GetGameObject(), "Icon", {0.0f, 0.5f}, {110.0f, 0.0f}, 130.0f, ScreenLayout::Emoji("🎁"));
            popup->_rewardDescriptionTexts[i] =
                ScreenLayout::Label(row->GetGameObject(), "Description", {0.0f, 0.5f}, {0.0f, 0.5f}, {220.0f, 0.0f}, {520.0f, 120.0f},
                                    "", 64, ScreenPalette::BodyText(), true, engine::TextAnchor::MiddleLeft);
        }

        tessmark::PIButton* buy = ScreenLayout::Button(card, "Buy", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 170.0f},
                                                       ScreenPalette::Go());
        ScreenLayout::ButtonLabel(buy, platform::Localization::Get("Claim"), 56);
        popup->_buyButton = buy;
    };
    return result;
}

engine::Task<void> UIPStarterPackOfferPopup::OnCreation() {
    engine::Handle<UIPStarterPackOfferPopup> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MCashShop* cashShop = co_await tessmark::Managers::ResolveAsync<MCashShop>();
    MGiftFxSpawn* giftFx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    // One check after the last await is enough, because nothing before it touches a member.
    if (!self) co_return;
    _mData = data;
    _mConfig = config;
    _mAds = ads;
    _mCashShop = cashShop;
    _mGiftFx = giftFx;
    // One id is taken per popup and reused, so the hold placed in OnShowBegin is released under
    // the same id in OnHideEnd.
    if (ads != nullptr) _adsDisableId = ads->GetInterstitialTemporaryDisableId();
}

void UIPStarterPackOfferPopup::OnShowBegin() {
    if (_mAds) _mAds->TemporaryDisableAdsWithId(_adsDisableId);
    SetupRewards();
    if (MCashShop* cashShop = _mCashShop.Get())
        ShowtimeDisposables().Add(cashShop->TimeTillStarterPackOfferEnds.AsObservable().DistinctUntilChanged().Subscribe(
            [this](const MCashShop::TimeSpan& span) {
                CountdownFormat::HoursMinutesSeconds(span, _timerBuffer);
                _timerText->SetText(_timerBuffer);
            }));
    // The clicks go in a bag of their own, so TakeOffer can drop them while the countdown
    // subscription stays.
    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this](const engine::Unit&) {
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_buyButton).Subscribe([this](const engine::Unit&) {
        tessmark::TaskExtension::RunParallel(TakeOffer());
    }));
}

void UIPStarterPackOfferPopup::SetupRewards() {
    const CashShopConfig* shop = _mConfig ? _mConfig->CashShop() : nullptr;
    for (int i = 0; i < kRows; ++i) {
        const std::string name = shop != nullptr ? shop->*kRowGifts[i].Field : std::string();
        const std::shared_ptr<GiftBase> gift = GiftCatalogue::Get(name);
        // The icon's parent is the whole row. It is set both ways, so a row hidden on one show can
        // return on a later one, and TakeOffer reads the same flag to skip the effect of a hidden
        // row.
        _rewardIcons[i]->GetGameObject()->GetParent()->SetActive(gift != nullptr);
        if (gift == nullptr) {
            LogError(fmt::format("CashShopConfig.json: {} \"{}\" names no gift; its row is left out", kRowGifts[i].FieldName, name));
            continue;
        }
        _rewardIcons[i]->SetSprite(gift->Icon());
        _rewardDescriptionTexts[i]->SetText(gift->Description());
        _rewardDescriptionTexts[i]->SetColor(gift->DescriptionColor());
    }
}

engine::Task<void> UIPStarterPackOfferPopup::TakeOffer() {
    engine::Handle<UIPStarterPackOfferPopup> self(this);
    // The pack is applied before the wait, so it does not depend on the popup outliving the
    // effects.
    if (_mCashShop) _mCashShop->ApplyStarterPackPurchase();
    // From here further taps on Claim or Close no longer reach their handlers, so the pack is not
    // applied twice and Hide is not started early. OnShowBegin binds both again on the next show.
    ButtonsBindingsDisposables().Clear();
    MGiftFxSpawn* giftFx = _mGiftFx.Get();
    // With an AnimationDuration of 1 second the popup stays for 1.15 seconds; without the effects
    // manager it stays for 0.15.
    const float wait = (giftFx != nullptr ? giftFx->AnimationDuration : 0.0f) + kHideAfterFxSeconds;
    if (giftFx != nullptr)
        for (int i = 0; i < kRows; ++i)
            if (_rewardIcons[i]->GetGameObject()->GetParent()->IsActiveSelf())
                tessmark::TaskExtension::RunParallel(giftFx->SpawnGiftFx(kRowGifts[i].Fly, _rewardIcons[i]->GetRectTransform()));
    // The scaled delay follows the game's time scale. The token ties it to the popup's life, and
    // the handle check below covers a popup that is gone when the wait ends.
    co_await engine::Tasks::Delay(wait, engine::DelayType::Scaled, engine::Tasks::DestroyToken(this));
    if (!self) co_return;
    tessmark::TaskExtension::RunParallel(Hide(true));
}

void UIPStarterPackOfferPopup::OnHideEnd() {
    if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
    // True after a plain close while the offer still runs; a claimed or expired offer brings no
    // button back.
    if (_mData && _mData->StarterPackOfferStatus.Value() == StarterPackOfferStatusEnum::InProgress)
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPStarterPackOfferButton>(true));
}

} // namespace game
