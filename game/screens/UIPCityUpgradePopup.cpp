/*
 * Shows the upgrade popup over a tapped city and sells the next grade for money or for a watched
 * advertisement. Opening it stores the city and its position, starts the per-frame following,
 * fills in the grade and cars, and binds the buttons when the city is below the top grade. Both
 * ways of paying meet in one upgrade step, which raises the grade, reports it to the missions and
 * hides the popup. The current city is emptied when the hide begins, while the following runs
 * until the hide ends, so the two are cleaned up in different callbacks.
 */
#include "game/screens/UIPCityUpgradePopup.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/feedback/MSound.h"
#include "game/feedback/Vibrations.h"
#include "game/map/CCity.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/progression/MMissions.h"
#include "game/core/Events.h"
#include "game/services/MAds.h"
#include "game/save/MData.h"
#include "engine/render/SpriteCatalogue.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {

tessmark::ObjectTemplate UIPCityUpgradePopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPCityUpgradePopup>();
        const ScreenLayout::MapPopupFrame frame = ScreenLayout::MapPopup(root, 80.0f, {560.0f, 330.0f});
        popup->_limitZone = frame.LimitZone;
        popup->_pivotParent = frame.PivotParent;
        popup->_sizeRect = frame.Body;
        engine::GameObject* body = popup->_sizeRect->GetGameObject();
        ScreenLayout::Icon(body, "CityIcon", {0.0f, 1.0f}, {86.0f, -80.0f}, 110.0f, ScreenLayout::Emoji("🏙️"));
        popup->_gradeText = ScreenLayout::Label(body, "Grade", {0.0f, 1.0f}, {0.0f, 0.5f}, {160.0f, -80.0f}, {170.0f, 80.0f}, "",
                                                ScreenPalette::kTitleSize, ScreenPalette::BodyText(), true,
                                                engine::TextAnchor::MiddleLeft);
        popup->_carImage = ScreenLayout::Icon(body, "CarIcon", {0.0f, 1.0f}, {372.0f, -80.0f}, 76.0f, ScreenLayout::Emoji("🚗"));
        popup->_carsText = ScreenLayout::Label(body, "Cars", {0.0f, 1.0f}, {0.0f, 0.5f}, {418.0f, -80.0f}, {130.0f, 70.0f}, "",
                                               ScreenPalette::kButtonSize, ScreenPalette::BodyText(), true,
                                               engine::TextAnchor::MiddleLeft);

        popup->_notMaxedPart = ScreenLayout::Stretch(body, "NotMaxed")->GetGameObject();
        // Builds one of three price buttons that share the same place and size, so only one may be
        // active at a time. The cost label is returned through the reference parameter, because
        // each button needs its own text. Their parent is the NotMaxed part, so switching that off
        // hides all three.
        auto priceButton = [&](const char* name, engine::Color color, engine::Color priceColor, const char* icon, engine::Text*& label) {
            tessmark::PIButton* button = ScreenLayout::Button(popup->_notMaxedPart, name, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                              {0.0f, 32.0f}, {480.0f, 130.0f}, color);
            engine::GameObject* face = button->GetGameObject();
            ScreenLayout::Icon(face, "Arrow", {0.0f, 0.5f}, {64.0f, 0.0f}, 72.0f, ScreenLayout::Emoji("⬆️"));
            ScreenLayout::Icon(face, "Money", {0.0f, 0.5f}, {160.0f, 0.0f}, 72.0f, ScreenLayout::Emoji(icon));
            label = ScreenLayout::Label(face, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {210.0f, 0.0f}, {250.0f, 90.0f}, "",
                                        ScreenPalette::kButtonSize, priceColor, true, engine::TextAnchor::MiddleLeft);
            return button;
        };
        popup->_buyForMoneyEnoughButton = priceButton("BuyForMoney", ScreenPalette::Go(), ScreenPalette::LightText(), "💰", popup->_costLabel1);
        popup->_buyForMoneyNotEnoughButton =
            priceButton("NotEnoughMoney", ScreenPalette::Disabled(), ScreenPalette::Warning(), "💰", popup->_costLabel2);
        popup->_buyForMoneyNotEnoughButton->GetGameObject()->SetActive(false);
        popup->_buyForAdButton = priceButton("BuyForAd", ScreenPalette::Accent(), ScreenPalette::LightText(), "📺", popup->_costLabel3);
        popup->_buyForAdButton->GetGameObject()->SetActive(false);

        popup->_maxedPart = ScreenLayout::Stretch(body, "Maxed")->GetGameObject();
        // The height 97 is the middle of the price buttons, which start at 32 and are 130 high, so
        // the star and its label sit where the buttons would be.
        ScreenLayout::Icon(popup->_maxedPart, "Star", {0.5f, 0.0f}, {-110.0f, 97.0f}, 90.0f, ScreenLayout::Emoji("⭐"));
        ScreenLayout::Label(popup->_maxedPart, "Max", {0.5f, 0.0f}, {0.0f, 0.5f}, {-50.0f, 97.0f}, {260.0f, 100.0f},
                            platform::Localization::Get("Max"), ScreenPalette::kTitleSize, ScreenPalette::Accent(), true,
                            engine::TextAnchor::MiddleLeft);
        popup->_maxedPart->SetActive(false);
    };
    return result;
}

