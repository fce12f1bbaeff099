/*
 * Runs the real main scene and checks which analytics events come out of it, with which parameters
 * and in which state. Tests provoke events in two ways: indirectly, by changing saved values or
 * letting time pass, and directly, by calling the manager's Track methods. The recorded lines are
 * then read back by event name, by state (buffered or sent) and by the service they went to, and
 * the parameters are mostly compared as exact text, so their order counts too. StartAnalytics()
 * has to succeed before the manager pointer is used, and again after each NewRun().
 */
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AppMetricaHelper.h"
#include "game/services/MAnalytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/ProductAnalytics.h"
#include "tests/game/app/AnalyticsLines.h"
#include "tests/game/world/MainSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

class Analytics : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // Set before any test calls Start(), so the scene comes up with it.
        Options.Continents = false;
    }
    void TearDown() override {
        // The time scale is global. TearDown runs even after a failed assertion, so a test that
        // stopped the clock cannot leave it stopped for the next one.
        engine::Time::SetTimeScale(1.0f);
        MainSceneFixture::TearDown();
    }
    // The polled condition also stores the pointer, so success means Analytics_ is set. A second
    // run needs a new call, because the pointer would otherwise still be the one from the run
    // before.
    bool StartAnalytics() {
        if (!Start()) return false;
        return StepUntil([this] { return (Analytics_ = tessmark::Managers::Resolve<MAnalytics>()) != nullptr; }, 5.0);
    }
    // An event that flushes is recorded under both states, once as buffered and once as sent.
    // Reading a single state therefore counts it once.
    static std::vector<std::string> Params(const std::string& event, const std::string& state = "buffered") {
        std::vector<std::string> texts;
        for (const auto& line : AnalyticsLines(event, state, "product")) texts.push_back(ParamsText(line));
        return texts;
    }

    // Null until StartAnalytics() has found the manager.
    MAnalytics* Analytics_ = nullptr;
};

TEST_F(Analytics, ANewInstallationSendsTheFirstOpenValuesAndLevelOneOnceAndEchoesThem) {
    ASSERT_TRUE(StartAnalytics());
    const auto firstOpen = AnalyticsLines("", "", "app");
    // Must stop the test on a mismatch, since the loop below indexes three entries.
    ASSERT_EQ(firstOpen.size(), 3u);
    const char* names[] = {"first_open_low_value_1", "first_open_low_value_2", "first_open_low_value_3"};
    const double values[] = {0.01, 0.03, 0.4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(firstOpen[i]["event"], names[i]);
        EXPECT_EQ(firstOpen[i]["params"]["value"].get<double>(), values[i]);
        EXPECT_EQ(firstOpen[i]["params"]["currency"], "USD");
    }
    EXPECT_EQ(Params("level_start"),
              std::vector<std::string>{R"({"level_number":1,"level_name":"","level_count":1,"level_random":false,"total_playtime":0})"});
    EXPECT_EQ(Params("level_start", "sent").size(), 1u) << "the level start flushes the buffer";
    EXPECT_TRUE(App.HasLog("[AppMetrica]: level_start"));
    EXPECT_TRUE(App.HasLog("\t level_random = False"));
    EXPECT_TRUE(App.HasLog("[Firebase]: first_open_low_value_3"));
    EXPECT_FALSE(Data->FirstLaunch.Value());
    // The fallback of 1 makes a missing key fail the check; 0 can only come from a stored value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLaunch", 1), 0) << "stored at once";

    NewRun();
    ASSERT_TRUE(StartAnalytics());
    // Lines of the first run are still counted here, so an unchanged total of 3 means the second
    // run added none.
    EXPECT_EQ(AnalyticsLines("", "", "app").size(), 3u) << "nothing more on the second run";
    EXPECT_EQ(Params("level_start").size(), 1u);
}

TEST_F(Analytics, TheFirstRunAfterAnUpdateSendsNoFirstOpenEvents) {
    // An older stored version next to a first-launch flag that is still 1 marks an update. The
    // flag alone must not bring out the first-open events. Both values are saved before the start,
    // which reads them.
    engine::PlayerPrefs::SetString(MData::VERSION_KEY, "0.0.1");
    engine::PlayerPrefs::SetInt("FirstLaunch", 1);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(StartAnalytics());
    EXPECT_TRUE(AnalyticsLines("", "", "app").empty());
    EXPECT_TRUE(Params("level_start").empty());
}

