/*
 * Turns game happenings into analytics events: the Track methods add the connection flag, playtime
 * or level count and hand the result to the AppMetrica, Firebase and attribution helpers.
 * Initialisation waits for the save data and then sets up three long-running sources: the delayed
 * attribution start, the playtime counter and the level progression events. The playtime in the
 * save data is the shared clock, since the counter advances it and the level and continent events
 * read it. Most methods accept a missing save manager and then report 0 for what they would have
 * read from it.
 */
#include "game/services/MAnalytics.h"

#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/modules/MNetwork.h"
#include "game/save/MData.h"
#include "game/services/AppMetricaHelper.h"
#include "game/services/FirebaseHelper.h"
#include "game/services/MAds.h"
#include "game/world/MMeta.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/GameAnalytics.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace game {

// The names go into events as they are, so a changed string starts a new value in the collected
// data. A number outside the enumeration gives an empty string, not null. With no default case, a
// compiler's switch warning can point to an enumerator that was added without a name.
const char* CashShopTabName(CashShopTabs tab) {
    switch (tab) {
    case CashShopTabs::Crystals: return "Crystals";
    case CashShopTabs::Money: return "Money";
    case CashShopTabs::Skins: return "Skins";
    case CashShopTabs::LastOpened: return "LastOpened";
    }
    return "";
}

// Follows the same rule as the tab names: the text is part of the event, and a value outside the
// enumeration gives an empty string.
const char* CashShopItemTypeName(CashShopItemType item) {
    switch (item) {
    case CashShopItemType::CrystalAds: return "CrystalAds";
    case CashShopItemType::CrystalsSmall: return "CrystalsSmall";
    case CashShopItemType::CrystalsMedium: return "CrystalsMedium";
    case CashShopItemType::CrystalsBig: return "CrystalsBig";
    case CashShopItemType::MoneySmall: return "MoneySmall";
    case CashShopItemType::MoneyMedium: return "MoneyMedium";
    case CashShopItemType::MoneyBig: return "MoneyBig";
    case CashShopItemType::BoosterSmall: return "BoosterSmall";
    case CashShopItemType::BoosterMedium: return "BoosterMedium";
    case CashShopItemType::BoosterBig: return "BoosterBig";
    case CashShopItemType::CitySkinDefault: return "CitySkinDefault";
    case CashShopItemType::CitySkinOne: return "CitySkinOne";
    case CashShopItemType::CitySkinTwo: return "CitySkinTwo";
    case CashShopItemType::CitySkinThree: return "CitySkinThree";
    case CashShopItemType::CarSkinDefault: return "CarSkinDefault";
    case CashShopItemType::CarSkinOne: return "CarSkinOne";
    case CashShopItemType::CarSkinTwo: return "CarSkinTwo";
    case CashShopItemType::CarSkinThree: return "CarSkinThree";
    case CashShopItemType::ColorSchemeDefault: return "ColorSchemeDefault";
    case CashShopItemType::ColorSchemeOne: return "ColorSchemeOne";
    case CashShopItemType::ColorSchemeTwo: return "ColorSchemeTwo";
    case CashShopItemType::ColorSchemeThree: return "ColorSchemeThree";
    }
    return "";
}

// The manager can be destroyed while it waits, so the handle is tested after each co_await before
// a member is touched. Without save data the SDK start, the attribution start and the counter are
// still set up, but no first-launch or level events follow.
engine::Task<void> MAnalytics::ManagerInitialization() {
    engine::Handle<MAnalytics> self(this);
    LogEnabled = LogEnabledSetting;
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    if (!self) co_return;
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    if (!self) co_return;
    _mData = data;
    _mMeta = meta;

    platform::GameAnalytics::Initialize();
    platform::GameAnalytics::SubscribeMaxImpressions();
    BindAttributionStart();
    BindPlaytimeCounter();
    if (_mData == nullptr) co_return;
    if (_mData->FirstLaunch.Value()) FirebaseHelper::Track::FirstLaunchLowValues();
    BindCorvaneLevelProgressionEvents();
    // Cleared last, because both the first-open event and the level binding above read the flag.
    // Clearing it earlier would lose the start of level 1 on a new installation.
    _mData->FirstLaunch.SetValue(false);
}

// With the pointers null, a later playtime tick does nothing and the level methods take their
// branches without save data.
void MAnalytics::OnManagerDisable() {
    _mData = nullptr;
    _mMeta = nullptr;
}

