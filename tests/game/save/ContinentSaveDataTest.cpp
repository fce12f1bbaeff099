/*
 * Pins the stored JSON of a continent's record and of its shorter summary, and the way both treat
 * the last active time. Most tests build a record with the counts of a continent, set fields and
 * compare the written text, or read text into a default-made record. The time is held as text in
 * the record and converted by LastActiveTime and SetLastActiveTime, with the current time standing
 * in where that text is empty or unreadable. The exact comparisons with the current time need the
 * fixture's clock to stand still.
 */
#include "game/save/ContinentSaveData.h"
#include "game/save/SimplifiedContinentData.h"

#include "engine/prefs/JsonSerializer.h"
#include "tests/game/app/StartupFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Records = StateFixture;

TEST_F(Records, NewRecordHasOneEmptyEntryPerAreaCityAndRegionAndNoTime) {
    // The arguments are the id and then the counts of areas, cities and regions. Roads have no
    // count here, because they are added one by one as they are built.
    const ContinentSaveData record(4, 12, 40, 3);
    EXPECT_EQ(record.ContinentId, 4);
    EXPECT_EQ(record.AreasData.size(), 12u);
    EXPECT_EQ(record.CitiesData.size(), 40u);
    EXPECT_EQ(record.RegionsData.size(), 3u);
    EXPECT_TRUE(record.RoadsData.empty());
    EXPECT_EQ(record.LastUnlockedArea, -1);
    EXPECT_EQ(record.CanUnlockNewAreasCount.Value(), 0);
    EXPECT_FALSE(record.CountriesData.has_value());
    for (const AreaSaveData& area : record.AreasData) EXPECT_EQ(area, AreaSaveData{});
    EXPECT_TRUE(record._lastActiveTimeString.empty());
    EXPECT_EQ(record.LastActiveTime(), tessmark::DateTime::Now());
}

TEST_F(Records, ContinentRecordIsWrittenInItsExactStoredForm) {
    ContinentSaveData record(2, 2, 2, 1);
    record.Level = 3;
    record.Keys = 1;
    record.Money = 250.5;
    record.ConnectedCitiesCount = 2;
    record.SpeedUpgradeLevel = 4;
    record.IncomeUpgradeLevel = 5;
    record.ExpUpgradeLevel = 6;
    record._lastActiveTimeString = "-8584367856854775808";
    record.WasLaunchedBefore = true;
    record.CurrentLevelProgress = 12.25;
    record.UnlockedAreasCount = 1;
    // This counter is a wrapper with a value inside, so it is stored as the nested object
    // {"value":2} and not as a plain number.
    record.CanUnlockNewAreasCount.SetValue(2);
    record.LastUnlockedArea = 0;
    record.RoadsData.emplace_back(1, 0, 1);
    record.CitiesData[0].Grade = 1;
    record.CitiesData[1].Grade = 2;
    // The braces follow the member order Unlocked, UnlockedAtLevel, AllCitiesConnected. Reordering
    // the members would change this meaning and the stored text together.
    record.AreasData[0] = {true, 0, true};
    record.RegionsData[0] = {true, 1};

    EXPECT_EQ(engine::JsonSerializer::ToJson(record),
              "{\"ContinentId\":2,\"Level\":3,\"Keys\":1,\"Money\":250.5,\"ConnectedCitiesCount\":2,"
              "\"SpeedUpgradeLevel\":4,\"IncomeUpgradeLevel\":5,\"ExpUpgradeLevel\":6,"
              "\"_lastActiveTimeString\":\"-8584367856854775808\",\"WasLaunchedBefore\":true,\"Completed\":false,"
              "\"CurrentLevelProgress\":12.25,\"UnlockedAreasCount\":1,\"CanUnlockNewAreasCount\":{\"value\":2},"
              "\"LastUnlockedArea\":0,\"RoadsData\":[{\"Grade\":1,\"City1\":0,\"City2\":1}],"
              "\"CitiesData\":[{\"Grade\":1,\"ConnectedCities\":[]},{\"Grade\":2,\"ConnectedCities\":[]}],"
              "\"AreasData\":[{\"Unlocked\":true,\"UnlockedAtLevel\":0,\"AllCitiesConnected\":true},"
              "{\"Unlocked\":false,\"UnlockedAtLevel\":0,\"AllCitiesConnected\":false}],"
              "\"RegionsData\":[{\"Unlocked\":true,\"UnlockedAreasCount\":1}]}");
}

