/*
 * Shows the no-ads offer as a card over a dimmed screen and records its acceptance in MData.
 * OnCreation resolves the managers and obtains one id for pausing ads; OnShowBegin pauses them
 * under that id, writes the subtitle and binds the buttons, and OnHideEnd resumes them. Taking the
 * offer sets the purchase flag, starts the hide and, after a delay, opens the success panel.
 */
#include "game/screens/UIPNoAdsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedText.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr engine::Vector2 kCardSize{920.0f, 940.0f};

// The label shows its term in the current language, and again after every language change.
void FollowLanguage(engine::Text* label, const char* term) {
    label->GetGameObject()->AddComponent<platform::LocalizedText>()->SetTerm(term);
}
} // namespace

tessmark::ObjectTemplate UIPNoAdsPopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPNoAdsPopup>();
        // The dim layer spans the whole root and takes raycasts, so presses beside the card do not
        // reach the screen beneath.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card =
            ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, kCardSize, ScreenPalette::Panel())->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardSize.x, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        FollowLanguage(ScreenLayout::Label(header, platform::Localization::Get("NoAdsTitle"), ScreenPalette::kTitleSize,
                                           ScreenPalette::LightText(), true),
                       "NoAdsTitle");
        tessmark::PIButton* close = ScreenLayout::Button(card, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -20.0f}, {110.0f, 110.0f},
                                                         ScreenPalette::Warning());
        ScreenLayout::Icon(close->GetGameObject(), "X", {0.5f, 0.5f}, {0.0f, 4.0f}, 56.0f, ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        popup->_closeButton = close;

        // The picture: a screen with the "no" sign over it.
        engine::RectTransform* badge = ScreenLayout::Rect(card, "Picture", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -330.0f}, {260.0f, 260.0f});
        // Half of the 260 side as radius turns the square into a disc.
        ScreenLayout::Fill(badge, ScreenPalette::Background(), 130.0f);
        ScreenLayout::Icon(badge->GetGameObject(), "Tv", {0.5f, 0.5f}, {}, 160.0f, ScreenLayout::Emoji("📺"));
        ScreenLayout::Icon(badge->GetGameObject(), "No", {0.5f, 0.5f}, {}, 200.0f, ScreenLayout::Emoji("🚫"));

        // Starts empty and gets no LocalizedText, because its text is joined from two terms;
        // ManageSubTitle writes it at each show.
        popup->_subTitleText = ScreenLayout::Label(card, "SubTitle", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -500.0f}, {820.0f, 150.0f}, "",
                                                   48, ScreenPalette::BodyText(), true);
        popup->_subTitleText->SetWrap(true);
        popup->_subTitleText->SetRichText(true); // the highlight is a colour tag
        FollowLanguage(ScreenLayout::Label(card, "Note", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -650.0f}, {820.0f, 60.0f},
                                           platform::Localization::Get("NoAdsNote"), ScreenPalette::kSmallSize, ScreenPalette::Disabled()),
                       "NoAdsNote");

        tessmark::PIButton* buy =
            ScreenLayout::Button(card, "Buy", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {520.0f, 150.0f}, ScreenPalette::Go());
        FollowLanguage(ScreenLayout::ButtonLabel(buy, platform::Localization::Get("NoAdsBuy")), "NoAdsBuy");
        popup->_buyButton = buy;
    };
    return result;
}

// Replaces every marker in the main text with the coloured secondary text. For a 10-character text
// with a 3-character marker at index 4, it copies 0 to 3, adds the highlight, sets from to 7 and
// finally copies 7 to 9. A text without a marker comes back unchanged. The marker must not be
// empty, or from would stop advancing and the loop would never end.
std::string UIPNoAdsPopup::ComposeSubTitle(std::string_view mainText, std::string_view secondaryText, std::string_view colour) {
    // The colour is the first format argument and the text the second. fmt::runtime skips the
    // compile-time check, so a format that does not fit these arguments throws when the popup
    // begins to show.
    const std::string highlight = fmt::format(fmt::runtime(HIGHLIGHT_FORMAT), colour, secondaryText);
    const std::string_view marker = MARKER;
    std::string subtitle;
    size_t from = 0;
    for (size_t at = mainText.find(marker); at != std::string_view::npos; at = mainText.find(marker, from)) {
        subtitle.append(mainText.substr(from, at - from));
        subtitle.append(highlight);
        from = at + marker.size();
    }
    // With a marker at the very end, from equals the text's length; substr then gives an empty
    // view and does not throw.
    subtitle.append(mainText.substr(from));
    return subtitle;
}

// Reads both terms at the moment of the call, so each show uses the language current at that time.
void UIPNoAdsPopup::ManageSubTitle() {
    _subTitleText->SetText(ComposeSubTitle(platform::Localization::Get(_subTitleLocalizationMain),
                                           platform::Localization::Get(_subTitleLocalizationSecondary), _subtitleColorString));
}

engine::Task<void> UIPNoAdsPopup::OnCreation() {
    // Two waits follow, and the popup may be destroyed during either; the handle is tested once
    // both are over and before any member is written.
    engine::Handle<UIPNoAdsPopup> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _mData = data;
    _mAds = ads;
    if (data == nullptr) LogError("MData is not there; taking the offer only closes the popup.");
    // Fetched once and kept, since the pause and the resume must name the same id.
    if (ads != nullptr) _adsDisableId = ads->GetInterstitialTemporaryDisableId();
}

void UIPNoAdsPopup::OnShowBegin() {
    ManageSubTitle();
    // Paired with the resume in OnHideEnd, so the pause covers the popup from the start of its
    // show to the end of its hide.
    if (_mAds) _mAds->TemporaryDisableAdsWithId(_adsDisableId);
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this](const engine::Unit&) {
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_buyButton).Subscribe([this](const engine::Unit&) {
        tessmark::TaskExtension::RunParallel(TakeOffer());
    }));
}

// Setting the flag also reaches UIPNoAdsButton, whose subscriptions switch off its face and hide
// its panel.
engine::Task<void> UIPNoAdsPopup::TakeOffer() {
    // The offer takes no payment here: the game has no store to charge through.
    if (_mData) _mData->NoAdsPurchased.SetValue(true);
    // The hide is not awaited, so the delay below starts counting while the popup is still
    // closing.
    tessmark::TaskExtension::RunParallel(Hide(true));
    // The wait follows scaled game time and is bound to the popup's destroy token, so it does not
    // outlive the popup.
    co_await engine::Tasks::Delay(SUCCESS_DELAY, engine::DelayType::Scaled, engine::Tasks::DestroyToken(this));
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPCashShopSuccess>(true));
}

void UIPNoAdsPopup::OnHideEnd() {
    // Runs after either way of closing, the close button or the purchase, because both go through
    // Hide.
    if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
}

} // namespace game