// First lets the chain run once, for the first true value. The delays add up: the object is
// activated 2 s after the mediation SDK is ready and the connector starts at about 2.1 s, even if
// the scene object is gone. The inner timers are also kept in LifetimeDisposables, so they end
// with the manager and not with the callback that created them.
void MAnalytics::BindAttributionStart() {
    MAds::MaxSdkInitialised.AsObservable()
        .First([](const bool& initialised) { return initialised; })
        .Subscribe([this](const bool&) {
            engine::Observable<int64_t>::Timer(ATTRIBUTION_START_DELAY)
                .Subscribe([this](const int64_t&) {
                    if (engine::GameObject* object = AppsFlyerGO.Get()) object->SetActive(true);
                    engine::Observable<int64_t>::Timer(CONNECTOR_START_DELAY)
                        .Subscribe([](const int64_t&) { platform::Attribution::StartAdRevenueConnector(); })
                        .AddTo(LifetimeDisposables);
                })
                .AddTo(LifetimeDisposables);
        })
        .AddTo(LifetimeDisposables);
}

// Only full steps count: a session of 27 s adds 20. The step is cast to int, so a fractional
// PLAYTIME_STEP_SECONDS would make the total drift from real time. The pointer is tested on each
// tick because it can be null from the start or become null on disable.
void MAnalytics::BindPlaytimeCounter() {
    engine::Observable<int64_t>::Interval(PLAYTIME_STEP_SECONDS, engine::DelayType::Unscaled)
        .Subscribe([this](const int64_t&) {
            if (_mData != nullptr) _mData->TotalPlaytime.SetValue(_mData->TotalPlaytime.Value() + static_cast<int>(PLAYTIME_STEP_SECONDS));
        })
        .AddTo(LifetimeDisposables);
}

// Needs _mData to be set, which the caller checks. Skip(1) drops the value the property delivers
// on subscription, so a normal start of the game does not report a level again.
void MAnalytics::BindCorvaneLevelProgressionEvents() {
    if (_mData->FirstLaunch.Value()) TrackCorvaneLevelStart(1);
    _mData->TotalLevelsGained.AsObservable()
        .Skip(1)
        .Subscribe([this](const int& gained) {
            // Levels are numbered from 1 and the gained count from 0: when gained becomes 3, level
            // 3 is finished and level 4 starts. A jump from 3 to 5 reports only the finish of 5
            // and the start of 6.
            const int level = gained + 1;
            // The finish must go first, since it measures from LastAreaOpenedPlaytime and the
            // start overwrites that with the current playtime. In the other order each level would
            // seem to take 0 s.
            TrackCorvaneLevelFinish(level - 1);
            TrackCorvaneLevelStart(level);
        })
        .AddTo(LifetimeDisposables);
}

// Playtime in seconds. The lookup serves calls made before initialisation has stored the pointer
// or after disable has cleared it; with no save manager at all the answer is 0.
int MAnalytics::TotalPlaytime() const {
    if (_mData != nullptr) return _mData->TotalPlaytime.Value();
    const MData* data = tessmark::Managers::Resolve<MData>();
    return data != nullptr ? data->TotalPlaytime.Value() : 0;
}

// Any status other than NotReachable counts as online.
int MAnalytics::GetConnection() {
    const tessmark::MNetwork* network = tessmark::Managers::Resolve<tessmark::MNetwork>();
    if (network == nullptr) return 1;
    return network->Status.Value() == tessmark::MNetwork::InternetStatus::NotReachable ? 0 : 1;
}

std::string MAnalytics::TabTimeBucket(float openedTime) {
    // Whole seconds first, so 4.99 s falls in "0-5"; a time that is no number counts as 0.
    const double seconds = std::isfinite(openedTime) ? std::floor(static_cast<double>(openedTime)) : 0.0;
    // The upper limit leaves room for the + 5 below, so the bucket's end cannot overflow an int.
    // Negative times become 0 and land in "0-5".
    const double clamped = std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int>::max() - 5));
    // Integer division rounds down to a multiple of five: 12.7 s is floored to 12, 12 / 5 * 5
    // gives 10, and the bucket is "10-15". A time of exactly 5 s belongs to "5-10".
    const int lo = static_cast<int>(clamped) / 5 * 5;
    return fmt::format("{}-{}", lo, lo + 5);
}

void MAnalytics::TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState) {
    AppMetricaHelper::Track::AdAvailable(type, placement, readyState ? "success" : "not_available", GetConnection());
}

