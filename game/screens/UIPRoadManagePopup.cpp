/*
 * Builds the popup over a tapped road, fills it for that road and carries out its upgrade and
 * delete taps. MakeTemplate lays out the widgets once; SetPopup then runs for each opening, shows
 * the panel if the road is a different one, and binds the buttons and the money watch.
 * _currentRoad ties the parts together: SetPopup sets it, Remove reads it and OnHideBegin clears
 * it. _updateDisposable holds what must live until the popup is fully hidden, such as the
 * late-update following, and is cleared both at OnHideEnd and at the start of the next SetPopup.
 */
#include "game/screens/UIPRoadManagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/core/UtilityCalculations.h"
#include "game/feedback/Vibrations.h"
#include "game/map/CCity.h"
#include "game/map/CPairedRoad.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {

namespace {
// Sets the mark on the road and on both ends together, so the three stay in step. Either city
// handle may be empty, in which case that end is skipped.
void SelectWithCities(CPairedRoad& road, bool selected) {
    road.Selected.SetValue(selected);
    const CPairedRoad::CityPair& pair = road.ConnectedCities.Value();
    if (CCity* a = pair.first.Get()) a->Selected.SetValue(selected);
    if (CCity* b = pair.second.Get()) b->Selected.SetValue(selected);
}
} // namespace

// Nothing is built here: the template just carries the Build function. The other methods use the
// widget pointers that Build stores without testing them for null, so Build must have run before
// SetPopup.
tessmark::ObjectTemplate UIPRoadManagePopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPRoadManagePopup>();
        const ScreenLayout::MapPopupFrame frame = ScreenLayout::MapPopup(root, 60.0f, {580.0f, 330.0f});
        popup->_limitZone = frame.LimitZone;
        popup->_pivotParent = frame.PivotParent;
        popup->_sizeRect = frame.Body;
        engine::GameObject* body = popup->_sizeRect->GetGameObject();
        ScreenLayout::Icon(body, "RoadIcon", {0.0f, 1.0f}, {80.0f, -80.0f}, 100.0f, ScreenLayout::Emoji("🛣️"));
        popup->_gradeLabel = ScreenLayout::Label(body, "Grade", {0.0f, 1.0f}, {0.0f, 0.5f}, {150.0f, -80.0f}, {160.0f, 80.0f}, "",
                                                 ScreenPalette::kTitleSize, ScreenPalette::BodyText(), true,
                                                 engine::TextAnchor::MiddleLeft);
        ScreenLayout::Icon(body, "Speed", {0.0f, 1.0f}, {350.0f, -80.0f}, 70.0f, ScreenLayout::Emoji("⚡"));
        popup->_bonusMSLabel = ScreenLayout::Label(body, "Bonus", {0.0f, 1.0f}, {0.0f, 0.5f}, {392.0f, -80.0f}, {170.0f, 70.0f}, "",
                                                   ScreenPalette::kButtonSize, ScreenPalette::BodyText(), true,
                                                   engine::TextAnchor::MiddleLeft);
        // Makes one price button and writes its cost label straight into the popup's field through
        // the reference parameter. Both price buttons and the MaxGrade box share the same place
        // and size, so they are alternatives: one of the three is meant to be active at a time.
        // The green one starts active and the other two start hidden.
        auto priceButton = [&](const char* name, engine::Color color, engine::Color priceColor, engine::Text*& label) {
            tessmark::PIButton* button = ScreenLayout::Button(body, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 32.0f},
                                                              {370.0f, 130.0f}, color);
            engine::GameObject* face = button->GetGameObject();
            ScreenLayout::Icon(face, "Arrow", {0.0f, 0.5f}, {56.0f, 0.0f}, 66.0f, ScreenLayout::Emoji("⬆️"));
            ScreenLayout::Icon(face, "Money", {0.0f, 0.5f}, {136.0f, 0.0f}, 66.0f, ScreenLayout::Emoji("💰"));
            label = ScreenLayout::Label(face, "Cost", {0.0f, 0.5f}, {0.0f, 0.5f}, {180.0f, 0.0f}, {180.0f, 90.0f}, "",
                                        ScreenPalette::kButtonSize, priceColor, true, engine::TextAnchor::MiddleLeft);
            return button;
        };
        popup->_upgradeButtonEnough = priceButton("UpgradeEnough", ScreenPalette::Go(), ScreenPalette::LightText(),
                                                  popup->_upgradeCostLabelEnough);
        popup->_upgradeButtonNotEnough = priceButton("UpgradeNotEnough", ScreenPalette::Disabled(), ScreenPalette::Warning(),
                                                     popup->_upgradeCostLabelNotEnough);
        popup->_upgradeButtonNotEnough->GetGameObject()->SetActive(false);
        popup->_maxGradeParent = ScreenLayout::Rect(body, "MaxGrade", {0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 32.0f}, {370.0f, 130.0f})
                                     ->GetGameObject();
        ScreenLayout::Icon(popup->_maxGradeParent, "Star", {0.0f, 0.5f}, {70.0f, 0.0f}, 86.0f, ScreenLayout::Emoji("⭐"));
        ScreenLayout::Label(popup->_maxGradeParent, "Max", {0.0f, 0.5f}, {0.0f, 0.5f}, {130.0f, 0.0f}, {230.0f, 100.0f},
                            platform::Localization::Get("Max"), ScreenPalette::kTitleSize, ScreenPalette::Accent(), true,
                            engine::TextAnchor::MiddleLeft);
        popup->_maxGradeParent->SetActive(false);
        popup->_deleteButton = ScreenLayout::Button(body, "Delete", {1.0f, 0.0f}, {1.0f, 0.0f}, {-30.0f, 32.0f}, {150.0f, 130.0f},
                                                    ScreenPalette::Warning());
        ScreenLayout::Icon(popup->_deleteButton->GetGameObject(), "Bin", {0.5f, 0.5f}, {0.0f, 0.0f}, 76.0f, ScreenLayout::Emoji("🗑️"));
    };
    return result;
}