TEST_F(Records, StoredTextReadsBackToTheSameRecordAndText) {
    ContinentSaveData record(0, 3, 3, 2);
    // A very large amount has to survive the trip through text without loss, since the two texts
    // are compared in full below.
    record.Money = 1.0e300;
    record.CanUnlockNewAreasCount.SetValue(7);
    record.RoadsData = {{1, 0, 2}, {3, 1, 2}};
    record.CitiesData[2].ConnectedCities = {0, 1};
    record.SetLastActiveTime(DaysAgo(1.5));
    record.CountriesData = std::vector<CountrySaveData>{{true, 2}};
    const std::string text = engine::JsonSerializer::ToJson(record);

    ContinentSaveData read;
    const engine::JsonResult result = engine::JsonSerializer::FromJson(text, read);
    ASSERT_TRUE(result.Success) << result.Error;
    EXPECT_EQ(engine::JsonSerializer::ToJson(read), text);
    EXPECT_EQ(read.CanUnlockNewAreasCount.Value(), 7);
    EXPECT_EQ(read.RoadsData, record.RoadsData);
    EXPECT_EQ(read.LastActiveTime(), DaysAgo(1.5));
    ASSERT_TRUE(read.CountriesData.has_value());
    EXPECT_EQ(read.CountriesData->at(0), (CountrySaveData{true, 2}));
}

TEST_F(Records, MissingFieldsReadAsZeroAndEmptyNotAsANewRecordsDefaults) {
    ContinentSaveData read;
    ASSERT_TRUE(engine::JsonSerializer::FromJson("{\"ContinentId\":1,\"Level\":2}", read).Success);
    EXPECT_EQ(read.ContinentId, 1);
    // After reading, an absent LastUnlockedArea cannot be told from a stored 0, which is also the
    // value of a game whose first area is open.
    EXPECT_EQ(read.LastUnlockedArea, 0); // a new record would say -1
    EXPECT_TRUE(read.RegionsData.empty());
    EXPECT_TRUE(read.AreasData.empty());
    EXPECT_FALSE(read.CountriesData.has_value());
    EXPECT_TRUE(read._lastActiveTimeString.empty());
}

TEST_F(Records, CountriesAreWrittenOnlyWhilePresent) {
    ContinentSaveData record(0, 0, 0, 0);
    EXPECT_EQ(engine::JsonSerializer::ToJson(record).find("CountriesData"), std::string::npos);
    record.CountriesData = std::vector<CountrySaveData>{{true, 3}, {false, 0}};
    const std::string text = engine::JsonSerializer::ToJson(record);
    // The searched text starts with a comma and ends with the record's closing brace, so it also
    // proves that the countries come last.
    EXPECT_NE(text.find(",\"CountriesData\":[{\"Unlocked\":true,\"UnlockedAreasCount\":3},"
                        "{\"Unlocked\":false,\"UnlockedAreasCount\":0}]}"),
              std::string::npos)
        << text;
}

TEST_F(Records, LastActiveTimeKeepsTheInstantAndAnUnreadableTextMeansNow) {
    ContinentSaveData record(0, 0, 0, 0);
    const tessmark::DateTime then = DaysAgo(3.0);
    record.SetLastActiveTime(then);
    EXPECT_EQ(record._lastActiveTimeString, DateText(then));
    EXPECT_EQ(record._lastActiveTimeString.front(), '-'); // a local date has bit 63 set
    EXPECT_EQ(record.LastActiveTime(), then);

    record._lastActiveTimeString = "yesterday";
    EXPECT_EQ(record.LastActiveTime(), tessmark::DateTime::Now());
    // The unreadable text is quoted in the error, so the log shows what was stored while the game
    // goes on with the current time.
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "_lastActiveTimeString \"yesterday\""));
}

TEST_F(Records, SummaryCopiesTheBaseFieldsAndStampsNowForAnEmptyTime) {
    ContinentSaveData record(3, 1, 1, 1);
    record.Level = 9;
    record.Keys = 4;
    record.Money = 77.0;
    record.ConnectedCitiesCount = 5;
    record.SpeedUpgradeLevel = 1;
    record.IncomeUpgradeLevel = 2;
    record.ExpUpgradeLevel = 3;
    SimplifiedContinentData summary;
    // The record's own time text is still empty here. The summary must not pass that on, so it
    // writes the current time instead. Areas, cities, roads and regions are left out of it.
    summary.UpdateData(record);
    EXPECT_EQ(engine::JsonSerializer::ToJson(summary),
              "{\"ContinentId\":3,\"Level\":9,\"Keys\":4,\"Money\":77.0,\"ConnectedCitiesCount\":5,\"SpeedUpgradeLevel\":1,"
              "\"IncomeUpgradeLevel\":2,\"ExpUpgradeLevel\":3,\"_lastActiveTimeString\":\"" +
                  DateText(tessmark::DateTime::Now()) + "\"}");
}

} // namespace
} // namespace game::test
