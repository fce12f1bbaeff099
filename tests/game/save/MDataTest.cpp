/*
 * Runs the player state against PlayerPrefs and checks what it starts with, what it repairs and
 * what it writes back. A typical test stores texts under the state's keys, calls Start or Restart,
 * and compares the objects in memory with the stored texts and the error log. The texts have to be
 * stored before the start, because reading and repairing happen during it. The fixture supplies
 * the clock, the continents and the reward assets, which is why times and chosen weeks have exact
 * expected texts.
 */
#include "game/save/MData.h"

#include "engine/core/Application.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/app/StartupFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace game::test {
namespace {

using engine::PlayerPrefs;

// 1 June 2026 12:00 UTC as a local date, and ten days earlier: the stored texts of the fixture's now.
constexpr const char* kNowText = "-8584212916854775808";
// The two texts differ by 8,640,000,000,000, which is ten days of 864,000,000,000 ticks at 100
// nanoseconds each. Both are negative, and the later time is still the larger number.
constexpr const char* kTenDaysAgoText = "-8584221556854775808";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds a predictable reward week to the shared fixture, and helpers that go to the stored text
// directly. Reading through StoredRecord shows what a save really wrote, which can differ from the
// record held in Data.
class PlayerState : public StateFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so that nothing it puts into Assets can replace the week
        // assigned below.
        StateFixture::SetUp();
        // A week without random picks, so the chosen week has one exact text.
        auto week = std::make_shared<DailyRewardsConfig>();
        const char* gifts[] = {"Day1Gift", "Day2Gift", "Day3Gift", "Day4Gift", "Day5Gift", "Day6Gift", "Day7Gift"};
        for (int i = 0; i < 7; ++i) week->DefaultRewards[static_cast<size_t>(i)].Reward1.Gift = gifts[i];
        // Day 4 is the only day with two rewards, so the expected week shows both forms:
        // "Day4Extra" there and an empty Reward2 on the other days.
        week->DefaultRewards[3].TwoRewards = true;
        week->DefaultRewards[3].Reward2.Gift = "Day4Extra";
        Assets.DailyRewards = week;
    }

    void StoreRecord(int id, const std::string& json) {
        PlayerPrefs::SetString(MData::ContinentKey(id), json);
        PlayerPrefs::Save();
    }

    ContinentSaveData StoredRecord(int id) {
        ContinentSaveData record;
        // A text that cannot be read fails the test but does not end it. The caller then still
        // gets a record, with whatever was read.
        EXPECT_TRUE(engine::JsonSerializer::FromJson(PlayerPrefs::GetString(MData::ContinentKey(id)), record).Success);
        return record;
    }
};

TEST_F(PlayerState, FreshInstallationWritesEveryKeyWithItsDefault) {
    ASSERT_NE(Start(), nullptr);
    struct IntKey {
        const char* Key;
        int Value;
    } ints[] = {
        {"SoundEnabled", 1},         {"VibrationEnabled", 0},          {"RoadTutorialCompleted", 0},
        {"UpgradeTutorialCompleted", 0}, {"RoadsUpgradeTutorialCompleted", 0}, {"OnTapSpeedUpTutorialCompleted", 0},
        {"TotalLevelsGained", 0},    {"Crystals", 0},                  {"RateUsStatus", 0},
        {"RateUsClosedCount", 0},    {"NoAdsPurchased", 0},            {"StarterPackOfferStatus", 0},
        {"LastSelectedContinent", 0}, {"DailyRewardCurrentDay", 1},    {"FirstLaunch", 1},
        {"TotalPlaytime", 0},        {"LastAreaOpenedPlaytime", 0},    {"CurrentCitySkinId", 1000},
        {"CurrentCarsSkinId", 1100}, {"CurrentColorSchemeId", 1200},
    };
    for (const IntKey& key : ints) {
        SCOPED_TRACE(key.Key);
        // GetInt returns its fallback for an absent key, so HasKey first makes sure that the
        // default was really written and is not just assumed at each read.
        ASSERT_TRUE(PlayerPrefs::HasKey(key.Key));
        EXPECT_EQ(PlayerPrefs::GetInt(key.Key, -99), key.Value);
    }
    struct TextKey {
        const char* Key;
        const char* Value;
    } texts[] = {
        {"LastShownRateUsTime", kNowText},   {"StarterPackOfferStartTime", kNowText},
        {"DailyRewardCurrentDayStartTime", kNowText}, {"TimeBoosterEnds", kTenDaysAgoText},
        {"version", APP_VERSION},
        {"DailyRewardsData",
         R"({"FirstDay":1,"ChosenRewards":[{"Reward1":"Day1Gift","Reward2":""},{"Reward1":"Day2Gift","Reward2":""},)"
         R"({"Reward1":"Day3Gift","Reward2":""},{"Reward1":"Day4Gift","Reward2":"Day4Extra"},{"Reward1":"Day5Gift","Reward2":""},)"
         R"({"Reward1":"Day6Gift","Reward2":""},{"Reward1":"Day7Gift","Reward2":""}]})"},
    };
    for (const TextKey& key : texts) {
        SCOPED_TRACE(key.Key);
        EXPECT_EQ(PlayerPrefs::GetString(key.Key, "<missing>"), key.Value);
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("UserId"));
    // The id is generated, so only its range can be checked. The fallback of -1 lies outside that
    // range and would fail.
    EXPECT_GE(PlayerPrefs::GetInt("UserId", -1), 0);
    // This is the old counter that LegacyKeysMoveIntoTheFirstContinent empties into a record. A
    // fresh game has nothing to move, and no key is created for it.
    EXPECT_FALSE(PlayerPrefs::HasKey("Keys"));
    EXPECT_TRUE(Data->FirstLaunch.Value());
    // A new game is made in memory; its record is stored at the first save.
    EXPECT_FALSE(PlayerPrefs::HasKey("CD[0]"));
    ASSERT_NE(Data->CCData, nullptr);
    // A new game begins with 200 money and with the first area and the first region open. Later
    // tests use the 200 to recognise a record that was started anew.
    EXPECT_EQ(Data->CCData->Money, 200.0);
    EXPECT_TRUE(Data->CCData->AreasData[0].Unlocked);
    EXPECT_TRUE(Data->CCData->RegionsData[0].Unlocked);
    EXPECT_EQ(Data->CCData->UnlockedAreasCount, 1);
    EXPECT_EQ(Data->CCData->LastUnlockedArea, 0);
    EXPECT_EQ(Data->CCData->_lastActiveTimeString, kNowText);
}