// Can be called again while the popup is open. For the same road it refreshes texts and bindings
// in place; for another road it also hides and shows the panel.
void UIPRoadManagePopup::SetPopup(engine::Vector3 position, CPairedRoad& road, double cost, int grade, std::function<void()> onClicked) {
    // Drops the bindings of the previous call first. Without this, a second call for the same road
    // would leave two handlers on the upgrade button, and one tap would run both callbacks.
    _updateDisposable.Clear();
    // Placed once right away, so the popup does not wait for the first late update to reach its
    // spot. The subscription captures the position by value: it follows that fixed world point
    // while the camera moves, not the road object.
    Follow(position);
    _updateDisposable.Add(engine::Observable<int64_t>::EveryLateUpdate().Subscribe([this, position](const int64_t&) { Follow(position); }));
    // OnHideBegin empties _currentRoad, so reopening the popup for the road it last showed also
    // counts as a change and shows it again.
    if (&road != _currentRoad.Get()) {
        // The old road loses its marks before the new one gets them further down. If the popup
        // moves from road A-B to road B-C, city B is first unmarked and then marked; the other way
        // round it would end up unmarked.
        if (CPairedRoad* previous = _currentRoad.Get()) SelectWithCities(*previous, false);
        // Hidden at once and shown again, so the popup pops up anew over this road.
        tessmark::TaskExtension::RunParallel(Hide(false));
        tessmark::TaskExtension::RunParallel(Show(true));
    }
    // Stored after the hide above, because OnHideBegin sets this handle to null and would wipe the
    // new road.
    _currentRoad = &road;
    SelectWithCities(road, true);
    _gradeLabel->SetText(fmt::format("{}/3", grade));
    MConfig* config = tessmark::Managers::Resolve<MConfig>();
    // A missing config or feature block counts as no bonus and shows "+0%". With 0.25 per upgrade,
    // grade 1 gives 0.25 * 0 * 100 = 0 and grade 3 gives 0.25 * 2 * 100 = 50, shown as "+50%".
    const float perUpgrade = config != nullptr && config->Features() != nullptr ? config->Features()->RoadsBonusSpeedPerUpgrade : 0.0f;
    // In single precision and cut towards zero, as the speed bonus itself is computed.
    const float bonus = perUpgrade * static_cast<float>(grade - 1) * 100.0f;
    _bonusMSLabel->SetText(fmt::format("+{}%", static_cast<int>(bonus)));

    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    // Registers a binding in two bags, so whichever is cleared first ends it: the panel's own bag
    // for button bindings, or _updateDisposable at the next SetPopup or at the end of hiding.
    auto both = [&](const engine::Disposable& d) {
        bag.Add(d);
        _updateDisposable.Add(d);
    };
    // Bound before the grade check, so a road at the top grade can still be removed.
    both(tessmark::IObservableExtension::OnFirstClickAsObservable(_deleteButton).Subscribe([this](const engine::Unit&) { Remove(); }));
    // At the top grade there is nothing to buy, so the method returns before binding the upgrade
    // click or watching the money.
    if (grade >= 3) {
        _upgradeButtonEnough->GetGameObject()->SetActive(false);
        _upgradeButtonNotEnough->GetGameObject()->SetActive(false);
        _maxGradeParent->SetActive(true);
        return;
    }
    _maxGradeParent->SetActive(false);
    // The hide starts before the callback runs, so CurrentRoad() may already be null by then. The
    // callback has to carry the road it upgrades itself.
    both(tessmark::IObservableExtension::OnClickAsObservable(_upgradeButtonEnough).Subscribe([this, onClicked](const engine::Unit&) {
        Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
        tessmark::TaskExtension::RunParallel(Hide(true));
        if (onClicked) onClicked();
    }));
    MMeta* meta = tessmark::Managers::Resolve<MMeta>();
    MData* data = tessmark::Managers::Resolve<MData>();
    // Without either manager the price labels and the choice between the two price buttons stay as
    // they were.
    if (meta == nullptr || data == nullptr) return;
    // The emitted value serves just as a signal; the comparison reads the record's Money. The cost
    // is captured, so the price stays fixed while the balance changes. An exact match is enough: a
    // cost of 100 with 100 in hand shows the green button. With no record the grey one shows.
    both(meta->CCMoneyRx.Subscribe([this, data, cost](const double&) {
        const std::string price = UtilityCalculations::FormatDoubleShort(cost);
        _upgradeCostLabelEnough->SetText(price);
        _upgradeCostLabelNotEnough->SetText(price);
        const bool enough = data->CCData != nullptr && cost <= data->CCData->Money;
        _upgradeButtonEnough->GetGameObject()->SetActive(enough);
        _upgradeButtonNotEnough->GetGameObject()->SetActive(!enough);
    }));
}

