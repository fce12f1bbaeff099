/*
 * Shows the income earned while the player was away and pays it out once per offer. SetupAndOpen
 * stores the offer, and OnShowBegin writes the texts, picks the look of the x3 button and binds
 * both buttons. A press on x1 goes straight to Collect; a press on x3 goes through
 * CollectMultiplied, which reaches Collect only after an earned advertisement. Collect unbinds the
 * buttons before it waits for anything, then plays the effect, pays and hides. The members
 * _adInProgress and _rewardedAdIsReady decide which presses count in between.
 */
#include "game/screens/UIPOfflineIncomePopup.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/UtilityCalculations.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {
// How often a popup waiting for an advertisement asks whether one has loaded.
constexpr double kAdPollSeconds = 0.2;
// Money icons flying to the top bar when the income is taken.
constexpr int kFlyingMoney = 9;
} // namespace

tessmark::ObjectTemplate UIPOfflineIncomePopup::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPOfflineIncomePopup>();
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f},
                                                      {880.0f, 960.0f}, ScreenPalette::Panel())
                                       ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {880.0f, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Label(header, platform::Localization::Get("AwayIncome"), ScreenPalette::kTitleSize,
                            ScreenPalette::LightText(), true);
        popup->_awayTimeText = ScreenLayout::Label(card, "AwayTime", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -180.0f},
                                                   {800.0f, 60.0f}, "", ScreenPalette::kBodySize, ScreenPalette::BodyText());
        popup->_maxText = ScreenLayout::Label(card, "Max", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -240.0f}, {800.0f, 50.0f}, "",
                                              ScreenPalette::kSmallSize, ScreenPalette::Disabled());
        engine::Image* coins = ScreenLayout::Icon(card, "Money", {0.5f, 0.5f}, {0.0f, 70.0f}, 220.0f, ScreenLayout::Emoji("💰"));
        // The flying money starts from this icon; Collect passes its rectangle to the effect.
        popup->_fxSpawnFromRt = coins->GetRectTransform();
        popup->_x1AmountText = ScreenLayout::Label(card, "X1Amount", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -100.0f},
                                                   {800.0f, 90.0f}, "0", 80, ScreenPalette::BodyText(), true);

        tessmark::PIButton* x1 = ScreenLayout::Button(card, "GetX1", {0.5f, 0.0f}, {0.5f, 0.0f}, {-205.0f, 56.0f},
                                                      {370.0f, 190.0f}, ScreenPalette::Go());
        ScreenLayout::ButtonLabel(x1, platform::Localization::Get("Collect"));
        popup->_getX1Button = x1;
        tessmark::PIButton* x3 = ScreenLayout::Button(card, "GetX3", {0.5f, 0.0f}, {0.5f, 0.0f}, {205.0f, 56.0f},
                                                      {370.0f, 190.0f}, ScreenPalette::Accent());
        popup->_getX3Button = x3;
        // The x3 button carries two faces stretched over the same area, one for a loaded
        // advertisement and one for waiting. OnShowBegin and its poll switch them as a pair, so
        // that one is visible at a time.
        engine::GameObject* ready = ScreenLayout::Stretch(x3->GetGameObject(), "AdAvailable")->GetGameObject();
        ScreenLayout::Icon(ready, "AdIcon", {0.0f, 0.5f}, {70.0f, 30.0f}, 76.0f, ScreenLayout::Emoji("📺"));
        ScreenLayout::Label(ready, "Get", {0.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 30.0f}, {230.0f, 70.0f},
                            fmt::format("{} x3", platform::Localization::Get("Get")), ScreenPalette::kButtonSize,
                            ScreenPalette::LightText(), true, engine::TextAnchor::MiddleLeft);
        popup->_x3AmountText = ScreenLayout::Label(ready, "X3Amount", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -40.0f},
                                                   {330.0f, 60.0f}, "0", ScreenPalette::kBodySize, ScreenPalette::LightText(), true);
        engine::GameObject* loading = ScreenLayout::Stretch(x3->GetGameObject(), "AdLoading")->GetGameObject();
        ScreenLayout::Icon(loading, "Wait", {0.5f, 0.5f}, {0.0f, 4.0f}, 90.0f, ScreenLayout::Emoji("⏳"));
        loading->SetActive(false);
        popup->_x3ButtonAdAvailablePart = ready;
        popup->_x3ButtonAdLoadingPart = loading;
    };
    return result;
}

// The managers are awaited into locals and stored only after the handle shows that the popup still
// exists, since it may be destroyed during any of the waits. Touching a member before that check
// could write to a dead object.
engine::Task<void> UIPOfflineIncomePopup::OnCreation() {
    engine::Handle<UIPOfflineIncomePopup> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MOfflineIncome* income = co_await tessmark::Managers::ResolveAsync<MOfflineIncome>();
    MGiftFxSpawn* gifts = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    if (!self) co_return;
    _mAds = ads;
    _mOfflineIncome = income;
    _mGiftFx = gifts;
}