TEST_F(PlayerState, OnlyTheFlushingKeysReachTheDiskAtOnce) {
    ASSERT_NE(Start(), nullptr);
    // Changed values of the flushing keys first: the frame they change in ends with a save of everything.
    Data->RoadTutorialCompleted.SetValue(true);
    Data->UpgradeTutorialCompleted.SetValue(true);
    Data->RoadsUpgradeTutorialCompleted.SetValue(true);
    Data->OnTapSpeedUpTutorialCompleted.SetValue(true);
    Data->Crystals.SetValue(12);
    Data->RateUsStatus.SetValue(3);
    Data->NoAdsPurchased.SetValue(true);
    Data->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::Expired);
    Data->DailyRewardCurrentDay.SetValue(4);
    Data->FirstLaunch.SetValue(false);
    Data->CurrentCitySkinId.SetValue(1002);
    // A negative number of days lies in the future, so the booster ends tomorrow.
    const tessmark::DateTime boosterEnds = DaysAgo(-1.0);
    Data->TimeBoosterEnds.SetValue(boosterEnds);
    // The step ends the frame and lets the save asked for by the first group run. Without it the
    // second group would change in the same frame and reach the disk along with the first.
    App.Step();
    Data->SoundEnabled.SetValue(false);
    Data->VibrationEnabled.SetValue(true);
    Data->TotalLevelsGained.SetValue(7);
    Data->RateUsClosedCount.SetValue(2);
    Data->LastSelectedContinent.SetValue(3);
    Data->TotalPlaytime.SetValue(600);
    Data->LastAreaOpenedPlaytime.SetValue(30);
    // Reload throws away what is only in memory and reads the disk again. TotalPlaytime was set to
    // 600 but comes back as 0, and SoundEnabled as 1, because nothing after the step asked for a
    // save.
    PlayerPrefs::Reload();

    struct Case {
        const char* Key;
        int Expected;
    } cases[] = {
        {"RoadTutorialCompleted", 1}, {"UpgradeTutorialCompleted", 1}, {"RoadsUpgradeTutorialCompleted", 1},
        {"OnTapSpeedUpTutorialCompleted", 1}, {"Crystals", 12}, {"RateUsStatus", 3}, {"NoAdsPurchased", 1},
        {"StarterPackOfferStatus", 3}, {"DailyRewardCurrentDay", 4}, {"FirstLaunch", 0}, {"CurrentCitySkinId", 1002},
        {"SoundEnabled", 1}, {"VibrationEnabled", 0}, {"TotalLevelsGained", 0}, {"RateUsClosedCount", 0},
        {"LastSelectedContinent", 0}, {"TotalPlaytime", 0}, {"LastAreaOpenedPlaytime", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerPrefs::GetInt(c.Key, -99), c.Expected) << c.Key;
    EXPECT_EQ(PlayerPrefs::GetString("TimeBoosterEnds"), DateText(boosterEnds));
}

TEST_F(PlayerState, AnUpdateIsNoFirstLaunchAndRollsTheStoredWeekAgain) {
    // A stored version other than APP_VERSION marks an update. That overrules the stored
    // FirstLaunch of 1, since somebody has evidently played before.
    PlayerPrefs::SetString("version", "0.5.0");
    PlayerPrefs::SetInt("FirstLaunch", 1);
    PlayerPrefs::SetString("DailyRewardsData", R"({"FirstDay":8,"ChosenRewards":[{"Reward1":"Old","Reward2":""}]})");
    PlayerPrefs::Save();
    ASSERT_NE(Start(), nullptr);
    EXPECT_FALSE(Data->FirstLaunch.Value());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLaunch"), 0);
    ASSERT_TRUE(Data->DailyRewardCurrentWeekData.has_value());
    // Only the rewards are rolled again. The week keeps its first day 8, so the player's place in
    // the sequence of days does not move.
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, 8);
    ASSERT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards.size(), 7u);
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards[0].Reward1, "Day1Gift"); // day 8 is a weekday 1
    EXPECT_EQ(PlayerPrefs::GetString("DailyRewardsData"), engine::JsonSerializer::ToJson(*Data->DailyRewardCurrentWeekData));
    EXPECT_EQ(PlayerPrefs::GetString("version"), APP_VERSION);
}

TEST_F(PlayerState, TheSameVersionKeepsTheStoredWeekUnlessItLacksDays) {
    std::string fullWeek = R"({"FirstDay":8,"ChosenRewards":[)";
    // "Old" is a gift name that the configured week does not have. If it is still there after the
    // start, the week was kept; a week chosen again would begin with "Day1Gift".
    for (int i = 0; i < 7; ++i) fullWeek += std::string(i == 0 ? "" : ",") + R"({"Reward1":"Old","Reward2":""})";
    fullWeek += "]}";
    PlayerPrefs::SetString("version", APP_VERSION);
    PlayerPrefs::SetString("DailyRewardsData", fullWeek);
    PlayerPrefs::Save();
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(Data->FirstLaunch.Value());
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards[0].Reward1, "Old");
    EXPECT_EQ(PlayerPrefs::GetString("DailyRewardsData"), fullWeek);

    // A week of one day would leave the other six days without rewards: it is chosen again.
    PlayerPrefs::SetString("DailyRewardsData", R"({"FirstDay":8,"ChosenRewards":[{"Reward1":"Old","Reward2":""}]})");
    PlayerPrefs::Save();
    ASSERT_NE(Restart(), nullptr);
    ASSERT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards.size(), 7u);
    // The rewards are replaced but the first day is taken over from the short week, as in an
    // update.
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, 8);
    EXPECT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards[0].Reward1, "Day1Gift");
    EXPECT_EQ(PlayerPrefs::GetString("DailyRewardsData"), engine::JsonSerializer::ToJson(*Data->DailyRewardCurrentWeekData));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "stored week \"DailyRewardsData\" has 1 days instead of 7"));
}

