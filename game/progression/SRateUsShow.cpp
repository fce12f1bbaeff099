/*
 * Takes the rating prompt through its phases, from the stored status to the closed popup.
 * OnSystemEnable reads the status and an id for holding ads, and DelayedInit waits for gameplay
 * and then either arms the timer or goes idle. When the timer fires, ActivateRateUsSequence does
 * the rest as one linear coroutine. Since a rating can also be given elsewhere during the long
 * waits, the live status is checked again after the timer and after the ad hold.
 */
#include "game/progression/SRateUsShow.h"

#include "engine/reactive/Observable.h"
#include "engine/tasks/Tasks.h"
#include "framework/core/Managers.h"
#include "framework/modules/DateTime.h"
#include "framework/modules/MNetwork.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/CashShopItemType.h"
#include "game/core/MGameMode.h"
#include "game/save/MData.h"
#include "game/screens/UIPRateUsPopup.h"
#include "game/services/MAds.h"

#include <fmt/format.h>

namespace game {

engine::Task<void> SRateUsShow::OnSystemEnable() {
    engine::Handle<SRateUsShow> self(this);
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    tessmark::MNetwork* network = co_await tessmark::Managers::ResolveAsync<tessmark::MNetwork>();
    MGameMode* mode = co_await tessmark::Managers::ResolveAsync<MGameMode>();
    UIPRateUsPopup* popup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPRateUsPopup>(30.0f);
    if (!self || ads == nullptr || data == nullptr || network == nullptr || mode == nullptr || popup == nullptr) co_return;
    _mAds = ads;
    _mData = data;
    _mNetwork = network;
    _mGameMode = mode;
    _uipRateUs = popup;
    // A snapshot for DelayedInit's decision; RatedMeanwhile reads the live value instead.
    _currentStatus = data->RateUsStatus.Value();
    // One id serves the whole run, so the resume calls release the same hold that the sequence
    // placed.
    _adsDisableId = ads->GetInterstitialTemporaryDisableId();
    tessmark::TaskExtension::RunParallel(DelayedInit());
}

bool SRateUsShow::RatedMeanwhile() const {
    const int status = _mData ? _mData->RateUsStatus.Value() : 0;
    return status == static_cast<int>(RateUsStatus::Rated5) || status == static_cast<int>(RateUsStatus::RatedLessThan5);
}

engine::Task<void> SRateUsShow::DelayedInit() {
    const engine::CancellationToken token = engine::Tasks::DestroyToken(this);
    // The coroutine passes this wait once, so later returns to continent gameplay do not arm the
    // timer again.
    co_await engine::Tasks::WaitUntil(
        [this] { return _mGameMode && _mGameMode->CurrentGameMode.Value() == GameMode::ContinentGameplay; }, token);
    switch (static_cast<RateUsStatus>(_currentStatus)) {
    case RateUsStatus::NeverShown: BindShowRateUs(); break;
    case RateUsStatus::Rated5:
    case RateUsStatus::RatedLessThan5: _phase = Phase::Idle; break;
    case RateUsStatus::Closed: {
        const int64_t elapsed = tessmark::DateTime::Now().Ticks() - _mData->LastShownRateUsTime.Value().Ticks();
        // Ticks become hours by way of 3600 seconds: 24 hours since the last prompt give 24.0 and
        // pass, while exactly 23.0 do not.
        const double hours = static_cast<double>(elapsed) / static_cast<double>(tessmark::DateTime::TicksPerSecond * 3600);
        // Counts of 0 to 2 pass and 3 stops the prompt, so a player who closed it twice can still
        // see it a third time.
        if (_mData->RateUsClosedCount.Value() <= _maxClosedTimesBeforeStopShowing && hours > kHoursBetweenPrompts)
            BindShowRateUs();
        else
            _phase = Phase::Idle;
        break;
    }
    default:
        _phase = Phase::Idle;
        LogError(fmt::format("the stored \"RateUsStatus\" {} is none of 0 to 3; no rate-us prompt in this run", _currentStatus));
        break;
    }
}

void SRateUsShow::BindShowRateUs() {
    _phase = Phase::Armed;
    // Held by the system's lifetime, not by the game mode: leaving the continent does not stop the
    // timer.
    LifetimeDisposables.Add(engine::Observable<int64_t>::Timer(_secondsSinceStartupToShow).Subscribe([this](const int64_t&) {
        if (RatedMeanwhile()) {
            _phase = Phase::Done;
            return;
        }
        tessmark::TaskExtension::RunParallel(ActivateRateUsSequence());
    }));
}

engine::Task<void> SRateUsShow::ActivateRateUsSequence() {
    const engine::CancellationToken token = engine::Tasks::DestroyToken(this);
    _phase = Phase::WaitingForNetwork;
    // Has no time limit; offline, the sequence stays in this phase and ads are not yet held back.
    co_await engine::Tasks::WaitUntil(
        [this] { return _mNetwork && _mNetwork->Status.Value() == tessmark::MNetwork::InternetStatus::Reachable; }, token);
    _phase = Phase::HoldingAds;
    // From here on, both ways out below have to resume the ads with the same id, or the hold would
    // remain.
    if (_mAds) _mAds->TemporaryDisableAdsWithId(_adsDisableId);
    co_await engine::Tasks::Delay(_disableAdsForSecondsBeforeShow, engine::DelayType::Scaled, token);
    if (RatedMeanwhile() || !_uipRateUs) {
        if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
        _phase = Phase::Done;
        co_return;
    }
    _phase = Phase::Shown;
    // Set before Show, so the popup can already read it while opening.
    _uipRateUs->OpenedFromManager = true;
    tessmark::TaskExtension::RunParallel(_uipRateUs->Show(true));
    // Show is not awaited, so the popup may not be open yet; waiting only for it to be closed
    // could succeed at once. A destroyed popup ends both waits, and the ads still resume.
    co_await engine::Tasks::WaitUntil([this] { return !_uipRateUs || _uipRateUs->IsOpen.Value(); }, token);
    co_await engine::Tasks::WaitUntil([this] { return !_uipRateUs || !_uipRateUs->IsOpen.Value(); }, token);
    co_await engine::Tasks::Delay(_enableAdsAfterClosingInSeconds, engine::DelayType::Scaled, token);
    if (_mAds) _mAds->ResumeAdsForId(_adsDisableId);
    _phase = Phase::Done;
}

} // namespace game
