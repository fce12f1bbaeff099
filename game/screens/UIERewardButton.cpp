/*
 * Keeps one reactive flag, whether a rewarded advertisement is ready, and lets it drive both the
 * look and the click filter. Start launches Wake, which prepares the loading look, resolves two
 * managers in turn and then follows the parent's open state. Subscriptions in _lifetime last until
 * destruction, while _showtimeDisposable holds only the polling of the current open period.
 */
#include "game/screens/UIERewardButton.h"

#include "engine/reactive/Observable.h"
#include "engine/ui/Button.h"
#include "framework/core/Managers.h"
#include "framework/modules/MNetwork.h"
#include "framework/ui/UIEntity.h"
#include "framework/utilities/IObservableExtension.h"
#include "game/services/MAds.h"

namespace game {

void UIERewardButton::SetParts(engine::Button* button, engine::GameObject* adAvailablePart, engine::GameObject* adLoadingPart) {
    _button = button;
    _adAvailablePart = adAvailablePart;
    _adLoadingPart = adLoadingPart;
}

void UIERewardButton::Start() { Wake().Forget(); }

void UIERewardButton::OnDestroy() {
    _showtimeDisposable.Clear();
    _lifetime.Clear();
}

engine::Task<void> UIERewardButton::Wake() {
    engine::Handle<UIERewardButton> self(this);
    // Runs ahead of the first co_await, so the look and the click handler do not depend on the
    // managers.
    OnCreation();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    // The button can be destroyed during the wait, so the handle is checked before any member is
    // touched.
    if (!self) co_return;
    tessmark::MNetwork* network = co_await tessmark::Managers::ResolveAsync<tessmark::MNetwork>();
    if (!self) co_return;
    _mAds = ads;
    _mNetwork = network;
    _parentUIEntity = GetGameObject()->GetComponentInParent<tessmark::UIEntity>();
    BindOnHideOnShow();
}

void UIERewardButton::OnCreation() {
    if (engine::GameObject* available = _adAvailablePart.Get()) available->SetActive(false);
    if (engine::GameObject* loading = _adLoadingPart.Get()) loading->SetActive(true);
    // Polling writes the flag repeatedly; DistinctUntilChanged lets only a real change switch the
    // parts.
    _lifetime.Add(_rewardedAdIsReady.AsObservable().DistinctUntilChanged().Subscribe([this](const bool& ready) {
        if (engine::GameObject* available = _adAvailablePart.Get()) available->SetActive(ready);
        if (engine::GameObject* loading = _adLoadingPart.Get()) loading->SetActive(!ready);
    }));
    if (engine::Button* button = _button.Get())
        _lifetime.Add(tessmark::IObservableExtension::OnClickAsObservable(button)
                          .Where([this](const engine::Unit&) { return _rewardedAdIsReady.Value(); })
                          .Subscribe([this](const engine::Unit&) { OnAvailableClick.Execute(engine::Unit{}); }));
}

void UIERewardButton::BindOnHideOnShow() {
    tessmark::UIEntity* parent = _parentUIEntity.Get();
    if (parent == nullptr) {
        LogError("no window or panel above the reward button; it stays in its loading look");
        return;
    }
    _lifetime.Add(parent->IsOpen.Subscribe([this](const bool& open) {
        if (open)
            OnShow();
        else
            _showtimeDisposable.Clear();
    }));
}

void UIERewardButton::OnShow() {
    // Without this, two opens in a row would leave two timers running.
    _showtimeDisposable.Clear();
    const auto refresh = [this] {
        if (MAds* ads = _mAds.Get()) _rewardedAdIsReady.SetValue(ads->RewardedAvailable());
    };
    refresh();
    _showtimeDisposable.Add(engine::Observable<int64_t>::Interval(POLL_SECONDS).Subscribe([this, refresh](const int64_t&) {
        const tessmark::MNetwork* network = _mNetwork.Get();
        const bool online = network == nullptr || network->Status.Value() == tessmark::MNetwork::InternetStatus::Reachable;
        // A ready button is rechecked even offline, so it can fall back to loading. A missing
        // network manager counts as online.
        if (_rewardedAdIsReady.Value() || online) refresh();
    }));
}

} // namespace game