TEST_F(Analytics, AChangeOfLevelsGainedFinishesTheLevelAndStartsTheNextWithThePlaytime) {
    ASSERT_TRUE(StartAnalytics());
    // Already finishes level 4 and starts level 5, at playtime 0. With the start of level 1 at
    // launch, that is why two finishes and three starts are expected below.
    Data->TotalLevelsGained.SetValue(4);
    // The extra 0.05 carries the clock safely past the twentieth whole second.
    App.StepFor(20.05);
    EXPECT_EQ(Data->TotalPlaytime.Value(), 20);
    Data->TotalLevelsGained.SetValue(5);
    // Setting the same value again is no change and must send nothing; otherwise there would be a
    // third finish.
    Data->TotalLevelsGained.SetValue(5);
    const std::vector<std::string> finishes = Params("level_finish");
    ASSERT_EQ(finishes.size(), 2u);
    // The finish carries the new total, 5, and the start that follows carries the total plus one,
    // 6. The time is the playtime since the previous level change: 20 - 0 = 20.
    EXPECT_EQ(finishes[1], R"({"level_number":5,"level_name":"","level_count":5,"level_random":false,"result":"win","time":20})");
    const std::vector<std::string> starts = Params("level_start");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2], R"({"level_number":6,"level_name":"","level_count":6,"level_random":false,"total_playtime":20})");
    EXPECT_EQ(Data->LastAreaOpenedPlaytime.Value(), 20);
}

TEST_F(Analytics, PlaytimeCountsOnWhileTheGameStandsStill) {
    ASSERT_TRUE(StartAnalytics());
    // Taken as a base because the start itself may already have used up some playtime.
    const int before = Data->TotalPlaytime.Value();
    engine::Time::SetTimeScale(0.0f);
    App.StepFor(10.05);
    EXPECT_EQ(Data->TotalPlaytime.Value(), before + 10);
}

TEST_F(Analytics, AttributionStartsTwoSecondsAfterTheAdSdkAndItsConnectorATenthLater) {
    platform::AdMediationSdk::InitConfig().InitDelaySeconds = -1.0; // the test says when it has started
    ASSERT_TRUE(StartAnalytics());
    // Longer than the two-second wait, so a countdown begun at launch instead of at the SDK's
    // start would show up here.
    App.StepFor(3.0);
    EXPECT_FALSE(platform::Attribution::IsStarted()) << "not before the ad-mediation SDK";
    MAds::MaxSdkInitialised.SetValue(true);
    // The steps add up to 1.9, 2.02 and 2.14 seconds after the flag, one on each side of the 2.0
    // and 2.1 second marks.
    App.StepFor(1.9);
    EXPECT_FALSE(platform::Attribution::IsStarted());
    App.StepFor(0.12);
    EXPECT_TRUE(platform::Attribution::IsStarted());
    EXPECT_FALSE(platform::Attribution::IsConnectorStarted());
    App.StepFor(0.12);
    EXPECT_TRUE(platform::Attribution::IsConnectorStarted());

    Analytics_->TrackAdRevenue("unit", {"Net", "unit", "REWARDED", -1.0});
    EXPECT_TRUE(AnalyticsLines("ad_revenue").empty()) << "a negative revenue is dropped";
    Analytics_->TrackAdRevenue("unit", {"Net", "unit", "REWARDED", 0.02});
    const auto purchase = AnalyticsLines("purchase", "", "app");
    ASSERT_FALSE(purchase.empty());
    // rfind with position 0 is a starts-with test; the value after "location" is left open.
    EXPECT_EQ(ParamsText(purchase.back()).rfind(R"({"adUnitIdentifier":"unit","currency":"USD","networkName":"Net","value":0.02,"location":)", 0), 0u)
        << ParamsText(purchase.back());
    // Each purchase line must have its ad_impression twin, so the two counts are compared with
    // each other and not with a fixed number.
    EXPECT_EQ(AnalyticsLines("ad_impression", "", "app").size(), purchase.size());
    EXPECT_EQ(AnalyticsLines("ad_revenue", "sent", "attribution").size(), 1u);
}