TEST_F(PlayerState, AnUnreadableWeekIsChosenAgainForTheDayReached) {
    struct Case {
        const char* Stored;
        int CurrentDay;
        // The first day is that of the seven-day block holding the current day: day 20 is in the
        // block 15 to 21, and day 7 in the block 1 to 7. A day below 1, such as -20, falls back to
        // the first week.
        int ExpectedFirstDay;
    } cases[] = {{"{\"FirstDay\":", 20, 15}, {R"({"FirstDay":0,"ChosenRewards":[]})", 7, 1}, {"[]", -20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        // Each case starts from empty storage, so the week written by the case before cannot be
        // taken for a stored one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("version", APP_VERSION);
        PlayerPrefs::SetInt("DailyRewardCurrentDay", c.CurrentDay);
        PlayerPrefs::SetString("DailyRewardsData", c.Stored);
        PlayerPrefs::Save();
        ASSERT_NE(Restart(), nullptr);
        ASSERT_TRUE(Data->DailyRewardCurrentWeekData.has_value());
        EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, c.ExpectedFirstDay);
        EXPECT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards.size(), 7u);
        EXPECT_EQ(PlayerPrefs::GetString("DailyRewardsData"), engine::JsonSerializer::ToJson(*Data->DailyRewardCurrentWeekData));
    }
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "DailyRewardsData.json.corrupt-"));
}

TEST_F(PlayerState, WeekMovesOnOnlyOnceItsDaysArePast) {
    ASSERT_NE(Start(), nullptr);
    struct Case {
        int FirstDay;
        int CurrentDay;
        // A week covers FirstDay to FirstDay + 6 and is replaced once the current day is past
        // that. From first day 1, day 7 stays and day 8 moves on to 8. A current day before the
        // week, such as 9 against 15, never moves it back.
        int ExpectedFirstDay;
    } cases[] = {{1, 7, 1}, {1, 8, 8}, {8, 15, 15}, {8, 14, 8}, {15, 9, 15}};
    for (const Case& c : cases) {
        Data->DailyRewardCurrentWeekData = Data->GetNewRewardWeekData(c.FirstDay);
        Data->DailyRewardCurrentDay.SetValue(c.CurrentDay);
        Data->CheckForWeekDataUpdate();
        EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, c.ExpectedFirstDay) << c.FirstDay << " day " << c.CurrentDay;
    }
    DailyRewardWeekData stored;
    ASSERT_TRUE(engine::JsonSerializer::FromJson(PlayerPrefs::GetString("DailyRewardsData"), stored).Success);
    EXPECT_EQ(stored.FirstDay, 15);
    // Day 15 opens its week just as day 1 does, so the rewards start over with the first gift.
    EXPECT_EQ(stored.ChosenRewards.front().Reward1, "Day1Gift");
}

