/*
 * Loads the player's stored state at start, repairs what older or damaged records hold, and writes
 * it back. Single values are bound to their own keys, while the continents, the skins and the
 * daily-reward week are JSON records with their own load and save methods. Continent records are
 * written through WriteContinentRecord(), which also refreshes the summary kept for each
 * continent. Start-up order matters: the bound values come first, as the record repairs use them,
 * and the stored version is updated last. After ResetAllData() the _dataReset flag stops the
 * record writers.
 */
#include "game/save/MData.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ReadTextFile.h"
#include "engine/core/TextExcerpt.h"
#include "framework/core/Managers.h"
#include "framework/modules/DataManagerRecords.h"
#include "framework/utilities/IEnumerableExtension.h"
#include "game/config/MConfig.h"
#include "game/core/MGameMode.h"
#include "game/map/CArea.h"
#include "game/map/CContinent.h"
#include "game/map/CCountry.h"
#include "game/map/CRegion.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

namespace game {

namespace {

constexpr int64_t kTicksPerDay = tessmark::DateTime::TicksPerDay;

// A negative count gives a past date. The product is 64 bits wide because kTicksPerDay is, and the
// result keeps the DateTime kind of now.
tessmark::DateTime DaysFromNow(int days) {
    const tessmark::DateTime now = tessmark::DateTime::Now();
    return tessmark::DateTime(now.Ticks() + days * kTicksPerDay, now.Kind());
}

// The UniqueID of the continent's start area, or -1.
int StartAreaId(const CContinent& continent) {
    const CArea* area = continent.StartArea.Get();
    return area != nullptr ? area->UniqueID : -1;
}

// The UniqueID of the region of the start area's country, or -1.
int StartRegionId(const CContinent& continent) {
    const CArea* area = continent.StartArea.Get();
    if (area == nullptr) return -1;
    const CCountry* country = area->ParentCountry.Get();
    if (country == nullptr) return -1;
    const CRegion* region = country->ParentRegion.Get();
    return region != nullptr ? region->UniqueID : -1;
}

template <class T>
bool InRange(const std::vector<T>& items, int index) {
    // The sign is tested before the cast, since -1, the helpers' answer for none, would turn into
    // a huge unsigned index.
    return index >= 0 && static_cast<size_t>(index) < items.size();
}

// Lengthens items to length with empty entries; answers whether it did.
template <class T>
bool Lengthen(std::vector<T>& items, int length) {
    // Longer lists are left as they are; cutting them is the work of CutToContinent(). Added
    // entries are value-initialised, so a new city has grade 0 and a new area is locked.
    if (length < 0 || items.size() >= static_cast<size_t>(length)) return false;
    items.resize(static_cast<size_t>(length));
    return true;
}

} // namespace

std::string MData::ContinentKey(int continentId) { return fmt::format("CD[{}]", continentId); }

// Waits for MConfig and then loads everything in one go. The handle is tested after the wait
// because this object may have been destroyed while the coroutine was suspended; touching a member
// before that test would be a use after free.
engine::Task<void> MData::ManagerInitialization() {
    engine::Handle<MData> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    if (!self) co_return;
    if (config == nullptr) {
        LogError("MConfig is not registered; the player state cannot load");
        AbortRegistration();
        co_return;
    }
    _config = config;
    _summaries.clear();

    // Must run after _config is set, which it dereferences, and before the loop below:
    // ValidateContinentSaveData() reads and changes Keys and TotalLevelsGained.
    BindValues();
    if (engine::PlayerPrefs::HasKey("Keys")) BindIntRP(Keys, "Keys", 0, false);

    for (CContinent* continent : engine::FindObjectsOfType<CContinent>(true)) {
        ContinentSummary summary;
        summary.Continent = continent;
        summary.ContinentId = continent->UniqueID;
        // The summary is added before its record loads, so that UpdateSummary() finds an entry to
        // fill. A continent marked ComingSoon gets a summary too, but no record is loaded for it.
        _summaries.push_back(std::move(summary));
        if (!continent->ComingSoon) LoadContinentData(*continent);
    }

    TryLoadCashShopUnlockData();
    TryLoadDailyRewardsData();
    // Stays last: BindValues() and TryLoadDailyRewardsData() compare the stored version with the
    // current one through IsVersionChanged(). Written earlier, the new version would hide the
    // update from them, and the old reward week would stay in use.
    UpdateVersionData();
}

void MData::BindValues() {
    const CoreConfig& core = *_config->Core();
    // Declared ahead of the reference below, which may bind to it and is used until the end of the
    // method.
    const game::CashShopConfig shopDefaults;
    const game::CashShopConfig& shop = _config->CashShop() != nullptr ? *_config->CashShop() : shopDefaults;
    const tessmark::DateTime now = tessmark::DateTime::Now();

    BindIntRP(UserId, "UserId", GenerateUserId(), false);
    BindBoolRP(SoundEnabled, "SoundEnabled", true, false);
    BindBoolRP(VibrationEnabled, "VibrationEnabled", false, false);
    BindBoolRP(RoadTutorialCompleted, "RoadTutorialCompleted", false, true);
    BindBoolRP(UpgradeTutorialCompleted, "UpgradeTutorialCompleted", false, true);
    BindBoolRP(RoadsUpgradeTutorialCompleted, "RoadsUpgradeTutorialCompleted", false, true);
    BindBoolRP(OnTapSpeedUpTutorialCompleted, "OnTapSpeedUpTutorialCompleted", false, true);
    BindIntRP(TotalLevelsGained, "TotalLevelsGained", 0, false);
    BindIntRP(Crystals, "Crystals", 0, true);
    BindDateTimeRP(LastShownRateUsTime, "LastShownRateUsTime", now, true);
    BindIntRP(RateUsStatus, "RateUsStatus", static_cast<int>(game::RateUsStatus::NeverShown), true);
    BindIntRP(RateUsClosedCount, "RateUsClosedCount", 0, false);
    BindBoolRP(NoAdsPurchased, "NoAdsPurchased", false, true);
    BindDateTimeRP(StarterPackOfferStartTime, "StarterPackOfferStartTime", now, true);
    BindEnumRP(StarterPackOfferStatus, "StarterPackOfferStatus", StarterPackOfferStatusEnum::Pending, true);
    BindIntRP(LastSelectedContinent, "LastSelectedContinent", core.StartContinentId, false);
    BindDateTimeRP(DailyRewardCurrentDayStartTime, "DailyRewardCurrentDayStartTime", now, true);
    BindIntRP(DailyRewardCurrentDay, "DailyRewardCurrentDay", 1, true);
    // Checks the value just bound, before TryLoadDailyRewardsData() can derive a week from it.
    CheckRewardDay();
    BindBoolRP(FirstLaunch, "FirstLaunch", true, true);
    // An installation updated from a version that stored its "version" is no first launch.
    if (IsVersionChanged() && FirstLaunch.Value()) FirstLaunch.SetValue(false);
    BindIntRP(TotalPlaytime, "TotalPlaytime", 0, false);
    BindIntRP(LastAreaOpenedPlaytime, "LastAreaOpenedPlaytime", 0, false);
    BindIntRP(CurrentCitySkinId, "CurrentCitySkinId", static_cast<int>(shop.CitiesDefaultItem), true);
    BindIntRP(CurrentCarsSkinId, "CurrentCarsSkinId", static_cast<int>(shop.CarsDefaultItem), true);
    BindIntRP(CurrentColorSchemeId, "CurrentColorSchemeId", static_cast<int>(shop.ColorSchemesDefaultItem), true);
    // The default end lies ten days in the past.
    BindDateTimeRP(TimeBoosterEnds, "TimeBoosterEnds", DaysFromNow(-10), true);

    // These checks follow the bindings because they judge the value read from the store. An id
    // passes only within its own family, so a car skin's 1101 stored as the city skin is replaced
    // by the shop's default.
    CheckSkinId(CurrentCitySkinId, "CurrentCitySkinId", shop.CitiesDefaultItem, game::CashShopUnlockData::CITY_SKINS_FIRST_ID);
    CheckSkinId(CurrentCarsSkinId, "CurrentCarsSkinId", shop.CarsDefaultItem, game::CashShopUnlockData::CAR_SKINS_FIRST_ID);
    CheckSkinId(CurrentColorSchemeId, "CurrentColorSchemeId", shop.ColorSchemesDefaultItem,
                game::CashShopUnlockData::COLOR_SCHEMES_FIRST_ID);
}

void MData::CheckSkinId(engine::ReactiveProperty<int>& value, const char* key, CashShopItemType defaultItem, int familyFirstId) {
    if (CashShopUnlockDictionary::IsSkinOfFamily(static_cast<CashShopItemType>(value.Value()), familyFirstId)) return;
    LogError(fmt::format("\"{}\" holds unknown skin id {}; the default skin {} is used", key, value.Value(),
                         static_cast<int>(defaultItem)));
    value.SetValue(static_cast<int>(defaultItem));
}

// The methods that may run later test _config for null and fall back to default configs or an
// empty gift name.
void MData::OnManagerDisable() {
    _config = nullptr;
}

// ---- continents ------------------------------------------------------------------------------

void MData::LoadContinentData(const CContinent& cContinent) {
    // Reads the continent's record in stages: cut its lists to the continent's size, correct its
    // id, bring old forms up to date, then repair roads and grades. Each stage relies on the one
    // before; the road repair, for example, judges city ids by the length that CitiesData has by
    // then.
    const std::string key = ContinentKey(cContinent.UniqueID);
    std::shared_ptr<ContinentSaveData> record;
    if (engine::PlayerPrefs::HasKey(key)) {
        if (std::optional<ContinentSaveData> stored = ReadSerializedFromPrefs<ContinentSaveData>(key)) {
            record = std::make_shared<ContinentSaveData>(std::move(*stored));
            // Before any work sized by the stored lists (the old road lists' repair is quadratic in
            // the cities), they are held to what the continent has.
            std::vector<std::string> cuts;
            if (CutToContinent(*record, cContinent, cuts)) {
                std::string reason;
                for (const std::string& cut : cuts) {
                    LogError(fmt::format("stored record \"{}\": {}", key, cut));
                    if (!reason.empty()) reason += "; ";
                    reason += cut;
                }
                // The key has not been written since it was read, so the store still gives the
                // text from before the cuts.
                KeepAside(key, engine::PlayerPrefs::GetString(key, ""), reason);
            }
            // The record is saved under its own id: a wrong one would overwrite another continent.
            if (record->ContinentId != cContinent.UniqueID) {
                LogError(fmt::format("stored record \"{}\" names continent {}; it is read as continent {}", key,
                                     record->ContinentId, cContinent.UniqueID));
                record->ContinentId = cContinent.UniqueID;
            }
            // Fetched before the validation, which may write the changed record under the same
            // key. Read after it, the text kept aside below could already be the converted one.
            const std::string storedText = engine::PlayerPrefs::GetString(key, "");
            ValidateContinentSaveData(record, cContinent);
            // Roads and grades the map cannot use are put right; the stored text is kept aside first.
            if (std::vector<std::string> problems = record->RepairRoadsAndGrades(); !problems.empty()) {
                std::string reason;
                for (const std::string& problem : problems) {
                    LogError(fmt::format("stored record \"{}\": {}", key, problem));
                    if (!reason.empty()) reason += "; ";
                    reason += problem;
                }
                KeepAside(key, storedText, "has entries the map cannot use: " + reason);
                // Stores the repaired record, so that the next start does not find the same
                // entries again. The false leaves the last active time as it was.
                WriteContinentRecord(*record, false);
            }
        }
    }
    // Reached with null when the key is missing or its text gave no record. The start state made
    // here is not written to the store by this method.
    if (record == nullptr) record = GetDefaultContinentData(cContinent);
    // Applied after all repairs, to the record in memory only; the next save of this record stores
    // the maxed values.
    if (_config != nullptr && _config->Dev() != nullptr && _config->Dev()->OpenAllCountry) SetContinentDataToMaxed(*record);
    // CCData is the continent loaded last, and it is the one SaveContinentData() writes when
    // called without a record.
    CCData = record;
    // Needed even though WriteContinentRecord() does the same, because a record that needed no
    // repair was not written.
    UpdateSummary(*record);
}

void MData::OnStoredTextLost(std::string_view prefKey, const std::string& text, const std::string& reason) {
    KeepAside(std::string(prefKey), text, reason);
}

void MData::KeepAside(const std::string& key, const std::string& text, const std::string& reason) {
    // The stored text is kept in a file of its own before anything can overwrite the key. The name
    // carries a hash of the text, so the same text met at every start is kept once.
    const std::filesystem::path folder = engine::Application::DataFolder();
    const std::string base = fmt::format("{}.json.corrupt-{:016x}", key, TextHash(text));
    std::filesystem::path file = folder / base;
    // Looks for a free name: the base name, then the base with -2, -3 and so on. A file with the
    // same text ends the search, as nothing needs writing. A file with another text, or one that
    // cannot be read, is passed over and never overwritten, so even two texts with the same hash
    // are both kept.
    for (int copy = 2;; ++copy) {
        std::string existing;
        std::string readError;
        const engine::TextFileStatus status = engine::ReadTextFile(file, existing, readError);
        if (status == engine::TextFileStatus::Missing) break;
        if (status == engine::TextFileStatus::Ok && existing == text) {
            LogError(fmt::format("stored record \"{}\": {}; its text was kept in \"{}\" before", key, engine::Excerpt(reason),
                                 file.string()));
            return;
        }
        file = folder / fmt::format("{}-{}", base, copy);
    }
    std::string error;
    if (!engine::AtomicFile::Write(file, text, error)) {
        LogError(fmt::format("stored record \"{}\": {}; it could not be kept aside: {}", key, engine::Excerpt(reason), error));
        return;
    }
    LogError(fmt::format("stored record \"{}\": {}; its text is kept in \"{}\"", key, engine::Excerpt(reason), file.string()));
}

uint64_t MData::TextHash(std::string_view text) {
    // FNV-1a, 64 bits: stable across builds and runs, which a file name needs.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Cuts oversized lists to the continent's counts and adds one line to cuts for each list
// shortened. Shorter lists are left for ValidateContinentSaveData() to fill. The size at entry is
// remembered so that the answer covers this call alone, even when cuts already held lines.
bool MData::CutToContinent(ContinentSaveData& data, const CContinent& cContinent, std::vector<std::string>& cuts) {
    const size_t before = cuts.size();
    const auto cut = [&](auto& items, int count, const char* field) {
        // A negative count is taken as 0; cast directly, it would become a huge limit and nothing
        // would be cut.
        const size_t limit = static_cast<size_t>(std::max(count, 0));
        if (items.size() <= limit) return;
        cuts.push_back(fmt::format("{} has {} entries, the continent {}; the entries past {} are dropped", field, items.size(),
                                   limit, limit));
        items.resize(limit);
    };
    cut(data.AreasData, cContinent.AreasCount, "AreasData");
    cut(data.CitiesData, cContinent.CitiesCount, "CitiesData");
    cut(data.RegionsData, cContinent.RegionsCount, "RegionsData");
    // A city can list each other city once; a road joins two of them.
    const int64_t cities = std::max(cContinent.CitiesCount, 0);
    for (size_t i = 0; i < data.CitiesData.size(); ++i) {
        std::vector<int>& listed = data.CitiesData[i].ConnectedCities;
        if (listed.size() <= static_cast<size_t>(cities)) continue;
        cuts.push_back(fmt::format("CitiesData[{}].ConnectedCities has {} entries, the continent {} cities; the rest are dropped",
                                   i, listed.size(), cities));
        listed.resize(static_cast<size_t>(cities));
    }
    // Five cities make 5 * 4 / 2 = 10 pairs, and none or one make 0. The 64-bit type of cities
    // keeps the product from overflowing an int.
    const int64_t pairs = cities * (cities - 1) / 2;
    if (static_cast<int64_t>(data.RoadsData.size()) > pairs) {
        cuts.push_back(fmt::format("RoadsData has {} entries, more than the {} pairs of the continent's {} cities; the rest are dropped",
                                   data.RoadsData.size(), pairs, cities));
        data.RoadsData.resize(static_cast<size_t>(pairs));
    }
    return cuts.size() > before;
}

// The start state of a continent: an empty record of its size with the start money, the present
// time, and the start area and its region open. The start area's UnlockedAtLevel stays 0, the
// first place in the unlock order. Without a valid start area the error is logged and
// LastUnlockedArea stays -1.
std::shared_ptr<ContinentSaveData> MData::GetDefaultContinentData(const CContinent& cContinent) const {
    auto record = std::make_shared<ContinentSaveData>(cContinent);
    record->Money = _config != nullptr ? static_cast<double>(_config->Core()->StartMoney) : CoreConfig{}.StartMoney;
    record->SetLastActiveTime(tessmark::DateTime::Now());
    const int startArea = StartAreaId(cContinent);
    if (InRange(record->AreasData, startArea)) {
        record->AreasData[static_cast<size_t>(startArea)].Unlocked = true;
        record->LastUnlockedArea = startArea;
    } else {
        LogError(fmt::format("continent {} has no start area among its {} areas", cContinent.UniqueID,
                                       record->AreasData.size()));
    }
    if (cContinent.RegionsCount >= 1) {
        const int startRegion = StartRegionId(cContinent);
        if (InRange(record->RegionsData, startRegion)) record->RegionsData[static_cast<size_t>(startRegion)].Unlocked = true;
        record->UnlockedAreasCount = 1;
    }
    return record;
}

// Brings an older record up to the present form and writes it if a step reports a change. The
// pointer is taken by reference because the whole record may be replaced by a new one, which the
// caller must then go on using.
bool MData::ValidateContinentSaveData(std::shared_ptr<ContinentSaveData>& continentData, const CContinent& cContinent) {
    bool changed = false;
    // A record whose fields are missing reads as never launched with area 0, which is not a usable
    // start. As it was never played, replacing it with the start state loses no progress.
    if (!continentData->WasLaunchedBefore && continentData->LastUnlockedArea == 0) {
        continentData = GetDefaultContinentData(cContinent);
        changed = true;
    }
    // Bound only after the possible replacement above; an earlier reference could be left pointing
    // to the released record.
    ContinentSaveData& data = *continentData;
    // The template of a loaded record: one entry per area, city and region of the continent.
    changed = Lengthen(data.AreasData, cContinent.AreasCount) || changed;

    const int startArea = StartAreaId(cContinent);
    // The start area is the first one unlocked, so its number tells the two ways of counting
    // apart: 0 in the present form, 1 in the older one. Places 1, 2, 3 become 0, 1, 2, while
    // locked areas keep their value.
    if (InRange(data.AreasData, startArea) && data.AreasData[static_cast<size_t>(startArea)].UnlockedAtLevel == 1) {
        // Older saves counted the unlock order from 1.
        for (AreaSaveData& area : data.AreasData)
            if (area.Unlocked) --area.UnlockedAtLevel;
    }

    // The call stands left of || so that it runs even when changed is already true. The cities
    // must have their full length before the roads are converted, or a link to a city past the
    // stored end would be rejected as unknown.
    changed = Lengthen(data.CitiesData, cContinent.CitiesCount) || changed;
    changed = ConvertOldRoadsData(data) || changed;
    changed = Lengthen(data.RegionsData, cContinent.RegionsCount) || changed;

    // Moves the keys once held outside the records into continent 0. The larger number replaces
    // the smaller, they are not added: 2 in the record and 5 outside give 5. Clearing the outer
    // value keeps later loads from applying it again.
    if (data.ContinentId == 0 && data.Keys < Keys.Value()) {
        data.Keys = Keys.Value();
        Keys.SetValue(0);
        changed = true;
    }
    // Country k becomes region k. The reset afterwards marks the move as done, since the writer
    // leaves out CountriesData when it is absent.
    if (data.ContinentId == 0 && data.CountriesData.has_value() && data.CountriesData->size() == 4) {
        for (size_t k = 0; k < 4 && k < data.RegionsData.size(); ++k) {
            data.RegionsData[k].Unlocked = (*data.CountriesData)[k].Unlocked;
            data.RegionsData[k].UnlockedAreasCount = (*data.CountriesData)[k].UnlockedAreasCount;
        }
        data.CountriesData.reset();
        changed = true;
    }
    // The total is only ever raised here, to no less than this continent's level.
    if (TotalLevelsGained.Value() < data.Level) TotalLevelsGained.SetValue(data.Level);

    // A repair keeps the record's own last active time: stamping it now would throw away the
    // player's away income.
    if (changed) WriteContinentRecord(data, false);
    return changed;
}

// Turns the per-city lists into road records of grade 1. It runs once per record, because the
// lists are emptied on the way and a record without them returns early. Roads already in RoadsData
// are discarded when a list is found, so the lists alone decide the result.
bool MData::ConvertOldRoadsData(ContinentSaveData& continentData) {
    std::vector<CitySaveData>& cities = continentData.CitiesData;
    bool anyList = false;
    for (const CitySaveData& city : cities)
        if (!city.ConnectedCities.empty()) {
            anyList = true;
            break;
        }
    if (!anyList) return false;

    continentData.RoadsData.clear();
    // A road for each pair a lower city lists a higher one in, in the order of the pairs. Kept as a
    // list of pairs, not a matrix of every pair: its size follows the lists, not the square of the cities.
    const size_t n = cities.size();
    std::vector<std::pair<int, int>> linked;
    for (size_t j = 0; j < n; ++j) {
        for (int c : cities[j].ConnectedCities) {
            if (c < 0 || static_cast<size_t>(c) >= n) {
                engine::Log::Error(engine::LogCategory{"MData", true}, fmt::format("continent {}: city {} lists unknown city {} in its old road list",
                                               continentData.ContinentId, j, c));
                continue;
            }
            // Taking only the lower city's entries yields one road for a link listed at both ends.
            // If city 0 lists 2 and 1, and city 1 lists 0, the pairs are (0,2) and (0,1); the 0 in
            // city 1's list is skipped, as is a city that lists itself.
            if (static_cast<size_t>(c) > j) linked.emplace_back(static_cast<int>(j), c);
        }
        cities[j].ConnectedCities.clear();
    }
    // The sort gives the pair order and also puts equal pairs side by side, without which unique
    // would miss repeats.
    std::sort(linked.begin(), linked.end());
    linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
    for (const auto& [a, b] : linked) continentData.RoadsData.emplace_back(1, a, b);
    return true;
}

ContinentSaveData& MData::SetContinentDataToMaxed(ContinentSaveData& continentData) {
    // Half of the largest double, so adding the same amount again still does not overflow to
    // infinity.
    continentData.Money = std::numeric_limits<double>::max() / 2.0;
    continentData.Level = 100;
    continentData.Keys = 999;
    continentData.SpeedUpgradeLevel = 50;
    // Emptied first, or the roads added below could repeat pairs that already have a record.
    continentData.RoadsData.clear();
    TotalLevelsGained.SetValue(100);
    for (RegionSaveData& region : continentData.RegionsData) region.Unlocked = true;
    for (size_t i = 0; i < continentData.CitiesData.size(); ++i) {
        continentData.CitiesData[i].Grade = 3;
        const int city = static_cast<int>(i);
        // Joins the city to as many as four before it: city 6 gets roads to 5, 4, 3 and 2. Looking
        // only backwards makes each pair once.
        for (int back = 1; back <= 4; ++back)
            if (city - back >= 1) continentData.RoadsData.emplace_back(3, city - back, city);
    }
    for (size_t i = 0; i < continentData.AreasData.size(); ++i) {
        AreaSaveData& area = continentData.AreasData[i];
        area.Unlocked = true;
        area.UnlockedAtLevel = static_cast<int>(i) + 1;
        area.AllCitiesConnected = true;
    }
    return continentData;
}

void MData::SaveContinentData() {
    // There is nothing to write before a continent has been loaded, or while the record carries
    // the id -1.
    if (CCData == nullptr || CCData->ContinentId == -1) return;
    SaveContinentData(*CCData);
}

void MData::SaveContinentData(ContinentSaveData& continentData) { WriteContinentRecord(continentData, true); }

// The common path for writing a continent record: stamp the time if asked, serialise it under its
// own id, request a save, and refresh the summary. Play saves pass true for stampTime, repairs
// pass false.
void MData::WriteContinentRecord(ContinentSaveData& continentData, bool stampTime) {
    if (_dataReset) return;
    if (stampTime) {
        // In the continent selection the away time counts from when the gameplay was left.
        const MGameMode* gameMode = MGameMode::Resolve();
        // Without a game mode the time is stamped as during gameplay; in another mode the stored
        // time stays.
        if (gameMode == nullptr || gameMode->CurrentGameMode.Value() == GameMode::ContinentGameplay)
            continentData.SetLastActiveTime(tessmark::DateTime::Now());
    }
    SetSerializableToPrefs(ContinentKey(continentData.ContinentId), continentData);
    SaveData();
    UpdateSummary(continentData);
}

void MData::UpdateSummary(const ContinentSaveData& continentData) {
    // An id without a summary is ignored. Entries are matched by id here, as the record has no
    // link to its continent object.
    for (ContinentSummary& summary : _summaries)
        if (summary.ContinentId == continentData.ContinentId) {
            summary.Data.UpdateData(continentData);
            return;
        }
}

// Compares the object itself, not its id, and answers null for a continent unknown at start. The
// pointer leads into _summaries, so it must not be kept across another ManagerInitialization(),
// which clears that list.
const SimplifiedContinentData* MData::GetSimplifiedContinentData(const CContinent& cContinent) const {
    for (const ContinentSummary& summary : _summaries)
        if (summary.Continent.Get() == &cContinent) return &summary.Data;
    return nullptr;
}

// ---- skins -----------------------------------------------------------------------------------

void MData::TryLoadCashShopUnlockData() {
    if (!engine::PlayerPrefs::HasKey(CASH_SHOP_DATA_KEY)) return;
    std::optional<game::CashShopUnlockData> stored = ReadSerializedFromPrefs<game::CashShopUnlockData>(CASH_SHOP_DATA_KEY);
    // The skins held in memory stay as they are when the stored text gives no record.
    if (!stored.has_value()) return;
    std::vector<std::string> errors;
    // The repaired maps are not written here; they reach the store with the next
    // SaveCashShopUnlockData(). Repair() can answer true with no lines to log, when only
    // _keyValues had to be rebuilt.
    if (stored->Repair(errors)) {
        for (const std::string& error : errors) LogError(fmt::format("\"{}\": {}", CASH_SHOP_DATA_KEY, error));
    }
    CashShopUnlockData = std::move(*stored);
}

void MData::SaveCashShopUnlockData() {
    if (_dataReset) return;
    SetSerializableToPrefs(CASH_SHOP_DATA_KEY, CashShopUnlockData);
    SaveData();
}

// ---- daily-reward week -----------------------------------------------------------------------

void MData::TryLoadDailyRewardsData() {
    if (!engine::PlayerPrefs::HasKey(DAILY_REWARDS_DATA_KEY)) {
        CheckForWeekDataUpdate();
        return;
    }
    std::optional<DailyRewardWeekData> stored = ReadSerializedFromPrefs<DailyRewardWeekData>(DAILY_REWARDS_DATA_KEY);
    if (stored.has_value() && (stored->FirstDay < 1 || stored->FirstDay > kLastWeekFirstDay)) {
        LogError(fmt::format("stored week \"{}\" starts on day {}, outside days 1 to {}; its rewards are chosen again",
                             DAILY_REWARDS_DATA_KEY, stored->FirstDay, kLastWeekFirstDay));
        stored.reset();
    }
    if (!stored.has_value()) {
        // A week is only a choice of rewards, so it is chosen again, for the week the player has
        // reached, not for the first one.
        DailyRewardCurrentWeekData = GetNewRewardWeekData(WeekFirstDayOf(DailyRewardCurrentDay.Value()));
        SaveDailyRewardsData();
        return;
    }
    DailyRewardCurrentWeekData = std::move(stored);
    const size_t days = DailyRewardCurrentWeekData->ChosenRewards.size();
    const bool wrongLength = days != static_cast<size_t>(DailyRewardWeekData::DAYS_IN_WEEK);
    if (wrongLength)
        LogError(fmt::format("stored week \"{}\" has {} days instead of {}; its rewards are chosen again", DAILY_REWARDS_DATA_KEY,
                             days, DailyRewardWeekData::DAYS_IN_WEEK));
    // FirstDay is kept, so a new version changes which gifts the week offers but not where the
    // player stands in it.
    if (wrongLength || IsVersionChanged()) {
        DailyRewardCurrentWeekData = GetNewRewardWeekData(DailyRewardCurrentWeekData->FirstDay);
        SaveDailyRewardsData();
    }
}

void MData::SaveDailyRewardsData() {
    if (_dataReset) return;
    // Checked before the dereference below, as the week is an optional that is empty until one is
    // loaded or chosen.
    if (!DailyRewardCurrentWeekData.has_value()) return;
    SetSerializableToPrefs(DAILY_REWARDS_DATA_KEY, *DailyRewardCurrentWeekData);
    SaveData();
}

// Weeks start on days 1, 8, 15 and so on. Day 7 gives 6 / 7 * 7 + 1 = 1, and day 10 gives 9 / 7 *
// 7 + 1 = 8, as the integer division drops the rest. Zero and negative days are clamped to 1.
int MData::WeekFirstDayOf(int day) {
    // Wide: the day comes from the store and may be any int (the smallest has no day before it).
    const int64_t weekStart = (static_cast<int64_t>(day) - 1) / DailyRewardWeekData::DAYS_IN_WEEK * DailyRewardWeekData::DAYS_IN_WEEK;
    return static_cast<int>(std::clamp<int64_t>(weekStart + 1, 1, kLastWeekFirstDay));
}

void MData::CheckRewardDay() {
    const int day = DailyRewardCurrentDay.Value();
    if (day >= 1 && day <= kLastRewardDay) return;
    tessmark::DataManagerStore::ReportUnreadable(
        "int", "DailyRewardCurrentDay", fmt::format("{} is no reward day (1 to {}); day 1 is used", day, kLastRewardDay));
    // The value is bound by now, so the corrected day is also written back to its key.
    DailyRewardCurrentDay.SetValue(1);
}

void MData::CheckForWeekDataUpdate() {
    if (!DailyRewardCurrentWeekData.has_value()) {
        DailyRewardCurrentWeekData = GetNewRewardWeekData(1);
    } else {
        const int weekFirstDay = WeekFirstDayOf(DailyRewardCurrentDay.Value());
        // The week only moves forward. With a week from day 8, day 14 still gives 8 and nothing
        // happens; day 15 gives 15, and new rewards are chosen and saved.
        if (weekFirstDay <= DailyRewardCurrentWeekData->FirstDay) return;
        DailyRewardCurrentWeekData = GetNewRewardWeekData(weekFirstDay);
    }
    SaveDailyRewardsData();
}

DailyRewardWeekData MData::GetNewRewardWeekData(int weekFirstDay) const {
    DailyRewardWeekData week;
    // Every day of the week must be an int.
    week.FirstDay = std::clamp(weekFirstDay, 1, kLastWeekFirstDay);
    week.ChosenRewards.reserve(DailyRewardWeekData::DAYS_IN_WEEK);
    // The seven days are chosen in order, so ChosenRewards[i] belongs to day FirstDay + i.
    for (int i = 0; i < DailyRewardWeekData::DAYS_IN_WEEK; ++i) week.ChosenRewards.push_back(GetDayRewardData(week.FirstDay + i));
    return week;
}

DayRewardData MData::GetDayRewardData(int day) const {
    // A named local, because config may refer to it and set refers into config; a temporary would
    // be gone before the gifts are chosen.
    const DailyRewardsConfig defaults;
    const DailyRewardsConfig& config =
        _config != nullptr && _config->DailyRewards() != nullptr ? *_config->DailyRewards() : defaults;
    const DailyRewardSet& set = config.SetForDay(day);
    DayRewardData data;
    data.Reward1 = ChooseGift(set.Reward1);
    if (set.TwoRewards) data.Reward2 = ChooseGift(set.Reward2);
    return data;
}

std::string MData::ChooseGift(const RewardData& reward) const {
    // A fixed reward names its gift directly; the others draw one from the pool of their group.
    // Without a pool the name is empty, which for a second reward reads as no second reward.
    if (!reward.UseRandom) return reward.Gift;
    const RewardsConfig* rewards = _config != nullptr ? _config->Rewards() : nullptr;
    const GiftsList* pool = rewards != nullptr ? FindConfigEntry(rewards->RewardsByGroup, reward.RandomFrom) : nullptr;
    if (pool == nullptr) {
        LogError(fmt::format("no reward pool for group {}; the day gets no gift", static_cast<int>(reward.RandomFrom)));
        return {};
    }
    return tessmark::IEnumerableExtension::GetRandomElement(pool->Gifts);
}

// ---- shop items, version, user id --------------------------------------------------------------

std::pair<tessmark::DateTime, int> MData::GetShopAdItemData(int itemId) {
    // An item with no stored data reads as last used seven days ago with one available. The two
    // setters below build the same keys, so a change to a key's format must be made in both
    // places.
    return {GetDateTimeFromPrefs(fmt::format("shopItemLastUsed[{}]", itemId), DaysFromNow(-7)),
            GetIntFromPrefs(fmt::format("shopItemAvailableCount[{}]", itemId), 1)};
}

void MData::SetShopItemCountData(int itemId, int count) { SetIntToPrefs(fmt::format("shopItemAvailableCount[{}]", itemId), count); }

void MData::SetShopItemTimeData(int itemId, tessmark::DateTime time) {
    SetDateTimeToPrefs(fmt::format("shopItemLastUsed[{}]", itemId), time);
}

// With no stored version the default equals the current one, so a fresh installation does not
// count as changed.
bool MData::IsVersionChanged() { return GetStringFromPrefs(VERSION_KEY, CurrentVersion) != CurrentVersion; }

void MData::UpdateVersionData() {
    // The default here is empty, unlike in IsVersionChanged(), so that a missing version is
    // written as well.
    if (GetStringFromPrefs(VERSION_KEY, "") == CurrentVersion) return;
    SetStringToPrefs(VERSION_KEY, CurrentVersion);
    SaveData();
}

int MData::UserIdFromHash(int32_t hash) {
    // The smallest int has no positive counterpart, and negating it would overflow. It becomes the
    // largest int instead, so the id is never negative.
    if (hash == INT32_MIN) return INT32_MAX;
    return hash < 0 ? -hash : hash;
}

int MData::GenerateUserId() {
    // A random 128-bit id folded into 32 bits, as a GUID's hash is.
    static std::mt19937_64 generator{std::random_device{}()};
    const uint64_t high = generator();
    const uint64_t low = generator();
    const auto hash = static_cast<int32_t>(static_cast<uint32_t>(high) ^ static_cast<uint32_t>(high >> 32) ^
                                           static_cast<uint32_t>(low) ^ static_cast<uint32_t>(low >> 32));
    return UserIdFromHash(hash);
}

// ---- saving with the application's life ------------------------------------------------------

// The game may be stopped at any moment after these: what was asked to be saved is written now,
// not at the end of a frame that may not come.
void MData::ResetAllData() {
    // Set before anything is deleted: a later pause, loss of focus or quit still calls
    // SaveContinentData(), which would otherwise store the record in memory again.
    _dataReset = true;
    // The bindings write their value back on every change; ended, the deleted keys stay deleted.
    LifetimeDisposables.Clear();
    ResetData();
    // Deleting asks for no save by itself: the emptied store is written now.
    engine::PlayerPrefs::Save();
}

void MData::OnApplicationPause(bool paused) {
    // Only entering the pause saves. SaveContinentData() has to come first, since it puts the
    // record into the store that SaveDataNow() then writes out.
    if (!paused) return;
    SaveContinentData();
    SaveDataNow();
}

void MData::OnApplicationFocus(bool focused) {
    // Mirrors the pause handler with the flag reversed: losing focus saves, gaining it does
    // nothing. If both events arrive, the second simply saves again.
    if (focused) return;
    SaveContinentData();
    SaveDataNow();
}

void MData::OnApplicationQuit() {
    SaveContinentData();
    SaveDataNow();
}

} // namespace game
