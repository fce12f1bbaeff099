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
        engine::RectTransform* area = ScreenLayout::Stretch(&root, "Area");
        // Margins it keeps from the screen's edges: clear of the top bar and the banner.
        popup->_limitZone = ScreenLayout::Stretch(area->GetGameObject(), "LimitZone");
        popup->_limitZone->SetOffsetMin({40.0f, 200.0f});
        popup->_limitZone->SetOffsetMax({-40.0f, -340.0f});
        popup->_pivotParent = ScreenLayout::Rect(area->GetGameObject(), "Pivot", {0.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, 0.0f});
        popup->_sizeRect = ScreenLayout::Card(popup->_pivotParent->GetGameObject(), "Body", {0.5f, 0.5f}, {0.5f, 0.0f},
                                              {0.0f, 80.0f}, {560.0f, 330.0f}, ScreenPalette::Panel());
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
        auto priceButton = [&](const char* name, engine::Color color, engine::Color priceColor, engine::Text*& label) {
            tessmark::PIButton* button = ScreenLayout::Button(popup->_notMaxedPart, name, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                              {0.0f, 32.0f}, {480.0f, 130.0f}, color);
            engine::GameObject* face = button->GetGameObject();
            ScreenLayout::Icon(face, "Arrow", {0.0f, 0.5f}, {64.0f, 0.0f}, 72.0f, ScreenLayout::Emoji("⬆️"));
            ScreenLayout::Icon(face, "Money", {0.0f, 0.5f}, {160.0f, 0.0f}, 72.0f, ScreenLayout::Emoji("💰"));
            label = ScreenLayout::Label(face, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {210.0f, 0.0f}, {250.0f, 90.0f}, "",
                                        ScreenPalette::kButtonSize, priceColor, true, engine::TextAnchor::MiddleLeft);
            return button;
        };
        popup->_buyForMoneyEnoughButton = priceButton("BuyForMoney", ScreenPalette::Go(), ScreenPalette::LightText(), popup->_costLabel1);
        popup->_buyForMoneyNotEnoughButton =
            priceButton("NotEnoughMoney", ScreenPalette::Disabled(), ScreenPalette::Warning(), popup->_costLabel2);
        popup->_buyForMoneyNotEnoughButton->GetGameObject()->SetActive(false);

        popup->_maxedPart = ScreenLayout::Stretch(body, "Maxed")->GetGameObject();
        ScreenLayout::Icon(popup->_maxedPart, "Star", {0.5f, 0.0f}, {-110.0f, 97.0f}, 90.0f, ScreenLayout::Emoji("⭐"));
        ScreenLayout::Label(popup->_maxedPart, "Max", {0.5f, 0.0f}, {0.0f, 0.5f}, {-50.0f, 97.0f}, {260.0f, 100.0f},
                            platform::Localization::Get("Max"), ScreenPalette::kTitleSize, ScreenPalette::Accent(), true,
                            engine::TextAnchor::MiddleLeft);
        popup->_maxedPart->SetActive(false);
    };
    return result;
}

void UIPCityUpgradePopup::ShowPopupForCity(CCity& city) {
    _cityDisposables.Clear();
    tessmark::UIM::HideAllPanelsOfType<IInGamePopup>({this});
    if (MSound* sound = tessmark::Managers::Resolve<MSound>()) sound->PlaySound(SoundTypes::CitySelected);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    if (MCamera* camera = tessmark::Managers::Resolve<MCamera>())
        camera->MoveSmoothlyToInGamePopup(*this, city.GetTransform()->GetPosition());
    CurrentCity = &city;
    FollowCity();
    _cityDisposables.Add(engine::Observable<int64_t>::EveryLateUpdate().Subscribe([this](const int64_t&) { FollowCity(); }));
    tessmark::TaskExtension::RunParallel(Show(true));
    city.Selected.SetValue(true);

    MConfig* config = tessmark::Managers::Resolve<MConfig>();
    MData* data = tessmark::Managers::Resolve<MData>();
    MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    if (config == nullptr || data == nullptr || meta == nullptr || config->Core() == nullptr) return;
    const CoreConfig& core = *config->Core();
    const int grade = city.Grade.Value();
    if (const SkinsConfig* skins = config->Skins())
        if (const CarSkin* skin = skins->FindCarSkin(data->CurrentCarsSkinId.Value()))
            if (const std::string name = skin->GetColorSetCarSprite(city.SetColor); !name.empty())
                _carImage->SetSprite(engine::SpriteCatalogue::Get(name));
    _gradeText->SetText(fmt::format("{}/{}", grade, core.MaxCityLevel));
    _carsText->SetText(fmt::format("x {}", grade * core.CarsCountMultiplier));
    const bool maxed = grade >= core.MaxCityLevel;
    _maxedPart->SetActive(maxed);
    _notMaxedPart->SetActive(!maxed);
    if (maxed) return;

    _price = meta->CalculateCityUpgradeCost(city);
    const std::string price = UtilityCalculations::FormatDoubleShort(_price);
    _costLabel1->SetText(price);
    _costLabel2->SetText(price);
    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    auto both = [&](engine::Disposable d) {
        bag.Add(d);
        _cityDisposables.Add(d);
    };
    both(meta->CCMoneyRx.Subscribe([this, data](const double&) {
        _hasEnoughMoney.SetValue(data->CCData != nullptr && data->CCData->Money >= _price);
    }));
    both(_hasEnoughMoney.DistinctUntilChanged().Subscribe([this](const bool& enough) {
        _buyForMoneyEnoughButton->GetGameObject()->SetActive(enough);
        _buyForMoneyNotEnoughButton->GetGameObject()->SetActive(!enough);
    }));
    both(tessmark::IObservableExtension::OnClickAsObservable(_buyForMoneyEnoughButton).Subscribe([this, data](const engine::Unit&) {
        // The money may have gone since the button showed: the record decides at the click.
        if (data->CCData == nullptr || data->CCData->Money < _price) return;
        Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
        data->CCData->Money -= _price;
        UpgradeCity();
    }));
}

void UIPCityUpgradePopup::UpgradeCity() {
    CCity* city = CurrentCity.Get();
    if (city == nullptr) return;
    city->Grade.SetValue(city->Grade.Value() + 1);
    MConfig* config = tessmark::Managers::Resolve<MConfig>();
    if (MMissions* missions = tessmark::Managers::Resolve<MMissions>()) {
        missions->CityUpgraded.Execute();
        if (config != nullptr && config->Core() != nullptr && city->Grade.Value() >= config->Core()->MaxCityLevel)
            missions->CityUpgradedToMax.Execute();
    }
    if (MSound* sound = tessmark::Managers::Resolve<MSound>()) sound->PlaySound(SoundTypes::CityUpgraded);
    tessmark::TaskExtension::RunParallel(Hide(true));
}

void UIPCityUpgradePopup::FollowCity() {
    CCity* city = CurrentCity.Get();
    MCamera* camera = tessmark::Managers::Resolve<MCamera>();
    if (city == nullptr || camera == nullptr || camera->MainCamera() == nullptr) return;
    const engine::Vector3 v = camera->MainCamera()->WorldToViewportPoint(city->GetTransform()->GetPosition());
    if (engine::RectTransform* area = _pivotParent->GetParentRect()) {
        const engine::Rect r = area->GetRect();
        _pivotParent->SetAnchoredPosition({r.width * v.x, r.height * v.y});
    }
}

void UIPCityUpgradePopup::OnHideBegin() {
    _cityDisposables.Clear();
    if (CCity* city = CurrentCity.Get()) city->Selected.SetValue(false);
    CurrentCity = nullptr;
}

} // namespace game
