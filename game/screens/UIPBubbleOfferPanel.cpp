/*
 * Runs the offer from a served bubble to the granted gift, leaving reward, placement name and
 * effect to the subclass. ServeBubble stores the bubble, and BindBubble prepares its gift and ties
 * the ring to its lifetime, either at once on an open panel or when the next show begins. A click
 * starts TakeOffer, which works on its own copies of gift and bubble across the ad. Separately,
 * OnCreation subscribes the card's position to the booster timer.
 */
#include "game/screens/UIPBubbleOfferPanel.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Entity.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/GiftBase.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/services/MAds.h"

namespace game {
namespace {
constexpr float kThrottle = 0.5f; // s between two clicks that count
} // namespace

engine::Task<void> UIPBubbleOfferPanel::OnCreation() {
    // The panel may be destroyed during any of the awaits below, so the handle is checked before
    // members are written.
    engine::Handle<UIPBubbleOfferPanel> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGiftFxSpawn* fx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    if (!self) co_return;
    _mAds = ads;
    _mConfig = config;
    _mGiftFx = fx;
    // Read before the subscription to the timer below, which computes every position from this
    // value.
    if (_posParentRt != nullptr) _defaultPos = _posParentRt->GetAnchoredPosition();
    // Not awaited: the timer may come later than this panel is needed.
    tessmark::TaskExtension::RunParallel([](engine::Handle<UIPBubbleOfferPanel> panel) -> engine::Task<void> {
        // The lambda captures nothing and takes the handle as a parameter: parameters are copied
        // into the coroutine's frame, while captures would die with the temporary lambda at the
        // first suspension.
        UIPBoosterTimer* timer = co_await tessmark::UIM::ResolveUIEntityAsync<UIPBoosterTimer>(30.0f);
        UIPBubbleOfferPanel* p = panel.Get();
        if (p == nullptr) co_return;
        if (timer == nullptr) {
            p->LogError("no booster timer panel; the offer keeps its place");
            co_return;
        }
        p->_timerBinding.Add(timer->IsOpen.Subscribe([panel](bool open) {
            UIPBubbleOfferPanel* q = panel.Get();
            if (q == nullptr || q->_posParentRt == nullptr) return;
            // Computed from the default position and not the current one, so repeated values do
            // not add up: with an offset of -116 the card goes to y - 116 on open and back to y on
            // close.
            q->_posParentRt->SetAnchoredPosition({q->_defaultPos.x, q->_defaultPos.y + (open ? q->ActiveTimerOffset : 0.0f)});
        }));
    }(self));
}

void UIPBubbleOfferPanel::ServeBubble(tessmark::Entity* bubbleEntity) {
    _connectedBubble = bubbleEntity != nullptr ? bubbleEntity->EComponent<COnCityBubble>() : nullptr;
    // A closed panel binds nothing yet; OnShowBegin does it with the bubble stored here.
    if (IsOpen.Value()) BindBubble();
}

void UIPBubbleOfferPanel::OnShowBegin() {
    // After an earned reward the flag stays set until the effect's delay is over, so a new show
    // has to start by clearing it.
    _adInProgress = false;
    BindBubble();
    if (_activateButton == nullptr) return;
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnThrottledClickAsObservable(_activateButton, kThrottle)
                                         .Where([this](const engine::Unit&) { return !_adInProgress; })
                                         .Subscribe([this](engine::Unit) { tessmark::TaskExtension::RunParallel(TakeOffer()); }));
}

void UIPBubbleOfferPanel::OnHideBegin() { _bubbleBinding.Clear(); }

void UIPBubbleOfferPanel::BindBubble() {
    // Drops the former bubble's subscription first, or two bubbles would both write the ring.
    _bubbleBinding.Clear();
    if (!PrepareReward()) _gift = nullptr;
    COnCityBubble* bubble = _connectedBubble.Get();
    if (bubble == nullptr || _timerImage == nullptr) return;
    // The ring shows what is left: a progress of 0.25 gives a fill of 0.75.
    _bubbleBinding.Add(bubble->LifetimeProgress.Subscribe([this](float progress) { _timerImage->FillAmount = 1.0f - progress; }));
}

engine::Task<void> UIPBubbleOfferPanel::TakeOffer() {
    engine::Handle<UIPBubbleOfferPanel> self(this);
    MAds* ads = _mAds.Get();
    if (ads == nullptr || _gift == nullptr) co_return;
    // The gift and bubble of this moment: a newer bubble served meanwhile does not change them.
    std::shared_ptr<GiftBase> gift = _gift;
    engine::Handle<COnCityBubble> bubble = _connectedBubble;
    // Set before the await so that clicks during the ad are filtered out. On success it stays set
    // through the hide and the delay, which keeps a second click from starting another ad for the
    // same offer.
    _adInProgress = true;
    const bool earned = co_await ads->ShowRewarded(Placement());
    if (!self) co_return;
    if (!earned) {
        // No reward: the panel stays open and the button works again, so the player can retry.
        _adInProgress = false;
        co_return;
    }
    // The bubble may have gone during the ad; the handle is then empty and only the despawn is
    // skipped.
    if (COnCityBubble* b = bubble.Get()) b->DespawnWithAnimation.Execute();
    // Not awaited, so the card closes while the icons fly.
    tessmark::TaskExtension::RunParallel(Hide(true));
    if (_activateButton != nullptr) SpawnFx(_activateButton->GetGameObject()->GetComponent<engine::RectTransform>());
    MGiftFxSpawn* fx = _mGiftFx.Get();
    // Holds the grant back for the effect's duration, or not at all without an effect manager.
    // Scaled delay follows the game's time scale.
    co_await engine::Tasks::Delay(fx != nullptr ? fx->AnimationDuration : 0.0f, engine::DelayType::Scaled);
    if (!self) co_return;
    gift->Grant("");
    _adInProgress = false;
}

} // namespace game
