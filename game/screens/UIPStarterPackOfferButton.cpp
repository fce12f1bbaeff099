/*
 * Builds the starter-pack button and ties its visibility, place and countdown to the player's
 * data. MakeTemplate fills the object pointers; OnCreation resolves MData and MCashShop into
 * handles that the show callbacks read, and switches Main by the offer status for the panel's
 * whole life. OnShowBegin binds the countdown, the click and the position through the showtime
 * bag, and OnShowEnd hides the panel once the offer is not running. A manager that did not resolve
 * leaves its own bindings out.
 */
#include "game/screens/UIPStarterPackOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/CashShopItemType.h"
#include "game/core/CountdownFormat.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPStarterPackOfferPopup.h"

namespace game {
namespace {
// Shared by the button and both position anchors, so MoveTo can copy a placement without touching
// the size.
constexpr engine::Vector2 kSize{150.0f, 150.0f};
bool Running(StarterPackOfferStatusEnum status) { return status == StarterPackOfferStatusEnum::InProgress; }
} // namespace

tessmark::ObjectTemplate UIPStarterPackOfferButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPStarterPackOfferButton>();
        // Without no-ads: the right column under the offer cards; with it: the left column's place
        // the daily-rewards button leaves when it moves up.
        panel->_noAdsNotPurchasedPositionRt =
            ScreenLayout::Rect(&root, "NoAdsNotPurchasedPosition", {1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, -840.0f}, kSize);
        panel->_noAdsPurchasedPositionRt =
            ScreenLayout::Rect(&root, "NoAdsPurchasedPosition", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -510.0f}, kSize);
        // Main fills the root, so the button inside it is placed in the same rectangle as the two
        // anchors beside it. The status watch switches Main, not the root.
        engine::GameObject* main = ScreenLayout::Stretch(&root, "Main")->GetGameObject();
        tessmark::PIButton* button =
            ScreenLayout::Button(main, "StarterPackButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {-32.0f, -840.0f}, kSize, ScreenPalette::Panel());
        ScreenLayout::Icon(button->GetGameObject(), "Gift", {0.5f, 0.5f}, {0.0f, 14.0f}, 100.0f, ScreenLayout::Emoji("🎁"));
        // The pill's centre is 4 units above the button's bottom edge, so at 50 units high it
        // hangs 21 below it, and at 164 wide it sticks out 7 on each side of the 150-wide button.
        engine::RectTransform* pill =
            ScreenLayout::Rect(button->GetGameObject(), "TimerPill", {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 4.0f}, {164.0f, 50.0f});
        ScreenLayout::Fill(pill, ScreenPalette::Accent(), 25.0f);
        panel->_timerLabel = ScreenLayout::Label(pill, "00:00:00", 30, ScreenPalette::LightText(), true);
        panel->_mainGo = main;
        panel->_button = button;
        panel->_buttonRt = button->GetGameObject()->GetComponent<engine::RectTransform>();
    };
    return result;
}

engine::Task<void> UIPStarterPackOfferButton::OnCreation() {
    engine::Handle<UIPStarterPackOfferButton> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MCashShop* cashShop = co_await tessmark::Managers::ResolveAsync<MCashShop>();
    // The panel can be destroyed during either await, so no member is touched before this check.
    if (!self) co_return;
    _mData = data;
    _mCashShop = cashShop;
    // Starts switched off, and stays so when there is no MData to watch.
    _mainGo->SetActive(false);
    if (data != nullptr)
        _lifetime.Add(data->StarterPackOfferStatus.Select(&Running).DistinctUntilChanged().Subscribe(
            [this](const bool& running) { _mainGo->SetActive(running); }));
}

void UIPStarterPackOfferButton::SetTimer(MCashShop::TimeSpan dateTime) {
    CountdownFormat::HoursMinutesSeconds(dateTime, _timerBuffer);
    _timerLabel->SetText(_timerBuffer);
}

void UIPStarterPackOfferButton::MoveTo(const engine::RectTransform* anchor) {
    // The anchors share the button's parent rectangle, so taking over their placement puts the
    // button exactly where they stand.
    _buttonRt->SetAnchors(anchor->GetAnchorMin(), anchor->GetAnchorMax());
    _buttonRt->SetPivot(anchor->GetPivot());
    _buttonRt->SetAnchoredPosition(anchor->GetAnchoredPosition());
}

void UIPStarterPackOfferButton::OnShowBegin() {
    engine::CompositeDisposable& bag = ShowtimeDisposables();
    if (MCashShop* cashShop = _mCashShop.Get())
        bag.Add(cashShop->TimeTillStarterPackOfferEnds.AsObservable().DistinctUntilChanged().Subscribe(
            [this](const MCashShop::TimeSpan& span) { SetTimer(span); }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_button).Subscribe([](const engine::Unit&) {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPStarterPackOfferPopup>(true));
    }));
    if (MData* data = _mData.Get())
        bag.Add(data->NoAdsPurchased.Subscribe([this](const bool& purchased) {
            MoveTo(purchased ? _noAdsPurchasedPositionRt : _noAdsNotPurchasedPositionRt);
        }));
}

void UIPStarterPackOfferButton::OnShowEnd() {
    // An offer that ended while the panel was still being shown is caught here, and a missing
    // MData counts as ended.
    MData* data = _mData.Get();
    if (data == nullptr || !Running(data->StarterPackOfferStatus.Value())) {
        tessmark::TaskExtension::RunParallel(Hide(true));
        return;
    }
    // First ends the watch after one match, so a later change to another non-running status does
    // not start a second Hide.
    ShowtimeDisposables().Add(data->StarterPackOfferStatus.Where([](const StarterPackOfferStatusEnum& status) {
        return !Running(status);
    }).First().Subscribe([this](const StarterPackOfferStatusEnum&) { tessmark::TaskExtension::RunParallel(Hide(true)); }));
}

} // namespace game
