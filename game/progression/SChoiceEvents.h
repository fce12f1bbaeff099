#pragma once
// Schedules the choice events of continent play (FeaturesConfig.EnableChoiceEvents): once the
// played continent's level is above 0, ChoiceEventsInterval seconds are counted down, one per second
// of scaled time, while no interstitial blocker is held and the interstitial countdown panel is not
// on screen. At 0 the choice event popup opens; its close starts the next full countdown. Each entry
// into continent gameplay starts from the full interval, so time counted before leaving is lost.
// An interval below 1 s is logged (naming FeaturesConfig.json and the field) and the default is used.
// A configuration that cannot make an event shows none and starts the next countdown.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/BaseSystem.h"
#include "game/core/GameMode.h"

namespace game {

class MAds;
class MConfig;
class MGameMode;
class MMeta;
class UIPAdTimer;
class UIPChoiceEventPopup;

class SChoiceEvents : public tessmark::BaseSystem {
public:
    // The interval used when the configured one cannot count down.
    static constexpr int kDefaultInterval = 100;

    float EventCooldown() const { return _eventCooldown.Value(); }
    // Whether a countdown is bound for the current stay in continent gameplay.
    bool Counting() const { return _counting; }

    void BindChoiceEvents();

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void OnGameMode(GameMode mode);
    engine::Task<void> OpenEvent();
    void Keep(engine::Disposable disposable);
    float Interval() const { return static_cast<float>(_interval); }

    engine::Handle<MAds> _mAds;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGameMode> _mGameMode;
    engine::Handle<UIPChoiceEventPopup> _uipChoiceEvent;
    engine::Handle<UIPAdTimer> _uipAdTimer;
    engine::ReactiveProperty<float> _eventCooldown{0.0f};
    engine::CompositeDisposable _activeGameplayDisposables;
    int _interval = kDefaultInterval;
    bool _counting = false;
    int _stay = 0; // one more at every change of game mode
};

} // namespace game