// The results stay in local variables until the last wait is over, so one test of the handle is
// enough before the members are written. A wait added after the first assignment would need its
// own test.
engine::Task<void> UIPCityUpgradePopup::OnCreation() {
    engine::Handle<UIPCityUpgradePopup> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    MMissions* missions = co_await tessmark::Managers::ResolveAsync<MMissions>();
    if (!self) co_return;
    _mConfig = config;
    _mData = data;
    _mMeta = meta;
    _mAds = ads;
    _mCamera = camera;
    _mMissions = missions;
    if (camera != nullptr) _mainCam = camera->MainCamera();
}

// Clearing the bag first matters when the popup is opened again before its last hide has ended:
// the old following and bindings would otherwise run beside the new ones.
void UIPCityUpgradePopup::ShowPopupForCity(CCity& city) {
    _updateDisposable.Clear();
    // Itself too: a tap on the city it is open for closes it and opens it again with its animation.
    tessmark::UIM::HideAllPanelsOfType<IInGamePopup>();
    if (MSound* sound = tessmark::Managers::Resolve<MSound>()) sound->PlaySound(SoundTypes::CitySelected);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    if (MCamera* camera = _mCamera.Get()) camera->MoveSmoothlyToInGamePopup(*this, city.GetTransform()->GetPosition());
    _cityPosition = city.GetTransform()->GetPosition();
    // The size is read once per opening, so a change of the area while the popup is open is not
    // followed.
    if (engine::RectTransform* area = _pivotParent->GetParentRect()) {
        const engine::Rect r = area->GetRect();
        _followAreaSize = {r.width, r.height};
    }
    // Placed once by hand before the show, so the popup does not start at the spot of the previous
    // city while it waits for the first late update.
    FollowCity();
    _updateDisposable.Add(engine::Observable<int64_t>::EveryLateUpdate().Subscribe([this](const int64_t&) { FollowCity(); }));
    tessmark::TaskExtension::RunParallel(Show(true));
    // Set after the request to hide the open map popups, because OnHideBegin removes the mark of
    // the old city and empties CurrentCity. Set earlier, the new city could be wiped by that hide,
    // above all when the same city is tapped twice.
    CurrentCity = &city;
    city.Selected.SetValue(true);

    // Showing, following and marking the city work without these services, but the texts and
    // prices need them. BindButtons uses the data and meta services without testing them and
    // relies on this check.
    MConfig* config = _mConfig.Get();
    MData* data = _mData.Get();
    if (config == nullptr || data == nullptr || _mMeta.Get() == nullptr || config->Core() == nullptr) return;
    const CoreConfig& core = *config->Core();
    const int grade = city.Grade.Value();
    // If the skins, the current skin or the sprite name is missing, the icon keeps the picture it
    // had.
    if (const SkinsConfig* skins = config->Skins())
        if (const CarSkin* skin = skins->FindCarSkin(data->CurrentCarsSkinId.Value()))
            if (const std::string name = skin->GetColorSetCarSprite(city.SetColor); !name.empty())
                _carImage->SetSprite(engine::SpriteCatalogue::Get(name));
    // With grade 2, a top grade of 5 and a multiplier of 3, the labels read "2/5" and "x 6".
    _gradeText->SetText(fmt::format("{}/{}", grade, core.MaxCityLevel));
    _carsText->SetText(fmt::format("x {}", grade * core.CarsCountMultiplier));
    const bool maxed = grade >= core.MaxCityLevel;
    _maxedPart->SetActive(maxed);
    _notMaxedPart->SetActive(!maxed);
    if (!maxed) BindButtons(city);
}

