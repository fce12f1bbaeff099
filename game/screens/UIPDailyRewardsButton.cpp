/*
 * Builds a square button with a badge and two marker rectangles, then ties them to the reward and
 * purchase state when the panel is shown. The template's lambda creates the objects and fills in
 * the panel's pointers, OnCreation looks up the two managers, and OnShowBegin uses the results of
 * both. A manager that is not there costs only its own binding: the press on the button is bound
 * without either.
 */
#include "game/screens/UIPDailyRewardsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/progression/MDailyReward.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIPDailyRewards.h"

namespace game {
namespace {
constexpr engine::Vector2 kSize{150.0f, 150.0f};
} // namespace

tessmark::ObjectTemplate UIPDailyRewardsButton::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPDailyRewardsButton>();
        // The markers get no fill and serve as positions only. They share the button's anchor and
        // size, so copying their anchored position is enough to move the button there; -340 lies
        // 170 units above -510.
        panel->_noAdsNotPurchasedPositionRt =
            ScreenLayout::Rect(&root, "NoAdsNotPurchasedPosition", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -510.0f}, kSize);
        panel->_noAdsPurchasedPositionRt =
            ScreenLayout::Rect(&root, "NoAdsPurchasedPosition", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -340.0f}, kSize);
        tessmark::PIButton* button =
            ScreenLayout::Button(&root, "DailyRewardsButton", {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -510.0f}, kSize, ScreenPalette::Panel());
        ScreenLayout::Icon(button->GetGameObject(), "Calendar", {0.5f, 0.5f}, {0.0f, 4.0f}, 104.0f, ScreenLayout::Emoji("📅"));
        engine::RectTransform* badge =
            ScreenLayout::Rect(button->GetGameObject(), "Badge", {1.0f, 1.0f}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {54.0f, 54.0f});
        // The radius of 27 is half the 54-unit side, which makes the badge round.
        ScreenLayout::Fill(badge, ScreenPalette::Warning(), 27.0f);
        ScreenLayout::Label(badge, "!", ScreenPalette::kSmallSize, ScreenPalette::LightText(), true);
        panel->_hasAvailableRewardGO = badge->GetGameObject();
        panel->_button = button;
        panel->_buttonRt = button->GetGameObject()->GetComponent<engine::RectTransform>();
    };
    return result;
}

engine::Task<void> UIPDailyRewardsButton::OnCreation() {
    engine::Handle<UIPDailyRewardsButton> self(this);
    MDailyReward* daily = co_await tessmark::Managers::ResolveAsync<MDailyReward>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    // Tested after the last wait and before any member is written, since the panel can be
    // destroyed while the coroutine is suspended.
    if (!self) co_return;
    _mDailyReward = daily;
    _mData = data;
}

void UIPDailyRewardsButton::OnShowBegin() {
    if (MDailyReward* daily = _mDailyReward.Get())
        ShowtimeDisposables().Add(daily->HasNotReceivedReward.AsObservable().DistinctUntilChanged().Subscribe(
            [this](const bool& waiting) { _hasAvailableRewardGO->SetActive(waiting); }));
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_button).Subscribe([] {
        tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPDailyRewards>(true));
    }));
    if (MData* data = _mData.Get())
        ShowtimeDisposables().Add(data->NoAdsPurchased.Subscribe([this](const bool& purchased) {
            // The position is read from the marker at each change, so the layout numbers stay in
            // the template alone.
            const engine::RectTransform* anchor = purchased ? _noAdsPurchasedPositionRt : _noAdsNotPurchasedPositionRt;
            _buttonRt->SetAnchoredPosition(anchor->GetAnchoredPosition());
        }));
}

} // namespace game