void UIPOfflineIncomePopup::SetupAndOpen(MOfflineIncome::TimeSpan awayTime, double x1Amount) {
    _awayTime = awayTime;
    _x1Amount = x1Amount;
    // For display only. The payment passes the plain amount and a flag to HandOutIncome, so this
    // factor has to agree with the one used there.
    _x3Amount = 3.0 * x1Amount;
    // Showing a shown popup does nothing; its texts must still show the offer that will be paid.
    if (IsOpen.Value()) FillTexts();
    tessmark::TaskExtension::RunParallel(Show(true));
}

bool UIPOfflineIncomePopup::AdReadyLookShown() const {
    return _x3ButtonAdAvailablePart != nullptr && _x3ButtonAdAvailablePart->IsActiveSelf();
}

void UIPOfflineIncomePopup::FillTexts() {
    // The cast drops started minutes: 135 minutes and 50 seconds count as 135, giving 2 hours and
    // 15 minutes. With 45 minutes the hours are 0, and the shorter form with the long word for
    // minutes is used.
    const int64_t totalMinutes = std::chrono::duration_cast<std::chrono::minutes>(_awayTime).count();
    const int64_t hours = (totalMinutes / 60) % 24;
    const int64_t minutes = totalMinutes % 60;
    const std::string hourSuffix = platform::Localization::Get("HourShort");
    if (hours == 0)
        _awayTimeText->SetText(fmt::format("{} {}", minutes, platform::Localization::Get("MinutesLong")));
    else
        _awayTimeText->SetText(fmt::format("{}{} {}{}", hours, hourSuffix, minutes, platform::Localization::Get("MinuteShort")));
    _maxText->SetText(fmt::format("[{} 2{}]", platform::Localization::Get("Max"), hourSuffix));
    _x1AmountText->SetText(UtilityCalculations::FormatDoubleLong(_x1Amount));
    _x3AmountText->SetText(UtilityCalculations::FormatDoubleLong(_x3Amount));
}

void UIPOfflineIncomePopup::OnShowBegin() {
    FillTexts();
    _adInProgress = false;
    // Ends a poll left over from an earlier show before a new one may start, so that two never run
    // side by side.
    _adStatusUpdateDisposable.Clear();
    // Without an advert manager this is false: the x3 button keeps its waiting face and ignores
    // presses, while x1 still works.
    _rewardedAdIsReady = _mAds && _mAds->RewardedAvailable();
    _x3ButtonAdAvailablePart->SetActive(_rewardedAdIsReady);
    _x3ButtonAdLoadingPart->SetActive(!_rewardedAdIsReady);
    if (!_rewardedAdIsReady) {
        // Runs only when no advertisement was ready at the show, and stops at the first one found.
        // The ready face is not taken back during the same show.
        _adStatusUpdateDisposable.Add(engine::Observable<int64_t>::Interval(kAdPollSeconds).Subscribe([this](const int64_t&) {
            _rewardedAdIsReady = _mAds && _mAds->RewardedAvailable();
            if (!_rewardedAdIsReady) return;
            _x3ButtonAdAvailablePart->SetActive(true);
            _x3ButtonAdLoadingPart->SetActive(false);
            // This drops the subscription that is running this very function, so it has to stay
            // the last statement.
            _adStatusUpdateDisposable.Clear();
        }));
    }

    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    // The filter must come before First. Presses during an advertisement are then discarded
    // without using up the single press let through; the other way round, one such press would
    // leave x1 dead after an advertisement that was not finished.
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_getX1Button).Where([this](const engine::Unit&) {
        return !_adInProgress;
    }).First().Subscribe([this](const engine::Unit&) { tessmark::TaskExtension::RunParallel(Collect(false)); }));
    // No First here: after an advertisement that earned nothing, the player may press x3 again.
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_getX3Button).Subscribe([this](const engine::Unit&) {
        if (_adInProgress || !_rewardedAdIsReady) return;
        tessmark::TaskExtension::RunParallel(CollectMultiplied());
    }));
}

// The flag goes up before the wait, so neither button reacts while the advertisement runs. It
// comes down whatever the result, and with no reward the bindings are still in place, so both
// choices remain.
engine::Task<void> UIPOfflineIncomePopup::CollectMultiplied() {
    engine::Handle<UIPOfflineIncomePopup> self(this);
    _adInProgress = true;
    const bool earned = _mAds ? co_await _mAds->ShowRewarded(MULTIPLY_PLACEMENT) : false;
    if (!self) co_return;
    _adInProgress = false;
    if (earned) co_await Collect(true);
}

engine::Task<void> UIPOfflineIncomePopup::Collect(bool multiplied) {
    engine::Handle<UIPOfflineIncomePopup> self(this);
    // Unbinding comes before the first wait: a second press while the money flies would otherwise
    // start another Collect and pay the same offer twice.
    ButtonsBindingsDisposables().Clear();
    _adStatusUpdateDisposable.Clear();
    // The effect is optional; without its manager the payment follows at once. With it, the
    // payment waits until the effect's task completes.
    if (_mGiftFx) co_await _mGiftFx->SpawnMoneyFx(_fxSpawnFromRt, kFlyingMoney);
    if (!self) co_return;
    if (_mOfflineIncome) _mOfflineIncome->HandOutIncome(_awayTime, _x1Amount, multiplied);
    tessmark::TaskExtension::RunParallel(Hide(true));
}

} // namespace game
