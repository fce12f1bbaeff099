#pragma once
// What the two offer panels over city bubbles share (UIPMoneyForAdOffer, UIPBoosterForAdOffer): a
// card under the top bar's right end that offers the served bubble's reward for a rewarded
// advertisement, with a ring that empties as the bubble's lifetime runs out. While the booster timer
// is open the card sits ActiveTimerOffset higher (negative: lower, out of the timer's way), also
// while it is hidden. Its button, throttled to one click per 0.5 s and ignored while this show's
// advertisement runs, plays the advertisement; when the reward is earned the bubble despawns, the
// panel hides, the icons fly from the button and, after the effect's duration, the gift chosen when
// the bubble was shown is granted. It never fires PickedUp, so the bubble's own tap path grants
// nothing more. The bubble systems show and hide it. ShowForBubble while shown serves the newer
// bubble with its own text, gift and ring, so what is shown is what is granted.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/Task.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "game/map/COnCityBubble.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace tessmark {
class Entity;
class PIButton;
} // namespace tessmark

namespace game {

class GiftBase;
class MAds;
class MConfig;
class MGiftFxSpawn;

class UIPBubbleOfferPanel : public tessmark::UIWindowDependentPanel {
public:
    // Canvas units the card moves while the booster timer is open (set by the template).
    float ActiveTimerOffset = 0.0f;

    tessmark::PIButton* ActivateButton() const { return _activateButton; }
    engine::Image* TimerImage() const { return _timerImage; }
    engine::RectTransform* PosParentRt() const { return _posParentRt; }
    const COnCityBubble* ConnectedBubble() const { return _connectedBubble.Get(); }
    bool AdInProgress() const { return _adInProgress; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

    // Serves the bubble; a shown panel takes the newer bubble's reward and ring at once.
    void ServeBubble(tessmark::Entity* bubbleEntity);
    // The gift and look for the served bubble; false when there is no gift to offer.
    virtual bool PrepareReward() = 0;
    virtual std::string Placement() const = 0;
    virtual void SpawnFx(const engine::RectTransform* from) = 0;
    const MConfig* Config() const { return _mConfig.Get(); }
    MGiftFxSpawn* GiftFx() const { return _mGiftFx.Get(); }

    tessmark::PIButton* _activateButton = nullptr;
    engine::Image* _timerImage = nullptr;
    engine::RectTransform* _posParentRt = nullptr;
    std::shared_ptr<GiftBase> _gift;

private:
    void BindBubble();
    engine::Task<void> TakeOffer();

    engine::Handle<MAds> _mAds;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGiftFxSpawn> _mGiftFx;
    engine::Vector2 _defaultPos{};
    engine::Handle<COnCityBubble> _connectedBubble;
    engine::CompositeDisposable _bubbleBinding;
    engine::CompositeDisposable _timerBinding;
    bool _adInProgress = false;
};

} // namespace game
