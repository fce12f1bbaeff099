/*
 * Follows events from four services into one file of JSON lines, which Lines() reads back as event
 * and state. ProductAnalytics writes an event as buffered when it is reported and as sent when it
 * is delivered; AppAnalytics holds events while collection is off, and Attribution and
 * GameAnalytics write only what comes once they have started. All four keep static state, so the
 * fixture resets them around each test. Product events are delivered only after an activation with
 * a valid key.
 */
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/analytics/ProductAnalytics.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* kKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

// "<event>:<state>" of every line the stand-ins wrote, in order.
std::vector<std::string> Lines() {
    // The file is read from its start on each call, so the result covers the whole test so far. No
    // test closes the file first, so a line has to be on disk as soon as its event happened. A
    // file that cannot be opened gives an empty list, and a line that is not JSON makes parse
    // throw, which fails the test.
    std::vector<std::string> lines;
    std::ifstream in(AnalyticsFile::Path());
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json json = nlohmann::json::parse(line);
        lines.push_back(json["event"].get<std::string>() + ":" + json["state"].get<std::string>());
    }
    return lines;
}

class ProductAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProductAnalytics::Reset();
        AppAnalytics::Reset();
        Attribution::Reset();
        GameAnalytics::Reset();
    }
    // googletest destroys the fixture after TearDown, so App is still alive during these resets
    // and the Close.
    void TearDown() override {
        SetUp();
        AnalyticsFile::Close();
    }
    // A failed ASSERT_TRUE returns from this helper only; the calling test runs on, already marked
    // as failed.
    static void ActivateWithKey() {
        ProductAnalytics::Activation activation;
        activation.ApiKey = kKey;
        ASSERT_TRUE(ProductAnalytics::Activate(activation));
    }

    engine::test::TestApp App;
};

TEST_F(ProductAnalyticsTest, EventsWaitInTheBufferUntilASendAndGoInOrder) {
    ActivateWithKey();
    ProductAnalytics::ReportEvent("a", R"({"x":1})");
    ProductAnalytics::ReportEvent("b", "{}");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:buffered", "b:buffered"}));
    ProductAnalytics::SendEventsBuffer();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:buffered", "b:buffered", "a:sent", "b:sent"}));
    EXPECT_EQ(ProductAnalytics::BufferedCount(), 0u);
    std::ifstream in(AnalyticsFile::Path());
    std::string first;
    std::getline(in, first);
    // The line is compared as text, so the order of the keys counts too. A default nlohmann::json
    // object would sort them and put event first, so parsing and dumping the line again would not
    // give this string.
    EXPECT_EQ(first, R"({"service":"product","event":"a","params":{"x":1},"state":"buffered"})");
}

TEST_F(ProductAnalyticsTest, OfflineOrFailingSendsKeepTheEventsAndAnOnlineSendDeliversThemAll) {
    ActivateWithKey();
    ProductAnalytics::Settings().Offline = true;
    ProductAnalytics::ReportEvent("a", "{}");
    ProductAnalytics::SendEventsBuffer();
    ProductAnalytics::Settings().Offline = false;
    ProductAnalytics::Settings().FailSends = true;
    ProductAnalytics::ReportEvent("b", "{}");
    ProductAnalytics::SendEventsBuffer();
    // Event a still waits from the offline send and b from the failing one, hence 2. Neither
    // attempt wrote a sent line, so the next good send writes all three, oldest first.
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Warning, "sending failed; 2 events wait"));
    EXPECT_EQ(ProductAnalytics::BufferedCount(), 2u);
    ProductAnalytics::Settings().FailSends = false;
    ProductAnalytics::ReportEvent("c", "{}");
    ProductAnalytics::SendEventsBuffer();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:buffered", "b:buffered", "c:buffered", "a:sent", "b:sent", "c:sent"}));
}