// The price is computed once per opening and kept in _price. The labels show a shortened form,
// while the comparisons and the payment use the full number.
void UIPCityUpgradePopup::BindButtons(CCity& city) {
    MData* data = _mData.Get();
    _price = _mMeta.Get()->CalculateCityUpgradeCost(city);
    const std::string price = UtilityCalculations::FormatDoubleShort(_price);
    _costLabel1->SetText(price);
    _costLabel2->SetText(price);
    _costLabel3->SetText(price);
    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    // Each binding goes into two bags, so it ends with whichever is cleared first: the panel's
    // button bag, or the one emptied on the next opening and at the end of the hide.
    auto both = [&](engine::Disposable d) {
        bag.Add(d);
        _updateDisposable.Add(d);
    };
    // The delivered value is ignored and the record is read instead, the same source the click
    // checks. Money equal to the price is enough.
    both(_mMeta.Get()->CCMoneyRx.Subscribe([this, data](const double&) {
        _hasEnoughMoney.SetValue(data->CCData != nullptr && data->CCData->Money >= _price);
    }));
    // Exactly one button is active after each run. With a price of 100, money of 120 shows the
    // green one; at 80 the orange one shows if an advertisement is loaded, otherwise the grey one.
    // A change from 80 to 90 does not run this again, because the answer stays the same.
    both(_hasEnoughMoney.DistinctUntilChanged().Subscribe([this](const bool& enough) {
        // Whether an advertisement is loaded is asked only here: one that loads later changes
        // nothing until the money crosses the price or the popup opens again.
        const bool adReady = !enough && _mAds && _mAds->RewardedAvailable();
        _buyForMoneyEnoughButton->GetGameObject()->SetActive(enough);
        _buyForAdButton->GetGameObject()->SetActive(adReady);
        _buyForMoneyNotEnoughButton->GetGameObject()->SetActive(!enough && !adReady);
    }));
    both(tessmark::IObservableExtension::OnClickAsObservable(_buyForMoneyEnoughButton).Subscribe([this, data](const engine::Unit&) {
        // The money may have gone since the button showed: the record decides at the click.
        if (data->CCData == nullptr || data->CCData->Money < _price) return;
        Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
        data->CCData->Money -= _price;
        UpgradeCity();
    }));
    // Reset for each opening, so an advertisement started in an earlier one does not block this
    // button.
    _adInProgress = false;
    both(tessmark::IObservableExtension::OnClickAsObservable(_buyForAdButton).Subscribe([this](const engine::Unit&) {
        if (_adInProgress) return;
        tessmark::TaskExtension::RunParallel(UpgradeForAd());
    }));
}

// The city is read after the wait, not before it: once the popup has hidden, CurrentCity is empty
// and no grade is given. The upgrade comes before the save so that the save follows the new grade.
engine::Task<void> UIPCityUpgradePopup::UpgradeForAd() {
    engine::Handle<UIPCityUpgradePopup> self(this);
    _adInProgress = true;
    const bool earned = _mAds ? co_await _mAds.Get()->ShowRewarded(AD_PLACEMENT) : false;
    if (!self) co_return;
    _adInProgress = false;
    if (!earned || !CurrentCity) co_return;
    UpgradeCity();
    // The advertisement has been watched: its grade reaches the disk now, not with the next save,
    // so quitting right away neither loses it nor offers it again.
    if (MData* data = _mData.Get()) data->SaveContinentData();
}

// Takes no payment itself, so callers settle the price or the advertisement first. It does not
// test the top grade either; the buttons that lead here are bound only below it.
void UIPCityUpgradePopup::UpgradeCity() {
    CCity* city = CurrentCity.Get();
    if (city == nullptr) return;
    city->Grade.SetValue(city->Grade.Value() + 1);
    MConfig* config = _mConfig.Get();
    if (MMissions* missions = _mMissions.Get()) {
        missions->CityUpgraded.Execute();
        // Compares the grade after the raise: going from 4 to 5 with a top grade of 5 fires both
        // commands, going from 3 to 4 only the first.
        if (config != nullptr && config->Core() != nullptr && city->Grade.Value() >= config->Core()->MaxCityLevel)
            missions->CityUpgradedToMax.Execute();
    }
    if (MSound* sound = tessmark::Managers::Resolve<MSound>()) sound->PlaySound(SoundTypes::CityUpgraded);
    tessmark::TaskExtension::RunParallel(Hide(true));
}

// Viewport coordinates run from 0 to 1 across the camera's view, so they are scaled by the area's
// size: in an area of 1080 by 1920, the point (0.5, 0.25) gives (540, 480). The stored position is
// used instead of CurrentCity, so the popup stays in place during the hide, when that is already
// empty.
void UIPCityUpgradePopup::FollowCity() {
    engine::Camera* camera = _mainCam.Get();
    if (camera == nullptr) return;
    const engine::Vector3 v = camera->WorldToViewportPoint(_cityPosition);
    _pivotParent->SetAnchoredPosition({_followAreaSize.x * v.x, _followAreaSize.y * v.y});
}

// The subscription goes into the showtime bag, apart from the bag that ShowPopupForCity clears and
// fills before it calls Show.
void UIPCityUpgradePopup::OnShowBegin() {
    ShowtimeDisposables().Add(Events::ContinentGameplayFinished().Subscribe([this] { tessmark::TaskExtension::RunParallel(Hide(true)); }));
}

// The mark is removed before the handle is emptied, since the handle is the only way to the city
// here. A city that is already gone is skipped.
void UIPCityUpgradePopup::OnHideBegin() {
    if (CCity* city = CurrentCity.Get()) city->Selected.SetValue(false);
    CurrentCity = nullptr;
}

// Cleared here and not in OnHideBegin, so the popup keeps following the map while it is still
// visible.
void UIPCityUpgradePopup::OnHideEnd() { _updateDisposable.Clear(); }

} // namespace game
