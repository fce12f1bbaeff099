#pragma once
// Everything the player keeps between runs: reactive values bound to preference keys, the record of
// the continent being played (CCData), a summary of every continent, the skins record, the
// daily-reward week and the shop's ad-item counters. Other code reads and writes the fields directly.
// Start-up (before it registers): waits for MConfig, binds the keys (each binding writes its key at
// once), loads and repairs every playable continent's record, then the skins, the week and the version.
// Stored formats are the game's saves: key names, bind order and record JSON must not change.
// A stored record that is not JSON, or has fields that do not fit, is copied aside into the data
// folder (named in the error) and the continent starts from what could be read, or anew.
// Main thread only.
#include "engine/core/Handle.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/modules/DataManager.h"
#include "framework/modules/DateTime.h"
#include "game/core/AppVersion.h"
#include "game/config/CashShopItemType.h"
#include "game/save/CashShopUnlockData.h"
#include "game/save/ContinentSaveData.h"
#include "game/save/DailyRewardWeekData.h"
#include "game/save/SimplifiedContinentData.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class CContinent;
class MConfig;
struct RewardData;

class MData : public tessmark::DataManager<MData> {
public:
    static constexpr const char* CASH_SHOP_DATA_KEY = "CashShopData";
    static constexpr const char* DAILY_REWARDS_DATA_KEY = "DailyRewardsData";
    static constexpr const char* MINI_MISSION_INDEX_KEY = "MiniMissionIndex";
    static constexpr const char* MINI_MISSION_REWARD_INDEX_KEY = "MiniMissionRewardIndex";
    static constexpr const char* MINI_MISSION_DATA_KEY = "MiniMissionData";
    static constexpr const char* VERSION_KEY = "version";

    // Bound in this order; see ManagerInitialization.
    engine::ReactiveProperty<int> UserId{0};
    engine::ReactiveProperty<bool> SoundEnabled{true};
    engine::ReactiveProperty<bool> VibrationEnabled{false};
    engine::ReactiveProperty<bool> RoadTutorialCompleted{false};
    engine::ReactiveProperty<bool> UpgradeTutorialCompleted{false};
    engine::ReactiveProperty<bool> RoadsUpgradeTutorialCompleted{false};
    engine::ReactiveProperty<bool> OnTapSpeedUpTutorialCompleted{false};
    engine::ReactiveProperty<int> TotalLevelsGained{0};
    engine::ReactiveProperty<int> Crystals{0};
    engine::ReactiveProperty<tessmark::DateTime> LastShownRateUsTime;
    engine::ReactiveProperty<int> RateUsStatus{0}; // a game::RateUsStatus value
    engine::ReactiveProperty<int> RateUsClosedCount{0};
    engine::ReactiveProperty<bool> NoAdsPurchased{false};
    engine::ReactiveProperty<tessmark::DateTime> StarterPackOfferStartTime;
    engine::ReactiveProperty<StarterPackOfferStatusEnum> StarterPackOfferStatus{StarterPackOfferStatusEnum::Pending};
    engine::ReactiveProperty<int> LastSelectedContinent{0};
    engine::ReactiveProperty<tessmark::DateTime> DailyRewardCurrentDayStartTime;
    engine::ReactiveProperty<int> DailyRewardCurrentDay{1};
    engine::ReactiveProperty<bool> FirstLaunch{true};
    engine::ReactiveProperty<int> TotalPlaytime{0};
    engine::ReactiveProperty<int> LastAreaOpenedPlaytime{0};
    engine::ReactiveProperty<int> CurrentCitySkinId{0};
    engine::ReactiveProperty<int> CurrentCarsSkinId{0};
    engine::ReactiveProperty<int> CurrentColorSchemeId{0};
    engine::ReactiveProperty<tessmark::DateTime> TimeBoosterEnds;
    // Legacy: bound only when the store holds "Keys"; moved into continent 0's record.
    engine::ReactiveProperty<int> Keys{0};

    // The current continent's record; none before the first continent loads.
    std::shared_ptr<ContinentSaveData> CCData;
    game::CashShopUnlockData CashShopUnlockData;
    std::optional<DailyRewardWeekData> DailyRewardCurrentWeekData;

    // The version this run stores; tests set another before enabling to play an update.
    std::string CurrentVersion = APP_VERSION;