TEST_F(PlayerState, StoredRecordsAreRepairedAndSavedAtStartUp) {
    // The numbers are the id followed by 4 areas, 3 cities and 4 regions. The stored texts below
    // are written to match these counts, except where a case is about missing entries.
    Continents = {ContinentSpec{0, 4, 3, 4}};
    struct Case {
        const char* Name;
        const char* Stored;
        // The check gets the record as stored and also the running state, because some results,
        // such as the total of levels gained, are not part of the record.
        std::function<void(const ContinentSaveData&, MData&)> Check;
    } cases[] = {
        {"countries move into the regions and are dropped",
         R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":2,"AreasData":[{},{},{},{}],"CitiesData":[{},{},{}],)"
         R"("RegionsData":[{},{},{},{}],"CountriesData":[{"Unlocked":true,"UnlockedAreasCount":2},{"Unlocked":true,"UnlockedAreasCount":1},)"
         R"({"Unlocked":false,"UnlockedAreasCount":0},{"Unlocked":true,"UnlockedAreasCount":3}]})",
         [](const ContinentSaveData& r, MData&) {
             EXPECT_FALSE(r.CountriesData.has_value());
             // Countries are copied to the regions by index, both the flag and the count. A locked
             // country leaves its region locked with a count of 0.
             EXPECT_EQ(r.RegionsData[0], (RegionSaveData{true, 2}));
             EXPECT_EQ(r.RegionsData[2], (RegionSaveData{false, 0}));
             EXPECT_EQ(r.RegionsData[3], (RegionSaveData{true, 3}));
         }},
        {"unlock order counted from 1 moves to 0",
         R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":2,"AreasData":[{"Unlocked":true,"UnlockedAtLevel":1},)"
         R"({"Unlocked":true,"UnlockedAtLevel":2},{"Unlocked":true,"UnlockedAtLevel":3},{"Unlocked":false,"UnlockedAtLevel":5}],)"
         R"("CitiesData":[{},{}],"RegionsData":[{},{},{},{}]})",
         [](const ContinentSaveData& r, MData&) {
             // The orders 1, 2, 3 of the unlocked areas become 0, 1, 2. The fourth area is still
             // locked, and its number 5 is left alone.
             EXPECT_EQ(r.AreasData[0].UnlockedAtLevel, 0);
             EXPECT_EQ(r.AreasData[1].UnlockedAtLevel, 1);
             EXPECT_EQ(r.AreasData[2].UnlockedAtLevel, 2);
             EXPECT_EQ(r.AreasData[3].UnlockedAtLevel, 5);
         }},
        {"old road lists become roads",
         R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"AreasData":[{},{},{},{}],)"
         R"("CitiesData":[{"Grade":1,"ConnectedCities":[1,2]},{"Grade":1,"ConnectedCities":[0]},{"Grade":1}],"RegionsData":[{},{},{},{}]})",
         [](const ContinentSaveData& r, MData&) {
             // City 0 lists 1 and 2, which gives the roads 0-1 and 0-2 at grade 1. City 1 listing
             // 0 is the same road seen from the other end and adds nothing.
             EXPECT_EQ(r.RoadsData, (std::vector<RoadSaveData>{{1, 0, 1}, {1, 0, 2}}));
             // The old lists are emptied once converted, so the next start finds nothing to
             // convert and cannot replace roads built since.
             for (const CitySaveData& city : r.CitiesData) EXPECT_TRUE(city.ConnectedCities.empty());
         }},
        {"short and missing arrays grow to the continent's counts",
         R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"AreasData":[{"Unlocked":true}],"Level":6})",
         [](const ContinentSaveData& r, MData& data) {
             EXPECT_EQ(r.AreasData.size(), 4u);
             EXPECT_TRUE(r.AreasData[0].Unlocked);
             EXPECT_EQ(r.CitiesData.size(), 3u);
             EXPECT_EQ(r.RegionsData.size(), 4u);
             // No total was stored, so it is taken from the record's level of 6.
             EXPECT_EQ(data.TotalLevelsGained.Value(), 6);
         }},
        {"a record never launched whose last area is 0 starts anew",
         R"({"ContinentId":0,"WasLaunchedBefore":false,"LastUnlockedArea":0,"Money":5000.0,"AreasData":[{},{},{},{}]})",
         [](const ContinentSaveData& r, MData&) {
             // The stored 5000 is given up along with everything else: such a record counts as
             // never played, and the new game's 200 takes its place.
             EXPECT_EQ(r.Money, 200.0);
             EXPECT_TRUE(r.AreasData[0].Unlocked);
             EXPECT_EQ(r.CitiesData.size(), 3u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreRecord(0, c.Stored);
        ASSERT_NE(Restart(), nullptr);
        const ContinentSaveData stored = StoredRecord(0);
        c.Check(stored, *Data);
        // The repair has to be saved and not only applied in memory, or every start would have to
        // do it again.
        EXPECT_EQ(engine::JsonSerializer::ToJson(stored), engine::JsonSerializer::ToJson(*Data->CCData));
        // The start also wrote keys of its own, TotalLevelsGained among them. Left in place, they
        // would be read by the next case.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
}

TEST_F(PlayerState, ARecordNamingAnotherContinentNeverOverwritesThatContinent) {
    Continents = {ContinentSpec{0, 2, 2, 1}, ContinentSpec{1, 2, 2, 1}};
    const std::string first = R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"Money":77.0,)"
                              R"("AreasData":[{},{}],"CitiesData":[{},{}],"RegionsData":[{}]})";
    StoreRecord(0, first);
    // Without its id the record of continent 1 reads as continent 0's.
    StoreRecord(1, R"({"WasLaunchedBefore":true,"LastUnlockedArea":1,"Money":5.0,"AreasData":[{},{}],"CitiesData":[{},{}],"RegionsData":[{}]})");
    ASSERT_NE(Start(), nullptr);
    // After a start the current record is that of the last continent loaded. It carries id 1
    // although its text named none.
    ASSERT_EQ(Data->CCData->ContinentId, 1);
    EXPECT_EQ(Data->GetSimplifiedContinentData(*Built[0])->Money, 77.0);
    EXPECT_EQ(Data->GetSimplifiedContinentData(*Built[1])->Money, 5.0);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "stored record \"CD[1]\" names continent 0"));
    // A save picks the key from the record's own id. Had the id stayed 0, this call would have put
    // the 5.0 of the second continent over the 77.0 of the first.
    Data->SaveContinentData();
    EXPECT_EQ(PlayerPrefs::GetString("CD[0]"), first);
    EXPECT_EQ(StoredRecord(1).Money, 5.0);
    EXPECT_EQ(StoredRecord(1).ContinentId, 1);
}

TEST_F(PlayerState, LegacyKeysMoveIntoTheFirstContinent) {
    PlayerPrefs::SetInt("Keys", 5);
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"Keys":2,"AreasData":[{},{},{},{},{},{},{},{},{},{}],)"
                   R"("CitiesData":[],"RegionsData":[{},{}]})");
    ASSERT_NE(Start(), nullptr);
    // The old counter replaces the record's value: the result is 5, neither the stored 2 nor the
    // sum 7.
    EXPECT_EQ(Data->CCData->Keys, 5);
    EXPECT_EQ(Data->Keys.Value(), 0);
    // The old key is set to 0 and stays in storage. With nothing left in it, a later start does
    // not move the same keys a second time.
    EXPECT_EQ(PlayerPrefs::GetInt("Keys", -1), 0);
    EXPECT_EQ(StoredRecord(0).Keys, 5);
}

TEST_F(PlayerState, ARepairAtStartUpKeepsTheTimeThePlayerLeft) {
    const std::string leftAt = DateText(DaysAgo(0.125)); // three hours ago
    // One area where the continent has ten forces a repair, and with it a save during the start.
    // That save is what could have changed the stored time.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"AreasData":[{"Unlocked":true}],)"
                   R"("_lastActiveTimeString":")" + leftAt + R"("})");
    ASSERT_NE(Start(), nullptr); // no game mode yet: a plain save would stamp now
    EXPECT_EQ(StoredRecord(0).AreasData.size(), 10u);
    EXPECT_EQ(StoredRecord(0)._lastActiveTimeString, leftAt);
    EXPECT_EQ(Data->CCData->LastActiveTime(), DaysAgo(0.125));
    // The summary has to keep the leaving time too. If it showed the current time, the three hours
    // away would be lost there.
    EXPECT_EQ(Data->GetSimplifiedContinentData(*Built[0])->LastActiveTime(), DaysAgo(0.125));
}