TEST_F(Analytics, EachEventCarriesItsParametersInOrderAndFlushesOrWaitsAsItShould) {
    ASSERT_TRUE(StartAnalytics());
    // One row per call: the event name, the call that sends it, the exact parameter text, and
    // whether the event empties the buffer at once.
    struct Case {
        const char* Event;
        std::function<void(MAnalytics&)> Send;
        const char* Params;
        bool Flushes;
    };
    const std::vector<Case> cases = {
        {"soft_currency", [](MAnalytics& a) { a.TrackCrystalsSpent(CashShopItemType::CrystalsSmall, 250); },
         R"({"category":"shop","item_id":"CrystalsSmall","value":-250})", true},
        {"soft_currency", [](MAnalytics& a) { a.TrackCrystalsReceived("daily_reward", "GiftCrystals", 20); },
         R"({"category":"daily_reward","item_id":"GiftCrystals","value":20})", true},
        {"continent_launched", [](MAnalytics& a) { a.TrackContinentFirstLaunch(""); }, R"({"":0})", false},
        {"continent_completed", [](MAnalytics& a) { a.TrackContinentCompleted("Europe"); }, R"({"Europe":0})", true},
        {"skin_unlock", [](MAnalytics& a) { a.TrackSkinUnlocked(CashShopTabs::Skins, CashShopItemType::CarSkinOne); },
         R"({"skin_type":"Skins","skin_name":"CarSkinOne","skin_rarity":"common","unlock_type":"specific_currency"})", false},
        {"video_ads_available", [](MAnalytics& a) { a.TrackAdTryShow("rewarded", "CrystalsForAd", false); },
         R"({"ad_type":"rewarded","placement":"CrystalsForAd","result":"not_available","connection":1})", false},
        {"video_ads_started", [](MAnalytics& a) { a.TrackAdShow("interstitial", "p"); },
         R"({"ad_type":"interstitial","placement":"p","result":"start","connection":1})", false},
        {"video_ads_watch", [](MAnalytics& a) { a.TrackAdWatch("rewarded", "p", false); },
         R"({"ad_type":"rewarded","placement":"p","result":"canceled","connection":1,"level_number":0})", false},
        {"rateus_result_managed", [](MAnalytics& a) { a.TrackRateUsResult("5 stars", true); }, R"({"5 stars":1})", false},
        {"rateus_result_self", [](MAnalytics& a) { a.TrackRateUsResult("closed 2 time", false); }, R"({"closed 2 time":1})", false},
        {"shop_opened", [](MAnalytics& a) { a.TrackShopOpened(0); }, R"({"open_number_in_session":0})", true},
        {"shop_tab_opened_for", [](MAnalytics& a) { a.TrackShopTabOpenedFor("money", 7.9f); }, R"({"money":"5-10"})", true},
        {"daily_reward_claimed", [](MAnalytics& a) { a.TrackDailyRewardClaim(3); }, R"({"streak_day":3})", true},
        {"daily_reward_time_skiped", [](MAnalytics& a) { a.TrackDailyRewardTimeSkip(3, 1); }, R"({"streak_day":3,"hours_left":1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Params);
        // Empties what earlier events left waiting, or the buffered count at the end of the round
        // would include them. The line count is taken after this, because sending writes lines
        // too.
        platform::ProductAnalytics::SendEventsBuffer();
        const size_t before = AnalyticsLines().size();
        c.Send(*Analytics_);
        const auto lines = AnalyticsLines();
        // A flushing event adds two lines, its buffered one and its sent one, and leaves 0
        // waiting. One that waits adds a single line and leaves 1.
        ASSERT_EQ(lines.size(), before + (c.Flushes ? 2 : 1));
        EXPECT_EQ(lines[before]["event"], c.Event);
        EXPECT_EQ(ParamsText(lines[before]), c.Params);
        EXPECT_EQ(platform::ProductAnalytics::BufferedCount(), c.Flushes ? 0u : 1u);
    }
    EXPECT_TRUE(App.HasLog("7.9 => 5-10"));
    const size_t before = AnalyticsLines().size();
    Analytics_->TrackSkinUnlocked(CashShopTabs::Money, CashShopItemType::MoneySmall);
    EXPECT_EQ(AnalyticsLines().size(), before) << "only the skins tab unlocks skins";
}

TEST(AnalyticsBuckets, ATabTimeFallsInItsBucketOfFiveWholeSeconds) {
    const std::vector<std::pair<float, const char*>> cases = {
        {7.9f, "5-10"}, {4.99f, "0-5"}, {5.0f, "5-10"}, {10.0f, "10-15"}, {0.4f, "0-5"}, {-3.0f, "0-5"}};
    for (const auto& [seconds, bucket] : cases) EXPECT_EQ(MAnalytics::TabTimeBucket(seconds), bucket) << seconds;
}

} // namespace
} // namespace game::test