void MAnalytics::TrackAdShow(const std::string& type, const std::string& placement) {
    AppMetricaHelper::Track::AdStarted(type, placement, "start", GetConnection());
}

// The level count comes from the save data and is 0 until initialisation has stored it.
void MAnalytics::TrackAdWatch(const std::string& type, const std::string& placement, bool finished) {
    const int levels = _mData != nullptr ? _mData->TotalLevelsGained.Value() : 0;
    AppMetricaHelper::Track::AdWatch(type, placement, finished ? "watched" : "canceled", GetConnection(), levels);
}

// A negative revenue is dropped before any receiver sees it, while 0 is still sent. The three
// calls go together, so the same impressions reach Firebase and the attribution SDK.
void MAnalytics::TrackAdRevenue(const std::string& adUnitId, const AdImpressionData& impression) {
    if (impression.Revenue < 0.0) return;
    FirebaseHelper::Track::AdPurchase(adUnitId, impression);
    FirebaseHelper::Track::AdImpression(impression);
    platform::Attribution::LogAdRevenue(impression.NetworkName, platform::Attribution::MediationNetwork::ApplovinMax,
                                        impression.Revenue, "USD");
}

void MAnalytics::TrackRateUsResult(const std::string& result, bool managed) {
    AppMetricaHelper::Track::RateUsResult(result, GetConnection(), managed);
}

void MAnalytics::TrackShopOpened(int openNumberInSession) { AppMetricaHelper::Track::ShopOpened(openNumberInSession); }

void MAnalytics::TrackShopTabOpenedFor(const std::string& tabName, float openedTime) {
    const std::string bucket = TabTimeBucket(openedTime);
    Log(fmt::format("{} => {}", openedTime, bucket));
    AppMetricaHelper::Track::ShopTabOpenedFor(tabName, bucket);
}

// Purchases from the other tabs are ignored, so callers may pass any tab and the event's type is
// always "Skins".
void MAnalytics::TrackSkinUnlocked(CashShopTabs type, CashShopItemType itemName) {
    if (type != CashShopTabs::Skins) return;
    AppMetricaHelper::Track::SkinUnlocked(CashShopTabName(type), CashShopItemTypeName(itemName));
}

void MAnalytics::TrackCrystalsSpent(CashShopItemType itemName, int cost) {
    AppMetricaHelper::Track::CrystalsSpent("shop", CashShopItemTypeName(itemName), cost);
}

void MAnalytics::TrackCrystalsReceived(const std::string& sourceCategory, const std::string& sourceId, int value) {
    AppMetricaHelper::Track::CrystalsEarned(sourceCategory, sourceId, value);
}

// The event takes whole minutes, rounded down: 110 s of playtime is sent as 1.
void MAnalytics::TrackContinentFirstLaunch(const std::string& continentName) {
    AppMetricaHelper::Track::ContinentLaunched(continentName, TotalPlaytime() / 60);
}

void MAnalytics::TrackContinentCompleted(const std::string& continentName) {
    AppMetricaHelper::Track::ContinentCompleted(continentName, TotalPlaytime() / 60);
}

void MAnalytics::TrackDailyRewardClaim(int streakDay) { AppMetricaHelper::Track::DailyRewardClaimed(streakDay); }

void MAnalytics::TrackDailyRewardTimeSkip(int streakDay, int hoursLeft) {
    AppMetricaHelper::Track::DailyRewardTimeSkipped(streakDay, hoursLeft);
}

// Stores the playtime at which the level began, which the matching finish subtracts.
void MAnalytics::TrackCorvaneLevelStart(int trackLevel) {
    if (_mData != nullptr) _mData->LastAreaOpenedPlaytime.SetValue(_mData->TotalPlaytime.Value());
    AppMetricaHelper::Track::CorvaneLevelStart(trackLevel, TotalPlaytime());
}

// Sends the playtime spent since the last level start: started at 300 s and finished at 420 s
// gives 120. As playtime grows in 10 s steps, a level finished between two ticks can report 0.
void MAnalytics::TrackCorvaneLevelFinish(int trackLevel) {
    const int since = _mData != nullptr ? _mData->TotalPlaytime.Value() - _mData->LastAreaOpenedPlaytime.Value() : 0;
    AppMetricaHelper::Track::CorvaneLevelFinish(trackLevel, since);
}

} // namespace game