TEST_F(PlayerState, ARecordThatIsNoJsonIsKeptAsideAndNotOverwritten) {
    StoreRecord(0, "{\"ContinentId\":0,\"Money\":12");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Data->CCData->Money, 200.0); // a new game
    // The new game exists only in memory at this point, so the broken text is still under its key
    // after the start.
    EXPECT_EQ(PlayerPrefs::GetString("CD[0]"), "{\"ContinentId\":0,\"Money\":12");
    ASSERT_TRUE(App.HasLog(engine::LogLevel::Error, "couldn't get correct data for serializable from key \"CD[0]\": malformed JSON"));
    std::filesystem::path kept;
    // The end of the file name varies, so the copy is found by its fixed beginning.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Application::DataFolder()))
        if (entry.path().filename().string().starts_with("CD[0].json.corrupt-")) kept = entry.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadFile(kept), "{\"ContinentId\":0,\"Money\":12");
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, kept.filename().string()));
}

TEST_F(PlayerState, ARecordWithAFieldOfTheWrongTypeKeepsTheRestAndIsKeptAside) {
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"Money":"lots","Level":4,"AreasData":[{"Unlocked":true}]})");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Data->CCData->Level, 4);
    // The unreadable field reads as 0, not as the 200 of a new game, because the rest of the
    // record is kept and no new game is started.
    EXPECT_EQ(Data->CCData->Money, 0.0);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "Money: expected number"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "its text is kept in"));
}

TEST_F(PlayerState, RoadsAndGradesTheMapCannotUseAreNamedPutRightAndKeptAside) {
    // 40 cities: 45 is unknown, (2, 1) repeats (1, 2), grade 7 is outside 1 to 3, city 5 has -2.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"Level":2,)"
                   R"("CitiesData":[{"Grade":1},{"Grade":1},{"Grade":1},{},{},{"Grade":-2}],)"
                   R"("RoadsData":[{"Grade":1,"City1":1,"City2":2},{"Grade":1,"City1":1,"City2":45},)"
                   R"({"Grade":2,"City1":2,"City2":1},{"Grade":7,"City1":0,"City2":1}]})");
    ASSERT_NE(Start(), nullptr);
    const ContinentSaveData& record = *Data->CCData;
    EXPECT_EQ(record.Level, 2);
    // Of four stored roads two remain. The one to city 45 has no such city to reach, and 2-1 is
    // the same road as 1-2, where the first listing stays with its grade 1.
    ASSERT_EQ(record.RoadsData.size(), 2u);
    EXPECT_EQ(record.RoadsData[0], RoadSaveData(1, 1, 2));
    // A grade above the range is lowered to the highest, 7 to 3, and the road is kept. A city's
    // negative grade becomes 0 instead.
    EXPECT_EQ(record.RoadsData[1], RoadSaveData(3, 0, 1));
    EXPECT_EQ(record.CitiesData[5].Grade, 0);
    // The messages count positions in the stored list. The road with grade 7 is named
    // RoadsData[3], although it ends up at index 1 once the others are gone.
    for (const char* entry : {"RoadsData[1] (1-45", "RoadsData[2] (2-1", "RoadsData[3] (0-1, grade 7)", "CitiesData[5] has grade -2"})
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, entry)) << entry;
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "stored record \"CD[0]\": RoadsData[1] (1-45"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "its text is kept in"));
    // The repaired record is what is stored now, and reads back clean.
    EXPECT_EQ(StoredRecord(0).RoadsData.size(), 2u);
    // The first start's messages must go, or the check after the restart would find them and not
    // those of the second read.
    App.ClearLogs();
    ASSERT_NE(Restart(), nullptr);
    EXPECT_FALSE(App.HasLog(engine::LogLevel::Error, "cannot use"));
}

TEST_F(PlayerState, UnknownSkinIdsAreDroppedOrSetBackWithAnErrorNamingThem) {
    PlayerPrefs::SetString("CashShopData", R"({"CitySkins":{"_keyValues":[1001,7777],"_keys":[1001,7777],"_values":[true,true]},)"
                                           R"("CarSkins":{"_keyValues":[],"_keys":[],"_values":[]},"ColorSchemes":{"_keyValues":[],"_keys":[],"_values":[]}})");
    PlayerPrefs::SetInt("CurrentCarsSkinId", 4242);
    PlayerPrefs::Save();
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(Data->CashShopUnlockData.CitySkins.IsUnlocked(CashShopItemType::CitySkinOne));
    EXPECT_EQ(Data->CashShopUnlockData.CitySkins.Count(), 1u);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "\"CashShopData\": CitySkins: unknown skin id 7777"));
    // An owned skin can simply be dropped from its map, but a current skin has to be something, so
    // an unknown id is set back to the default car skin 1100, in memory and in storage.
    EXPECT_EQ(Data->CurrentCarsSkinId.Value(), 1100);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCarsSkinId"), 1100);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "\"CurrentCarsSkinId\" holds unknown skin id 4242"));
}

TEST_F(PlayerState, ACorruptSkinsRecordIsKeptAsideAndTheSkinsStartEmpty) {
    PlayerPrefs::SetString("CashShopData", "{\"CitySkins\":");
    PlayerPrefs::Save();
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Data->CashShopUnlockData.CitySkins.Count(), 0u);
    // Starting with empty maps does not write them, so the broken text stays under its key as well
    // as in the copy.
    EXPECT_EQ(PlayerPrefs::GetString("CashShopData"), "{\"CitySkins\":");
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "couldn't get correct data for serializable from key \"CashShopData\": malformed JSON"));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "CashShopData.json.corrupt-"));
}

TEST_F(PlayerState, SavingStampsTheTimeOnlyOutsideTheContinentSelection) {
    WithGameMode = true;
    Mode = GameMode::ContinentSelection;
    ASSERT_NE(Start(), nullptr);
    // The time is set by hand two days back, so a save that stamps the current time would show at
    // once.
    Data->CCData->SetLastActiveTime(DaysAgo(2.0));
    Data->SaveContinentData();
    EXPECT_EQ(StoredRecord(0)._lastActiveTimeString, DateText(DaysAgo(2.0)));

    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentGameplay);
    Data->SaveContinentData();
    // In gameplay the same call replaces the two-day-old time with the current one. During the
    // selection no continent is being played, so its time must stay.
    EXPECT_EQ(StoredRecord(0)._lastActiveTimeString, kNowText);

    Data->CCData->ContinentId = -1;
    PlayerPrefs::DeleteAll();
    // A record with the id -1 belongs to no continent, and saving it must not create a key for it.
    Data->SaveContinentData();
    EXPECT_FALSE(PlayerPrefs::HasKey("CD[-1]"));
}

