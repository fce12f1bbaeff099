/*
 * Runs the rate-us popup from the row of stars to the stored result. OnShowBegin resets the choice
 * and binds the buttons, OnStar records how many stars are chosen, and OnRate or OnClose reports
 * the result and starts the hide. The shared state is _rated, where 0 means nothing chosen yet,
 * and OpenedFromManager, which the opener sets and OnHideEnd clears. The advert hold taken in
 * OnShowBegin is released in OnHideEnd under the same id, so the two must stay paired.
 */
#include "game/screens/UIPRateUsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIEStar.h"
#include "game/services/MAds.h"
#include "game/services/MAnalytics.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

// Also the rating from which OnRate opens the store page. MakeStar centres the row on index 2, so
// another count needs another offset there.
constexpr int kStars = 5;
constexpr float kStarSide = 150.0f;
constexpr float kStarSpacing = 165.0f;

// A pulse to a fifth larger and back.
AnimationCurve StarPulse() { return AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}); }

// Letters, digits and "-._~" pass; every other byte is written as %XX.
std::string PercentEncoded(const std::string& text) {
    std::string out;
    // The unsigned type matters: bytes above 127 stay positive and give two hex digits each. A
    // space becomes %20, and an é in UTF-8 becomes %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// Builds one star of the row. Index 2 sits in the middle, so the five centres lie at -330, -165,
// 0, 165 and 330; with a side of 150 the outermost edges reach 405, inside the row's half width of
// 420.
UIEStar* MakeStar(engine::GameObject* parent, int index) {
    const float x = (static_cast<float>(index) - 2.0f) * kStarSpacing;
    engine::RectTransform* rect = ScreenLayout::Rect(parent, "Star", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 20.0f}, {kStarSide, kStarSide});
    engine::GameObject* object = rect->GetGameObject();
    // An invisible image gives the button an area to be pressed. The pulse works on the child
    // "Scalable" instead, so the pressable area keeps its size while the star grows.
    auto* hit = object->AddComponent<engine::Image>();
    hit->SetColor(engine::Color::Clear());
    auto* button = object->AddComponent<engine::Button>();
    engine::RectTransform* scalable = ScreenLayout::Stretch(object, "Scalable");
    engine::GameObject* active =
        ScreenLayout::Icon(scalable->GetGameObject(), "Active", {0.5f, 0.5f}, {}, kStarSide, ScreenLayout::Emoji("⭐"))->GetGameObject();
    // The same glyph tinted a half transparent grey stands for a star that is not chosen;
    // SetActiveState switches between the two looks.
    engine::GameObject* notActive = ScreenLayout::Icon(scalable->GetGameObject(), "NotActive", {0.5f, 0.5f}, {}, kStarSide,
                                                       ScreenLayout::Emoji("⭐"), engine::Color{0.55f, 0.58f, 0.64f, 0.55f})
                                        ->GetGameObject();
    active->SetActive(false);
    auto* star = object->AddComponent<UIEStar>();
    star->SetUp(button, scalable, active, notActive, StarPulse());
    return star;
}

} // namespace

tessmark::ObjectTemplate UIPRateUsPopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPRateUsPopup>();
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {920.0f, 860.0f},
                                                      ScreenPalette::Panel())
                                       ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {920.0f, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Label(header, platform::Localization::Get("RateUs"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        tessmark::PIButton* close = ScreenLayout::Button(card, "Close", {1.0f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -20.0f},
                                                         {110.0f, 110.0f}, ScreenPalette::Warning());
        ScreenLayout::Icon(close->GetGameObject(), "X", {0.5f, 0.5f}, {0.0f, 4.0f}, 56.0f, ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        popup->_closeButton = close;
        ScreenLayout::Label(card, "Question", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f}, {840.0f, 80.0f},
                            platform::Localization::Get("RateUsQuestion"), 52, ScreenPalette::BodyText(), true);
        ScreenLayout::Label(card, "Body", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -270.0f}, {840.0f, 70.0f},
                            platform::Localization::Get("RateUsBody"), ScreenPalette::kBodySize, ScreenPalette::BodyText());
        engine::GameObject* row = ScreenLayout::Rect(card, "Stars", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {840.0f, 200.0f})
                                      ->GetGameObject();
        for (int i = 0; i < kStars; ++i) popup->_rateStars.push_back(MakeStar(row, i));

        tessmark::PIButton* rate = ScreenLayout::Button(card, "Rate", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {480.0f, 170.0f},
                                                        ScreenPalette::Go());
        ScreenLayout::ButtonLabel(rate, platform::Localization::Get("Rate"));
        popup->_rateButton = rate;
        // This group lets OnShowBegin and OnStar fade the whole button, label included, with one
        // value. Only the alpha is changed, so the button still takes presses while it looks
        // disabled, which OnRate relies on to show the hint.
        popup->_rateButtonCG = rate->GetGameObject()->AddComponent<engine::CanvasGroup>();

        engine::RectTransform* tooltip = ScreenLayout::Rect(card, "Tooltip", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 250.0f}, {620.0f, 90.0f});
        ScreenLayout::Fill(tooltip, ScreenPalette::Header(), 45.0f);
        ScreenLayout::Label(tooltip, platform::Localization::Get("ChooseStars"), ScreenPalette::kSmallSize, ScreenPalette::LightText(), true);
        tooltip->GetGameObject()->SetActive(false);
        popup->_tooltipGO = tooltip->GetGameObject();
    };
    return result;
}