// Turns the world point into viewport fractions and scales them by the parent's size: in an area
// of 1000 by 2000, the fractions (0.5, 0.25) give the anchored position (500, 500). Without a
// camera or a parent rectangle the popup keeps its last place.
void UIPRoadManagePopup::Follow(engine::Vector3 position) {
    MCamera* camera = tessmark::Managers::Resolve<MCamera>();
    if (camera == nullptr || camera->MainCamera() == nullptr) return;
    const engine::Vector3 v = camera->MainCamera()->WorldToViewportPoint(position);
    if (engine::RectTransform* area = _pivotParent->GetParentRect()) {
        const engine::Rect r = area->GetRect();
        _pivotParent->SetAnchoredPosition({r.width * v.x, r.height * v.y});
    }
}

// The road's Delete command must run before Hide, since OnHideBegin clears _currentRoad and there
// would be no road left to delete.
void UIPRoadManagePopup::Remove() {
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    if (CPairedRoad* road = _currentRoad.Get()) road->Delete.Execute();
    MData* data = tessmark::Managers::Resolve<MData>();
    // Raises a low balance and never lowers one: 40 becomes 100, while 250 stays 250.
    if (data != nullptr && data->CCData != nullptr && data->CCData->Money < kMoneyAfterRemoval) data->CCData->Money = kMoneyAfterRemoval;
    tessmark::TaskExtension::RunParallel(Hide(true));
}

void UIPRoadManagePopup::OnShowBegin() {
    ShowtimeDisposables().Add(Events::ContinentGameplayFinished().Subscribe([this] { tessmark::TaskExtension::RunParallel(Hide(true)); }));
}

// Unmarks the road as hiding starts, then forgets it. The marks must go first, because they are
// reached through _currentRoad.
void UIPRoadManagePopup::OnHideBegin() {
    if (CPairedRoad* road = _currentRoad.Get()) SelectWithCities(*road, false);
    _currentRoad = nullptr;
}

// Cleared at the end of hiding rather than at its start, so the popup keeps following its map
// point while it is still disappearing.
void UIPRoadManagePopup::OnHideEnd() { _updateDisposable.Clear(); }

} // namespace game
