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
                                              {0.0f, 80.0f}, {520.0f, 240.0f}, ScreenPalette::Panel());
        engine::GameObject* body = popup->_sizeRect->GetGameObject();
        ScreenLayout::Icon(body, "CityIcon", {0.0f, 0.5f}, {90.0f, 0.0f}, 120.0f, ScreenLayout::Emoji("🏙️"));
        popup->_gradeText = ScreenLayout::Label(body, "Grade", {0.0f, 0.5f}, {0.0f, 0.5f}, {180.0f, 44.0f}, {310.0f, 70.0f}, "",
                                                ScreenPalette::kButtonSize, ScreenPalette::BodyText(), true,
                                                engine::TextAnchor::MiddleLeft);
        ScreenLayout::Icon(body, "CarIcon", {0.0f, 0.5f}, {212.0f, -40.0f}, 64.0f, ScreenLayout::Emoji("🚗"));
        popup->_carsText = ScreenLayout::Label(body, "Cars", {0.0f, 0.5f}, {0.0f, 0.5f}, {256.0f, -40.0f}, {230.0f, 60.0f}, "",
                                               ScreenPalette::kBodySize, ScreenPalette::BodyText(), false,
                                               engine::TextAnchor::MiddleLeft);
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
    city.Selected.SetValue(true);
    _cityDisposables.Add(city.Grade.Subscribe([this](const int& grade) {
        _gradeText->SetText(fmt::format("{} {}", platform::Localization::Get("Grade"), grade));
    }));
    _carsText->SetText(std::to_string(city.AvailableCarsCount + city.CarsInTransitionCount));
    tessmark::TaskExtension::RunParallel(Show(true));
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
