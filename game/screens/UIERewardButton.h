#pragma once
// A button for a reward that follows a rewarded advertisement. It shows its available part while an
// advertisement is ready and its loading part otherwise, and passes a click on (OnAvailableClick)
// only while one is ready; the owning panel shows the advertisement. The look is refreshed at once
// whenever the parent window or panel opens and then every 0.5 s while it stays open; offline with
// nothing ready a tick does not ask the ads manager. It starts in the loading look; clicks before
// its managers are resolved are dropped. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

namespace engine {
class Button;
}

namespace tessmark {
class MNetwork;
class UIEntity;
} // namespace tessmark

namespace game {

class MAds;

class UIERewardButton : public tessmark::MBWithLog {
public:
    static constexpr double POLL_SECONDS = 0.5;

    engine::ReactiveCommand<engine::Unit> OnAvailableClick;

    // Set while the template builds, before the element wakes.
    void SetParts(engine::Button* button, engine::GameObject* adAvailablePart, engine::GameObject* adLoadingPart);

    bool RewardedAdIsReady() const { return _rewardedAdIsReady.Value(); }
    engine::GameObject* AdAvailablePart() const { return _adAvailablePart.Get(); }
    engine::GameObject* AdLoadingPart() const { return _adLoadingPart.Get(); }
    engine::Button* Button() const { return _button.Get(); }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<void> Wake();
    void OnCreation();
    void BindOnHideOnShow();
    void OnShow();

    engine::Handle<engine::GameObject> _adAvailablePart;
    engine::Handle<engine::GameObject> _adLoadingPart;
    engine::Handle<engine::Button> _button;
    engine::Handle<MAds> _mAds;
    engine::Handle<tessmark::MNetwork> _mNetwork;
    engine::Handle<tessmark::UIEntity> _parentUIEntity;
    engine::ReactiveProperty<bool> _rewardedAdIsReady{false};
    engine::CompositeDisposable _lifetime;
    engine::CompositeDisposable _showtimeDisposable;
};

} // namespace game