TEST_F(PlayerState, EveryContinentGetsASummaryAndOnlyPlayableOnesARecord) {
    Continents = {ContinentSpec{0, 2, 2, 1}, ContinentSpec{1, 3, 3, 1, 1, 0, true}};
    // This text would log an error if anything tried to parse it, so the silence checked at the
    // end shows that it was never read.
    StoreRecord(1, "not even json");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Data->SummaryCount(), 2u);
    ASSERT_NE(Data->GetSimplifiedContinentData(*Built[1]), nullptr);
    EXPECT_EQ(Data->CCData->ContinentId, 0);
    EXPECT_EQ(Data->GetSimplifiedContinentData(*Built[0])->Money, 200.0);
    EXPECT_FALSE(App.HasLog(engine::LogLevel::Error, "CD[1]")); // a coming-soon record is not read
}

TEST_F(PlayerState, OldRoadListsBecomeRoadsOfTheLowerCity) {
    struct Case {
        const char* Name;
        // Entry i holds the connections of city i. Only connections to a higher number become
        // roads, so a pair listed on both sides gives one road. They come ordered by the lower and
        // then the higher city: {2,1} and {2} give 0-1, 0-2, 1-2. A pair known only to the higher
        // city gives no road, yet the lists still count as converted.
        std::vector<std::vector<int>> Lists;
        std::vector<RoadSaveData> Roads;
        bool Converted;
    } cases[] = {
        {"no lists", {{}, {}, {}}, {}, false},
        {"both sides listed", {{1}, {0}, {}}, {{1, 0, 1}}, true},
        {"only the lower city lists it", {{2}, {}, {}}, {{1, 0, 2}}, true},
        {"only the higher city lists it", {{}, {}, {0}}, {}, true},
        {"pairs in order", {{2, 1}, {2}, {0, 1}}, {{1, 0, 1}, {1, 0, 2}, {1, 1, 2}}, true},
        {"an unknown city is skipped", {{9, 1}, {}, {}}, {{1, 0, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ContinentSaveData record(0, 0, 3, 0);
        // A road already in the record is replaced when lists are converted and left alone when
        // there are none. The road 1-2 with grade 2 makes that difference visible.
        record.RoadsData = {{2, 1, 2}};
        for (size_t i = 0; i < c.Lists.size(); ++i) record.CitiesData[i].ConnectedCities = c.Lists[i];
        EXPECT_EQ(MData::ConvertOldRoadsData(record), c.Converted);
        if (c.Converted) EXPECT_EQ(record.RoadsData, c.Roads);
        else EXPECT_EQ(record.RoadsData.size(), 1u);
        for (const CitySaveData& city : record.CitiesData) EXPECT_TRUE(city.ConnectedCities.empty());
    }
}

TEST_F(PlayerState, TheOpenAllSwitchMaxesTheRecord) {
    ASSERT_NE(Start(), nullptr);
    ContinentSaveData record(0, 2, 6, 2);
    Data->SetContinentDataToMaxed(record);
    EXPECT_EQ(record.Money, 8.988465674311579e307);
    EXPECT_EQ(record.Level, 100);
    EXPECT_EQ(record.Keys, 999);
    EXPECT_EQ(record.SpeedUpgradeLevel, 50);
    // The method is given a separate record, but it also raises the player's total of levels,
    // which lives in Data and not in the record.
    EXPECT_EQ(Data->TotalLevelsGained.Value(), 100);
    // City 0 gets no road. Each later city is joined to the ones before it, nearest first: city 4
    // to 3, 2 and 1. Each road names its lower city first, and with six cities this makes ten
    // roads.
    EXPECT_EQ(record.RoadsData, (std::vector<RoadSaveData>{{3, 1, 2}, {3, 2, 3}, {3, 1, 3}, {3, 3, 4}, {3, 2, 4}, {3, 1, 4},
                                                           {3, 4, 5}, {3, 3, 5}, {3, 2, 5}, {3, 1, 5}}));
    EXPECT_EQ(record.AreasData[1], (AreaSaveData{true, 2, true}));
    EXPECT_TRUE(record.RegionsData[1].Unlocked);
    EXPECT_EQ(record.CitiesData[0].Grade, 3);
}

TEST_F(PlayerState, ShopAdItemsDefaultToOneUseAWeekAgo) {
    ASSERT_NE(Start(), nullptr);
    // Nothing is stored for item 101 yet, so the method answers with its defaults. A use a week
    // ago and a count of 1 let an item never used before start out as available.
    auto [lastUsed, count] = Data->GetShopAdItemData(101);
    EXPECT_EQ(lastUsed, DaysAgo(7.0));
    EXPECT_EQ(count, 1);
    Data->SetShopItemCountData(101, 0);
    Data->SetShopItemTimeData(101, DaysAgo(1.0));
    EXPECT_EQ(PlayerPrefs::GetInt("shopItemAvailableCount[101]", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("shopItemLastUsed[101]"), DateText(DaysAgo(1.0)));
    // A stored count of 0 must be returned as 0 and not be mistaken for a missing one, which would
    // give 1 again.
    EXPECT_EQ(Data->GetShopAdItemData(101).second, 0);
}

TEST(MDataUserId, TheHashBecomesANonNegativeIdAndTheSmallestIntDoesNotOverflow) {
    struct Case {
        int32_t Hash;
        // A negative hash loses its sign, -5 becoming 5. The smallest int has no positive
        // counterpart: negating -2147483648 would overflow, so it becomes 2147483647 and shares
        // that id with its neighbour.
        int Expected;
    } cases[] = {{0, 0}, {5, 5}, {-5, 5}, {INT32_MAX, INT32_MAX}, {INT32_MIN + 1, INT32_MAX}, {INT32_MIN, INT32_MAX}};
    for (const Case& c : cases) EXPECT_EQ(MData::UserIdFromHash(c.Hash), c.Expected) << c.Hash;
    for (int i = 0; i < 1000; ++i) ASSERT_GE(MData::GenerateUserId(), 0);
}

TEST_F(PlayerState, ARestartReadsBackEveryKeyAndRecord) {
    Continents = {ContinentSpec{0, 10, 40, 2}, ContinentSpec{1, 30, 120, 3}};
    ASSERT_NE(Start(), nullptr);
    Data->SoundEnabled.SetValue(false);
    Data->VibrationEnabled.SetValue(true);
    Data->Crystals.SetValue(35);
    Data->TotalPlaytime.SetValue(4321);
    Data->RateUsStatus.SetValue(2);
    Data->StarterPackOfferStatus.SetValue(StarterPackOfferStatusEnum::InProgress);
    Data->CurrentColorSchemeId.SetValue(1201);
    const tessmark::DateTime rateUsShown = DaysAgo(4.0);
    Data->LastShownRateUsTime.SetValue(rateUsShown);
    Data->TotalLevelsGained.SetValue(3);
    Data->SetShopItemCountData(101, 0);
    Data->CashShopUnlockData.CarSkins.Set(CashShopItemType::CarSkinOne, true);
    // The maps do not save themselves when Set is called; this call writes them.
    Data->SaveCashShopUnlockData();
    // Both continents have been played: a record never played is made anew at every start.
    Data->CCData->WasLaunchedBefore = true;
    Data->SaveContinentData();
    // The start left continent 1 current, so it is marked and saved first, and then continent 0 is
    // loaded to be filled.
    Data->LoadContinentData(*Built[0]);
    // The reference is taken after the load, because loading makes another record the current one.
    ContinentSaveData& record = *Data->CCData;
    record.WasLaunchedBefore = true;
    record.Money = 1234.5;
    record.Level = 3;
    record.CanUnlockNewAreasCount.SetValue(2);
    record.RoadsData = {{1, 0, 1}, {2, 1, 5}};
    record.CitiesData[5].Grade = 2;
    record.AreasData[3] = {true, 1, false};
    engine::Application::SetPaused(true); // the game saves as it goes to the background
    engine::Application::SetPaused(false);

    // The file is read from disk, not through PlayerPrefs, and compared as parsed JSON, so neither
    // the order of keys nor the spacing matters. A restart may not add, drop or change any key,
    // the generated user id included.
    const nlohmann::json before = nlohmann::json::parse(ReadFile(PlayerPrefs::FilePath()));
    const std::string recordBefore = engine::JsonSerializer::ToJson(*Data->CCData);
    ASSERT_NE(Restart(), nullptr);
    const nlohmann::json after = nlohmann::json::parse(ReadFile(PlayerPrefs::FilePath()));
    EXPECT_EQ(after, before);
    // The comparison above already covers missing keys; this loop names the one that is gone.
    for (auto it = before.begin(); it != before.end(); ++it) EXPECT_TRUE(after.contains(it.key())) << it.key();

    EXPECT_FALSE(Data->SoundEnabled.Value());
    EXPECT_TRUE(Data->VibrationEnabled.Value());
    EXPECT_EQ(Data->Crystals.Value(), 35);
    EXPECT_EQ(Data->TotalPlaytime.Value(), 4321);
    EXPECT_EQ(Data->StarterPackOfferStatus.Value(), StarterPackOfferStatusEnum::InProgress);
    EXPECT_EQ(Data->LastShownRateUsTime.Value(), rateUsShown);
    EXPECT_TRUE(Data->CashShopUnlockData.CarSkins.IsUnlocked(CashShopItemType::CarSkinOne));
    EXPECT_EQ(Data->GetShopAdItemData(101).second, 0);
    // The current record after start-up is the last continent loaded; the first one is read back whole.
    ASSERT_EQ(Data->CCData->ContinentId, 1);
    Data->LoadContinentData(*Built[0]);
    EXPECT_EQ(engine::JsonSerializer::ToJson(*Data->CCData), recordBefore);
    EXPECT_EQ(Data->GetSimplifiedContinentData(*Built[0])->Money, 1234.5);
}

TEST_F(PlayerState, WithoutConfigurationThePlayerStateNeverRegisters) {
    // Empty assets leave the player state without the configuration it waits for.
    Assets = {};
    engine::SceneManager::RegisterScene(kScene, [](engine::Scene& scene) {
        engine::GameObject::Create("MData", &scene)->AddComponent<MData>();
    });
    engine::SceneManager::LoadScene(kScene, engine::LoadSceneMode::Additive);
    App.StepFrames(2);
    // The state is expected to keep waiting at first. The frames before let it begin, and the
    // frames after the jump of 31 seconds let it notice the time that has passed and report what
    // is missing.
    App.AdvanceRealTime(31.0);
    App.StepFrames(2);
    EXPECT_EQ(tessmark::Managers::Resolve<MData>(), nullptr);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "MConfig is not registered"));
}

// Lists the copies set aside for one key. The order in which a directory is walked is not fixed,
// so callers rely on the number of copies, or on the first one only when there is exactly one.
std::vector<std::filesystem::path> KeptAside(std::string_view key) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Application::DataFolder()))
        if (entry.path().filename().string().starts_with(std::string(key) + ".json.corrupt-")) kept.push_back(entry.path());
    return kept;
}