engine::Task<void> UIPRateUsPopup::OnCreation() {
    engine::Handle<UIPRateUsPopup> self(this);
    // Cleared before the first wait, so it cannot wipe a value that the opener sets while the
    // managers are still being resolved.
    OpenedFromManager = false;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _mData = data;
    _mConfig = config;
    _mAds = ads;
    // One id is fetched for the popup's lifetime and used for each hold and release. Without the
    // manager it stays 0, and both calls are skipped.
    if (ads != nullptr) _adsDisableId = ads->GetInterstitialTemporaryDisableId();
}

void UIPRateUsPopup::OnShowBegin() {
    if (_mAds) _mAds->TemporaryDisableAdsWithId(_adsDisableId);
    _rateButtonCG->Alpha = DISABLED_RATE_ALPHA;
    _tooltipGO->SetActive(false);
    // Each show starts without a choice, so a rating from an earlier show cannot be sent by
    // pressing the rate button straight away.
    _rated = 0;
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this](const engine::Unit&) { OnClose(); }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_rateButton).Subscribe([this](const engine::Unit&) { OnRate(); }));
    for (size_t i = 0; i < _rateStars.size(); ++i) {
        _rateStars[i]->OnShow();
        _rateStars[i]->SetActiveState(false);
    }
    for (size_t i = 0; i < _rateStars.size(); ++i) {
        // The index is copied into the handler; capturing the loop variable by reference would
        // leave the handler with a dangling reference once the loop ends.
        const int index = static_cast<int>(i);
        bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_rateStars[i]->MainButton).Subscribe([this, index](const engine::Unit&) {
            OnStar(index);
        }));
    }
}

// The pulses start once the popup is fully shown, each star 0.12 s after its left neighbour: 0,
// 0.12, 0.24, 0.36 and 0.48 s. This makes a wave run along the row.
void UIPRateUsPopup::OnShowEnd() {
    for (size_t i = 0; i < _rateStars.size(); ++i)
        _rateStars[i]->Animate(static_cast<float>(i) * _starsAnimationStartInterval, _starsAnimationDuration, _starsAnimationInterval);
}

void UIPRateUsPopup::OnHideEnd() {
    if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
    for (UIEStar* star : _rateStars) star->OnHide();
    // Cleared only at the end of the hide, after OnRate or OnClose has read it. Left set, it would
    // make a later opening from the settings count as a scheduled one.
    OpenedFromManager = false;
}

// Lights every star up to the pressed one and darkens the rest, so a lower choice can replace a
// higher one. Pressing index 2 lights three stars and sets _rated to 3.
void UIPRateUsPopup::OnStar(int index) {
    for (size_t j = 0; j < _rateStars.size(); ++j) _rateStars[j]->SetActiveState(static_cast<int>(j) <= index);
    _rated = index + 1;
    _rateButtonCG->Alpha = 1.0f;
}

void UIPRateUsPopup::OnRate() {
    // Leaves before anything is reported, stored or hidden, so the popup stays open for a choice.
    if (_rated == 0) {
        _tooltipGO->SetActive(true);
        return;
    }
    // Resolved at the moment of use and allowed to be absent; the rating is stored either way.
    if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>())
        analytics->TrackRateUsResult(fmt::format("{0} stars", _rated), OpenedFromManager);
    if (_mData) {
        if (_rated < kStars) {
            _mData->RateUsStatus.SetValue(static_cast<int>(RateUsStatus::RatedLessThan5));
        } else {
            _mData->RateUsStatus.SetValue(static_cast<int>(RateUsStatus::Rated5));
            ShowRealRateUs();
        }
    }
    tessmark::TaskExtension::RunParallel(Hide(true));
}

// Opened from the settings, a close leaves no trace and only hides the popup. Opened by the
// schedule, it is stored first and reported afterwards, so the count in the report includes this
// close: the first one reads "closed 1 time".
void UIPRateUsPopup::OnClose() {
    if (OpenedFromManager && _mData) {
        _mData->RateUsStatus.SetValue(static_cast<int>(RateUsStatus::Closed));
        _mData->LastShownRateUsTime.SetValue(tessmark::DateTime::Now());
        _mData->RateUsClosedCount.SetValue(_mData->RateUsClosedCount.Value() + 1);
        // The count is bound without its own save; stored with the close, a kill right after it
        // cannot hand the player one more prompt than the closes allow.
        _mData->SaveData();
        if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>())
            analytics->TrackRateUsResult(fmt::format("closed {0} time", _mData->RateUsClosedCount.Value()), true);
    }
    tessmark::TaskExtension::RunParallel(Hide(true));
}

// Builds the address from the configured page and the app id, and returns an empty string if the
// configuration, its urls or either value is missing.
std::string UIPRateUsPopup::StorePageUrl(const MConfig* config) {
    const UrlsConfig* urls = config != nullptr ? config->Urls() : nullptr;
    if (urls == nullptr || urls->RateUsUrl.empty() || urls->AppId.empty()) {
        engine::Log::Error(engine::LogCategory{"UIPRateUsPopup"},
                           "UrlsConfig.RateUsUrl or UrlsConfig.AppId is empty; the store page is not opened");
        return {};
    }
    // A page address that already has a query gets "&id=", one without gets "?id=". The id is
    // percent-encoded so that a character such as & inside it cannot end the parameter early.
    const char separator = urls->RateUsUrl.find('?') == std::string::npos ? '?' : '&';
    return urls->RateUsUrl + separator + "id=" + PercentEncoded(urls->AppId);
}

void UIPRateUsPopup::ShowRealRateUs() {
    const std::string url = StorePageUrl(_mConfig.Get());
    // StorePageUrl has already logged the reason, so nothing more is reported here.
    if (url.empty()) return;
    if (!engine::UrlOpener::Open(url)) LogError("the store page " + url + " could not be opened");
}

} // namespace game