    // Makes the continent's record current: the stored one, repaired, or a new game's.
    void LoadContinentData(const CContinent& cContinent);
    // Saves CCData unless there is none or its ContinentId is -1.
    void SaveContinentData();
    // Stamps the record's LastActiveTime with now (unless the continent selection is shown), writes it
    // under "CD[<id>]", flushes, and updates the continent's summary.
    void SaveContinentData(ContinentSaveData& continentData);

    std::shared_ptr<ContinentSaveData> GetDefaultContinentData(const CContinent& cContinent) const;
    // Answers whether the record changed (and then saved it, keeping its LastActiveTime).
    bool ValidateContinentSaveData(std::shared_ptr<ContinentSaveData>& continentData, const CContinent& cContinent);
    static bool ConvertOldRoadsData(ContinentSaveData& continentData);
    ContinentSaveData& SetContinentDataToMaxed(ContinentSaveData& continentData);
    // Nullptr for a continent that was not in the scene at start-up.
    const SimplifiedContinentData* GetSimplifiedContinentData(const CContinent& cContinent) const;
    size_t SummaryCount() const { return _summaries.size(); }

    void TryLoadCashShopUnlockData();
    void SaveCashShopUnlockData();

    void TryLoadDailyRewardsData();
    void SaveDailyRewardsData();
    void CheckForWeekDataUpdate();
    // The last day a week may start on, so that its seven days are all ints, and the last current
    // day (a week's room left for the days that follow it).
    static constexpr int kLastWeekFirstDay = INT_MAX - (DailyRewardWeekData::DAYS_IN_WEEK - 1);
    static constexpr int kLastRewardDay = INT_MAX - DailyRewardWeekData::DAYS_IN_WEEK;
    // The first day (1, 8, 15...) of the week that holds day; 1 for a day below 1.
    static int WeekFirstDayOf(int day);
    // A first day outside 1 to kLastWeekFirstDay is clamped into it.
    DailyRewardWeekData GetNewRewardWeekData(int weekFirstDay) const;
    DayRewardData GetDayRewardData(int day) const;

    std::pair<tessmark::DateTime, int> GetShopAdItemData(int itemId);
    void SetShopItemCountData(int itemId, int count);
    void SetShopItemTimeData(int itemId, tessmark::DateTime time);

    bool IsVersionChanged();
    void UpdateVersionData();
    static int GenerateUserId();
    // The user id of a 32-bit hash: negated when negative; the smallest int, which has no positive
    // counterpart, gives the largest.
    static int UserIdFromHash(int32_t hash);

    static std::string ContinentKey(int continentId);

    // Deletes every stored key and keeps the store empty until the game ends: the bindings stop
    // writing back and no continent save follows, also not the one at quit. The developer reset.
    void ResetAllData();
    bool IsDataReset() const { return _dataReset; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    bool _dataReset = false;

    struct ContinentSummary {
        engine::Handle<CContinent> Continent;
        int ContinentId = -1;
        SimplifiedContinentData Data;
    };

    void BindValues();
    // A skin id of the wrong family is reported and set back to the default.
    void CheckSkinId(engine::ReactiveProperty<int>& value, const char* key, CashShopItemType defaultItem, int familyFirstId);
    // Stored text that could not be read, whole or in part, is copied to "<key>.json.corrupt-<hash>"
    // before a later save can replace it; the same text is kept once, however often it is met.
    void OnStoredTextLost(std::string_view prefKey, const std::string& text, const std::string& reason) override;
    void KeepAside(const std::string& key, const std::string& text, const std::string& reason);
    static uint64_t TextHash(std::string_view text);
    // Cuts the record's lists to the continent's counts (entries for areas, cities and regions it
    // does not have, more roads than its cities can hold); each cut is described in cuts.
    static bool CutToContinent(ContinentSaveData& data, const CContinent& cContinent, std::vector<std::string>& cuts);
    // A stored current day outside the days a week can hold is reported and set back to day 1.
    void CheckRewardDay();
    void WriteContinentRecord(ContinentSaveData& continentData, bool stampTime);
    void UpdateSummary(const ContinentSaveData& continentData);
    std::string ChooseGift(const RewardData& reward) const;

    const MConfig* _config = nullptr;
    std::vector<ContinentSummary> _summaries;
};

} // namespace game
