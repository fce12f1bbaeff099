#pragma once
// The analytics manager. At start it initialises the game-analytics SDK and, two seconds after the
// ad-mediation SDK has first started, activates the attribution SDK's scene object and 0.1 s later
// its ad-revenue connector. It counts the total playtime (10 s steps, on unscaled time, so it runs
// on while the game stands still), sends the first-open events and the first level start on a new
// installation, and a level finish and start for each later change of the levels gained. The other
// operations send one event each, adding the connection flag, the playtime or the level number to
// what the caller passes (see AppMetricaHelper for the events themselves). Callers resolve it and
// send nothing when it is not registered. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/core/Manager.h"
#include "game/config/CashShopItemType.h"
#include "game/services/AdImpressionData.h"

#include <string>

namespace game {

class MData;
class MMeta;

// The cash shop's tabs, as the analytics events and the shop name them; LastOpened only asks for
// the tab shown last.
enum class CashShopTabs { Crystals = 0, Money = 1, Skins = 2, LastOpened = 3 };

const char* CashShopTabName(CashShopTabs tab);       // "Crystals", "Money", "Skins"
const char* CashShopItemTypeName(CashShopItemType item); // the enumerator name, "CrystalAds" say

class MAnalytics : public tessmark::Manager<MAnalytics> {
public:
    // Echo of every event to the console; copied from LogEnabledSetting at initialisation.
    static inline bool LogEnabled = false;
    bool LogEnabledSetting = false;
    // The attribution SDK's scene object, inactive until the ad-mediation SDK has started.
    engine::Handle<engine::GameObject> AppsFlyerGO;

    static constexpr double PLAYTIME_STEP_SECONDS = 10.0;
    static constexpr double ATTRIBUTION_START_DELAY = 2.0;
    static constexpr double CONNECTOR_START_DELAY = 0.1;

    void TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState);
    void TrackAdShow(const std::string& type, const std::string& placement);
    void TrackAdWatch(const std::string& type, const std::string& placement, bool finished);
    void TrackAdRevenue(const std::string& adUnitId, const AdImpressionData& impression);
    void TrackRateUsResult(const std::string& result, bool managed);
    void TrackShopOpened(int openNumberInSession);
    void TrackShopTabOpenedFor(const std::string& tabName, float openedTime);
    void TrackSkinUnlocked(CashShopTabs type, CashShopItemType itemName);
    void TrackCrystalsSpent(CashShopItemType itemName, int cost);
    void TrackCrystalsReceived(const std::string& sourceCategory, const std::string& sourceId, int value);
    void TrackContinentFirstLaunch(const std::string& continentName);
    void TrackContinentCompleted(const std::string& continentName);
    void TrackDailyRewardClaim(int streakDay);
    void TrackDailyRewardTimeSkip(int streakDay, int hoursLeft);
    void TrackCorvaneLevelStart(int trackLevel);
    void TrackCorvaneLevelFinish(int trackLevel);
    // 1 when online or when no network manager is registered, else 0.
    static int GetConnection();
    // The "lo-hi" bucket of five seconds a time falls in: 7.9 gives "5-10".
    static std::string TabTimeBucket(float openedTime);

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void BindAttributionStart();
    void BindPlaytimeCounter();
    void BindCorvaneLevelProgressionEvents();
    int TotalPlaytime() const;

    MData* _mData = nullptr;
    MMeta* _mMeta = nullptr;
};

} // namespace game