TEST_F(ProductAnalyticsTest, ASlowSendDeliversAfterItsTimeAndAFlushMeanwhileFollows) {
    ActivateWithKey();
    ProductAnalytics::Settings().SendSeconds = 1.0;
    ProductAnalytics::ReportEvent("a", "{}");
    ProductAnalytics::SendEventsBuffer();
    ProductAnalytics::ReportEvent("b", "{}");
    ProductAnalytics::SendEventsBuffer();
    // The first send begins at 0 with only a and takes 1.0 second. At 0.5 nothing has arrived, at
    // 1.1 a has, and the flush asked for meanwhile then carries b, which arrives before the last
    // check at 2.2.
    App.StepFor(0.5);
    EXPECT_EQ(ProductAnalytics::SentCount(), 0u);
    EXPECT_TRUE(ProductAnalytics::IsSending());
    App.StepFor(0.6);
    EXPECT_EQ(ProductAnalytics::SentCount(), 1u) << "the send under way carried only what was buffered when it began";
    App.StepFor(1.1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:buffered", "b:buffered", "a:sent", "b:sent"}));
}

TEST_F(ProductAnalyticsTest, WithoutAValidKeyTheServiceStaysInactiveAndTheKeyIsNeverLogged) {
    ProductAnalytics::Activation activation;
    activation.ApiKey = "not-a-key-but-a-secret";
    EXPECT_FALSE(ProductAnalytics::Activate(activation));
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "API key is missing or not a UUID"));
    EXPECT_FALSE(App.HasLog("not-a-key-but-a-secret"));
    // Reporting needs no activation but sending does: the call below leaves the event in the
    // buffer and writes no line.
    ProductAnalytics::ReportEvent("a", "{}");
    ProductAnalytics::SendEventsBuffer();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:buffered"}));
    // Activation later sends what waited.
    ActivateWithKey();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a:buffered", "a:sent"}));
    EXPECT_FALSE(App.HasLog(kKey));
}

TEST_F(ProductAnalyticsTest, AnUnwritableFileIsReportedOnceByNameAndTheServiceGoesOn) {
    std::filesystem::create_directories(AnalyticsFile::Path()); // a folder where the file should be
    ActivateWithKey();
    ProductAnalytics::ReportEvent("a", "{}");
    ProductAnalytics::ReportEvent("b", "{}");
    ProductAnalytics::SendEventsBuffer();
    // Both events fail to be written when buffered and again when sent, yet the error is logged
    // once. Delivery does not depend on the file, so SentCount still reaches 2.
    EXPECT_EQ(App.CountLogs(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, AnalyticsFile::Path().string()));
    EXPECT_EQ(ProductAnalytics::SentCount(), 2u);
    std::filesystem::remove_all(AnalyticsFile::Path());
    ProductAnalytics::ReportEvent("c", "{}");
    // Writing resumes with the next event once the folder is gone. The lines lost before are not
    // written again, so a and b do not appear.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"c:buffered"}));
}

TEST_F(ProductAnalyticsTest, AppEventsWaitWhileCollectionIsOffAndCarryTheirParameters) {
    AppAnalytics::LogEvent("first", {{"value", 0.01}, {"currency", std::string("USD")}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first:buffered"}));
    // Turning collection on delivers what waited, with no send call. From then on an event is
    // written once, as sent, without a buffered line before it.
    AppAnalytics::SetAnalyticsCollectionEnabled(true);
    AppAnalytics::LogEvent("second", {});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first:buffered", "first:sent", "second:sent"}));
    std::ifstream in(AnalyticsFile::Path());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"service":"app","event":"first","params":{"value":0.01,"currency":"USD"},"state":"buffered"})");
    AppAnalytics::Config().Region = "NZ";
    EXPECT_EQ(AppAnalytics::Region(), "NZ");
}

TEST_F(ProductAnalyticsTest, AttributionRevenueGoesOnlyOnceTheSdkAndItsConnectorStarted) {
    // Seven calls give five lines. This one comes before Start and the first NewAdEvent before
    // Initialize; both are dropped and not held back, or they would show up as a second ad_revenue
    // and a second ad_event.
    Attribution::LogAdRevenue("net", Attribution::MediationNetwork::ApplovinMax, 0.5, "USD");
    Attribution::Start();
    Attribution::StartAdRevenueConnector();
    Attribution::LogAdRevenue("net", Attribution::MediationNetwork::ApplovinMax, 0.5, "USD");
    GameAnalytics::NewAdEvent(GameAnalytics::AdAction::Show, GameAnalytics::AdType::RewardedVideo, "AppLovin", "p");
    GameAnalytics::Initialize();
    GameAnalytics::NewAdEvent(GameAnalytics::AdAction::Show, GameAnalytics::AdType::RewardedVideo, "AppLovin", "p");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"start:sent", "ad_revenue_connector_start:sent", "ad_revenue:sent", "initialize:sent",
                                                 "ad_event:sent"}));
}

} // namespace
} // namespace platform