TEST_F(PlayerState, UnknownMembersOfAStoredRecordAreSkippedWithoutAWordOrACopy) {
    // A newer build may have written "Colour" and "Weather"; this one reads the rest.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"Level":4,"Colour":"red",)"
                   R"("AreasData":[{"Unlocked":true,"Weather":2}]})");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Data->CCData->Level, 4);
    EXPECT_TRUE(Data->CCData->AreasData[0].Unlocked);
    // The record also has one area of ten and no cities at all. Growing short lists is normal and
    // logs nothing, unlike cutting long ones. The message after the arrows is evaluated only if
    // the check fails, so an empty log is no problem for front().
    EXPECT_EQ(App.CountLogs(engine::LogLevel::Error), 0u) << App.Logs().front().Message;
    EXPECT_TRUE(KeptAside("CD[0]").empty());
}

TEST_F(PlayerState, TheSameUnreadableTextMetAtEveryStartIsKeptAsideOnce) {
    const std::string text = R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"Money":"lots","AreasData":[{"Unlocked":true}]})";
    StoreRecord(0, text);
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(KeptAside("CD[0]").size(), 1u);
    // The record is not rewritten by loading it, so the next start meets the same text.
    PlayerPrefs::SetString(MData::ContinentKey(0), text);
    PlayerPrefs::Save();
    App.ClearLogs();
    ASSERT_NE(Restart(), nullptr);
    EXPECT_EQ(KeptAside("CD[0]").size(), 1u);
    // The second meeting is still logged, but the message points to the copy made before and no
    // new file appears.
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "before"));
    EXPECT_EQ(ReadFile(KeptAside("CD[0]")[0]), text);

    PlayerPrefs::SetString(MData::ContinentKey(0), "{\"Money\":");
    PlayerPrefs::Save();
    ASSERT_NE(Restart(), nullptr);
    EXPECT_EQ(KeptAside("CD[0]").size(), 2u) << "another text is kept too";
}

