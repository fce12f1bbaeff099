/*
 * Runs a countdown during continent gameplay and opens the choice event popup when it reaches
 * zero. OnSystemEnable gathers what is needed and then follows the game mode; every mode change
 * drops the old countdown, and entering gameplay binds a new one once the level allows. One
 * subscription lowers the cooldown each second, another watches for zero and starts OpenEvent. The
 * cooldown then rests at zero until OpenEvent or the popup's close refills it.
 */
#include "game/progression/SChoiceEvents.h"

#include "engine/core/DelayType.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/screens/UIPAdTimer.h"
#include "game/screens/UIPChoiceEventPopup.h"
#include "game/services/MAds.h"
#include "game/world/MMeta.h"

#include <fmt/format.h>

namespace game {

engine::Task<void> SChoiceEvents::OnSystemEnable() {
    engine::Handle<SChoiceEvents> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    _mConfig = config;
    const FeaturesConfig* features = config != nullptr ? config->Features() : nullptr;
    // With the feature off nothing subscribes to the game mode, so no countdown is ever bound by
    // it.
    if (features == nullptr || !features->EnableChoiceEvents) co_return;
    _interval = features->ChoiceEventsInterval;
    if (_interval < 1) {
        LogError(fmt::format("FeaturesConfig.json: ChoiceEventsInterval {} is below 1 s; {} s are used", _interval, kDefaultInterval));
        _interval = kDefaultInterval;
    }

    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    UIPChoiceEventPopup* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPChoiceEventPopup>(30.0f);
    UIPAdTimer* adTimer = co_await tessmark::UIM::ResolveUIEntityAsync<UIPAdTimer>(30.0f);
    if (!self) co_return;
    if (meta == nullptr || ads == nullptr || mode == nullptr || popup == nullptr || adTimer == nullptr) {
        LogError("A manager or panel the choice events need did not come; no choice events are shown");
        co_return;
    }
    _mMeta = meta;
    _mAds = ads;
    _mGameMode = mode;
    _uipChoiceEvent = popup;
    _uipAdTimer = adTimer;
    LifetimeDisposables.Add(_mGameMode->CurrentGameMode.Subscribe([this](const GameMode& current) { OnGameMode(current); }));
}

// Registers a subscription twice: the gameplay set ends it at the next mode change, the lifetime
// set together with the system.
void SChoiceEvents::Keep(engine::Disposable disposable) {
    _activeGameplayDisposables.Add(disposable);
    LifetimeDisposables.Add(disposable);
}

void SChoiceEvents::OnGameMode(GameMode mode) {
    _activeGameplayDisposables.Clear();
    // Gives each stay its own number, by which OpenEvent can tell after its await whether the stay
    // it began in is still current.
    ++_stay;
    _counting = false;
    if (mode != GameMode::ContinentGameplay) return;
    if (_mMeta->CCLevelRx.Value() > 0) {
        BindChoiceEvents();
        return;
    }
    // First makes this fire once, so later level-ups do not bind a second countdown.
    Keep(_mMeta->CCLevelRx.Where([](const int& level) { return level > 0; }).First().Subscribe([this](const int&) {
        BindChoiceEvents();
    }));
}

void SChoiceEvents::BindChoiceEvents() {
    _counting = true;
    // Filled before the subscriptions below, so that a zero left from an earlier stay is not taken
    // as due.
    _eventCooldown.SetValue(Interval());
    // Fires once per arrival at zero; the cooldown has to rise above zero before it can fire
    // again.
    Keep(_eventCooldown.Select([](const float& cd) { return cd <= 0.0f; })
             .DistinctUntilChanged()
             .Where([](const bool& due) { return due; })
             .Subscribe([this](const bool&) { tessmark::TaskExtension::RunParallel(OpenEvent()); }));
    Keep(engine::Observable<int64_t>::Interval(1.0, engine::DelayType::Scaled).Subscribe([this](const int64_t&) {
        const float cd = _eventCooldown.Value();
        // Holds at zero while the popup is open, so the next countdown does not run behind it.
        if (cd <= 0.0f) return;
        // A blocked second is skipped, not caught up: an interval of 100 with 20 blocked ticks
        // takes 120 ticks.
        if (_mAds->IsInterstitialAdsTemporaryDisabled().Value()) return;
        if (_uipAdTimer && _uipAdTimer->IsOpen.Value()) return;
        _eventCooldown.SetValue(cd - 1.0f);
    }));
}

engine::Task<void> SChoiceEvents::OpenEvent() {
    engine::Handle<SChoiceEvents> self(this);
    UIPChoiceEventPopup* popup = _uipChoiceEvent.Get();
    if (popup == nullptr) co_return;
    if (popup->IsOpen.Value()) {
        LogError("Ad event popup is already open");
        co_return;
    }
    if (!popup->CanShowEvent()) {
        // Logged by the popup; the next try comes a full interval later.
        _eventCooldown.SetValue(Interval());
        co_return;
    }
    // Copied before the await, since _stay may move on while the popup is showing.
    const int stay = _stay;
    co_await popup->Show(true);
    // A stay that ended during the show has its countdown cleared; the next one counts on its own.
    if (!self || !_uipChoiceEvent || stay != _stay) co_return;
    // Bound to the stay as well: leaving gameplay with the popup open drops this refill, and the
    // next stay sets its own interval.
    Keep(_uipChoiceEvent->IsOpen.Where([](const bool& open) { return !open; }).First().Subscribe([this](const bool&) {
        _eventCooldown.SetValue(Interval());
    }));
}

} // namespace game