TEST_F(PlayerState, StoredListsLongerThanTheContinentAreCutBeforeAnyWorkWithAnErrorNamingTheField) {
    // An old-format record listing 100,000 cities: its road repair once asked for a matrix of every pair.
    std::string cities;
    // City 0 lists city 1, and each other city lists city 0. Only the first of these is a
    // connection to a higher number, so a single road is to be expected from all the lists.
    for (int i = 0; i < 100000; ++i) cities += i == 0 ? R"({"Grade":1,"ConnectedCities":[1]})" : R"(,{"Grade":0,"ConnectedCities":[0]})";
    std::string areas = R"({"Unlocked":true})";
    // One open area and thirty empty ones make 31, where the continent has 10.
    for (int i = 0; i < 30; ++i) areas += ",{}";
    const std::string text = R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":1,"CitiesData":[)" + cities +
                             R"(],"AreasData":[)" + areas + R"(],"RegionsData":[{},{},{},{},{}]})";
    StoreRecord(0, text);
    ASSERT_NE(Start(), nullptr);
    // Lists are cut to the continent's counts from the end, so the entries that stay keep their
    // indices and roads still point to the right cities.
    EXPECT_EQ(Data->CCData->CitiesData.size(), 40u);
    EXPECT_EQ(Data->CCData->AreasData.size(), 10u);
    EXPECT_EQ(Data->CCData->RegionsData.size(), 2u);
    ASSERT_EQ(Data->CCData->RoadsData.size(), 1u) << "the first city's old road survives";
    EXPECT_EQ(Data->CCData->RoadsData[0].City2, 1);
    for (const char* field : {"CitiesData has 100000 entries, the continent 40", "AreasData has 31 entries, the continent 10",
                              "RegionsData has 5 entries, the continent 2"})
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, std::string("stored record \"CD[0]\": ") + field)) << field;
    ASSERT_EQ(KeptAside("CD[0]").size(), 1u);
    // The copy holds the whole original text, all 100,000 cities included, although the record in
    // use keeps 40.
    EXPECT_EQ(ReadFile(KeptAside("CD[0]")[0]), text) << "what was cut is kept";
}

TEST_F(PlayerState, RewardDaysAndWeeksAtTheEdgesOfAnIntAreReportedAndChosenAgain) {
    struct Case {
        const char* Name;
        int CurrentDay;
        // A week needs the six days after its first one as well. Starting at 2147483647 it would
        // have to count past the largest int, so such a first day is refused before it is used.
        // For day 20 the week is then chosen again from 15, and for day 9 from 8.
        int StoredFirstDay;
        int ExpectedDay;
        int ExpectedFirstDay;
        const char* Error;
    } cases[] = {
        {"the smallest day", INT_MIN, 1, 1, 1, "\"DailyRewardCurrentDay\": -2147483648 is no reward day"},
        {"the largest day", INT_MAX, 1, 1, 1, "\"DailyRewardCurrentDay\": 2147483647 is no reward day"},
        {"a week that would run past the largest int", 20, INT_MAX, 20, 15, "starts on day 2147483647, outside days 1"},
        {"a week before day 1", 9, 0, 9, 8, "starts on day 0, outside days 1"},
        {"a week at the last day it can start", MData::kLastRewardDay, MData::kLastWeekFirstDay, MData::kLastRewardDay,
         MData::kLastWeekFirstDay, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("version", APP_VERSION);
        PlayerPrefs::SetInt("DailyRewardCurrentDay", c.CurrentDay);
        DailyRewardWeekData week;
        week.FirstDay = c.StoredFirstDay;
        // Seven empty rewards give the week its proper length, so only its first day can be at
        // fault and no message about missing days gets in the way.
        week.ChosenRewards.resize(7);
        PlayerPrefs::SetString("DailyRewardsData", engine::JsonSerializer::ToJson(week));
        PlayerPrefs::Save();
        // The cases share one log. Without clearing it, the last case would fail on the errors of
        // the ones before.
        App.ClearLogs();
        ASSERT_NE(Restart(), nullptr);
        EXPECT_EQ(Data->DailyRewardCurrentDay.Value(), c.ExpectedDay);
        ASSERT_TRUE(Data->DailyRewardCurrentWeekData.has_value());
        EXPECT_EQ(Data->DailyRewardCurrentWeekData->FirstDay, c.ExpectedFirstDay);
        EXPECT_EQ(Data->DailyRewardCurrentWeekData->ChosenRewards.size(), 7u);
        // The case without an error text sits exactly on the upper limits for the day and the
        // week. Both are accepted as they are, and not one error may be logged.
        if (c.Error != nullptr)
            EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, c.Error));
        else
            EXPECT_EQ(App.CountLogs(engine::LogLevel::Error), 0u) << App.Logs().front().Message;
    }
}

} // namespace
} // namespace game::test
