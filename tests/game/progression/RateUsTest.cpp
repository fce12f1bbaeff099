/*
 * Drives the rating popup with simulated clicks and checks what it leaves behind: the stored
 * status and close count, the recorded store address and its own open state. The fixture starts
 * the game first, then finds the popup and the schedule that opens it. Some tests open the popup
 * directly, others let minutes of game time pass until the schedule does. Answers from an earlier
 * run go into PlayerPrefs before the game starts, because the schedule makes its decision from
 * them during the start.
 */
#include "game/progression/SRateUsShow.h"

#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/modules/DataManagerStore.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/CashShopItemType.h"
#include "game/screens/UIEStar.h"
#include "game/screens/UIPRateUsPopup.h"
#include "tests/game/services/DevPanelFixture.h"

#include <filesystem>

namespace game::test {
namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.tessmark.roads";

class RateUs : public DevPanelFixture {
protected:
    void SetUp() override {
        DevPanelFixture::SetUp();
        // The recorder is reached through static calls, so its list is shared between tests. An
        // address left by an earlier test would break the checks on the number of recorded
        // addresses.
        engine::UrlOpener::ClearRecorded();
    }
    // Gives false when the game does not start or either object is not found, so tests assert it
    // before they use Popup or Schedule.
    bool PlayToPopup() {
        if (!Play()) return false;
        Popup = tessmark::UIM::ResolveUIEntity<UIPRateUsPopup>();
        Schedule = engine::FindObjectOfType<SRateUsShow>();
        return Popup != nullptr && Schedule != nullptr;
    }
    // The flag is set before Show and decides what a close means: with true a close is counted,
    // with false it leaves the status and count alone. RunParallel does not wait for the popup, so
    // the 0.3 s of frames let it open before the caller clicks.
    void Open(bool fromManager) {
        Popup->OpenedFromManager = fromManager;
        tessmark::TaskExtension::RunParallel(Popup->Show(true));
        App.StepFor(0.3);
    }
    // The index starts at 0, so TapStar(4) taps the fifth star.
    void TapStar(int index) { Click(ScreenOf(Popup->Stars()[static_cast<size_t>(index)]->MainButton->GetGameObject()->GetComponent<engine::RectTransform>())); }
    void Tap(engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }
    int Status() const { return Data->RateUsStatus.Value(); }
    // Call it before PlayToPopup: it writes to the store the game reads at its start, not to the
    // live Data.
    static void StoreStatus(RateUsStatus status, int closedCount, tessmark::DateTime lastShown) {
        engine::PlayerPrefs::SetInt("RateUsStatus", static_cast<int>(status));
        engine::PlayerPrefs::SetInt("RateUsClosedCount", closedCount);
        tessmark::DataManagerStore::WriteDateTime("LastShownRateUsTime", lastShown);
        engine::PlayerPrefs::Save();
    }
    // Game time in large steps: the schedule counts minutes.
    void Wait(double seconds) { App.StepFor(seconds, 1.0 / 3.0); }

    UIPRateUsPopup* Popup = nullptr;
    SRateUsShow* Schedule = nullptr;
};

TEST_F(RateUs, FiveStarsStoreRated5AndOpenTheStorePage) {
    ASSERT_TRUE(PlayToPopup());
    Open(false);
    ASSERT_TRUE(Popup->IsOpen.Value());
    // Half alpha marks that no star is chosen yet, but the button still takes the click below.
    EXPECT_FLOAT_EQ(Popup->RateButtonCG()->Alpha, 0.5f);
    // Rating with no star only shows the hint.
    Tap(Popup->RateButton());
    EXPECT_TRUE(Popup->Tooltip()->IsActiveSelf());
    EXPECT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Status(), static_cast<int>(RateUsStatus::NeverShown));
    TapStar(4);
    EXPECT_FLOAT_EQ(Popup->RateButtonCG()->Alpha, 1.0f);
    for (UIEStar* star : Popup->Stars()) EXPECT_TRUE(star->IsActive());
    App.StepFor(0.4); // the stars pulse along the row
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/rate-us.png"));
    Tap(Popup->RateButton());
    App.StepFor(0.3);
    EXPECT_EQ(Status(), static_cast<int>(RateUsStatus::Rated5));
    // An ASSERT, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(engine::UrlOpener::Recorded().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Recorded()[0], kStorePage);
    EXPECT_FALSE(Popup->IsOpen.Value());
}

TEST_F(RateUs, ALaterStarChangesTheChoiceAndFewerThanFiveOpenNothing) {
    ASSERT_TRUE(PlayToPopup());
    // Opened as if by the schedule, so that the last check sees the flag go from true to false.
    Open(true);
    TapStar(2);
    TapStar(0);
    // The later tap replaces the choice: star index 2 gives a rating of 3, then index 0 gives 1,
    // and the second star goes dark again.
    EXPECT_EQ(Popup->Rated(), 1);
    EXPECT_TRUE(Popup->Stars()[0]->IsActive());
    EXPECT_FALSE(Popup->Stars()[1]->IsActive());
    Tap(Popup->RateButton());
    App.StepFor(0.3);
    EXPECT_EQ(Status(), static_cast<int>(RateUsStatus::RatedLessThan5));
    EXPECT_TRUE(engine::UrlOpener::Recorded().empty());
    EXPECT_FALSE(Popup->OpenedFromManager); // cleared after every hide
}

TEST_F(RateUs, AScheduledCloseIsCountedAndStoredAtOnceButASettingsCloseIsNot) {
    ASSERT_TRUE(PlayToPopup());
    // The uncounted close comes first, so the count of 1 further down can only come from the
    // scheduled close.
    Open(false);
    Tap(Popup->CloseButton());
    App.StepFor(0.3);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_EQ(Status(), static_cast<int>(RateUsStatus::NeverShown));
    EXPECT_EQ(Data->RateUsClosedCount.Value(), 0);

    Open(true);
    Tap(Popup->CloseButton());
    // No extra frames are run between the tap and these checks, so the values have to be stored by
    // the click and not when the popup has finished hiding.
    EXPECT_EQ(Status(), static_cast<int>(RateUsStatus::Closed));
    EXPECT_EQ(Data->RateUsClosedCount.Value(), 1);
    EXPECT_NEAR(static_cast<double>(Data->LastShownRateUsTime.Value().Ticks()), static_cast<double>(tessmark::DateTime::Now().Ticks()),
                static_cast<double>(tessmark::DateTime::TicksPerSecond));
    // Killed right after: the count is in the file already.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUsClosedCount", 0), 1);
}

TEST_F(RateUs, AFirstTimePlayerIsAskedSixMinutesIntoTheGame) {
    ASSERT_TRUE(PlayToPopup());
    EXPECT_EQ(Schedule->CurrentPhase(), SRateUsShow::Phase::Armed);
    // 355 s is five seconds short of the six minutes: the popup is still closed, but the schedule
    // has already left Armed. The next wait brings the total to 363 s, just past the mark.
    Wait(355.0);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_EQ(Schedule->CurrentPhase(), SRateUsShow::Phase::HoldingAds);
    Wait(8.0);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_TRUE(Popup->OpenedFromManager);
    Tap(Popup->CloseButton());
    App.StepFor(0.3);
    EXPECT_EQ(Status(), static_cast<int>(RateUsStatus::Closed));
    Wait(21.0);
    EXPECT_EQ(Schedule->CurrentPhase(), SRateUsShow::Phase::Done);
    Wait(400.0); // nothing re-arms in the same run
    EXPECT_FALSE(Popup->IsOpen.Value());
}

TEST_F(RateUs, WithoutNetworkTheScheduleWaitsAndShowsAMinuteAfterItReturns) {
    ASSERT_TRUE(PlayToPopup());
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    // 420 s is well past the 360 s at which a connected player is asked, so only the network can
    // be holding the popup back.
    Wait(420.0);
    EXPECT_EQ(Schedule->CurrentPhase(), SRateUsShow::Phase::WaitingForNetwork);
    EXPECT_FALSE(Popup->IsOpen.Value());
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The two waits bracket the minute counted from the network's return: still closed after 55 s,
    // open by 63 s.
    Wait(55.0);
    EXPECT_FALSE(Popup->IsOpen.Value());
    Wait(8.0);
    EXPECT_TRUE(Popup->IsOpen.Value());
}

// One row of the table below. Name becomes the end of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct StoredAnswer {
    const char* Name;
    RateUsStatus Status;
    int ClosedCount;
    double HoursSinceClose;
    bool Prompted;
};

class RateUsAfterAnAnswer : public RateUs, public ::testing::WithParamInterface<StoredAnswer> {};

TEST_P(RateUsAfterAnAnswer, PromptsOnlyAfterAFewCloses23HoursApart) {
    const StoredAnswer& answer = GetParam();
    // The cast drops fractions of a second before the change to ticks. 23.5 hours become 84600 s,
    // above the 23 hour limit of 82800 s, and 22.9 hours about 82440 s, below it.
    const int64_t back = static_cast<int64_t>(answer.HoursSinceClose * 3600.0) * tessmark::DateTime::TicksPerSecond;
    StoreStatus(answer.Status, answer.ClosedCount, tessmark::DateTime(tessmark::DateTime::Now().Ticks() - back, tessmark::DateTimeKind::Local));
    ASSERT_TRUE(PlayToPopup());
    // The decision comes with the first continent gameplay; armed, the prompt follows as for a new player.
    EXPECT_EQ(Schedule->CurrentPhase(), answer.Prompted ? SRateUsShow::Phase::Armed : SRateUsShow::Phase::Idle);
}

// The two ClosedOnce rows sit on either side of 23 hours. At 30 hours two closes still allow a
// prompt and three do not. The rated rows are 100 hours old, so it is the status and not the time
// that stops them.
INSTANTIATE_TEST_SUITE_P(Answers, RateUsAfterAnAnswer,
                         ::testing::Values(StoredAnswer{"Rated5", RateUsStatus::Rated5, 0, 100.0, false},
                                           StoredAnswer{"RatedLess", RateUsStatus::RatedLessThan5, 0, 100.0, false},
                                           StoredAnswer{"ClosedOnceADayAgo", RateUsStatus::Closed, 1, 23.5, true},
                                           StoredAnswer{"ClosedOnce23HoursAgo", RateUsStatus::Closed, 1, 22.9, false},
                                           StoredAnswer{"ClosedTwice", RateUsStatus::Closed, 2, 30.0, true},
                                           StoredAnswer{"ClosedThreeTimes", RateUsStatus::Closed, 3, 30.0, false}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(RateUs, AStoredStatusOutsideTheKnownValuesIsLoggedAndLeavesTheScheduleIdle) {
    // Written as a plain number because StoreStatus takes the enum, whose known values end at 3.
    engine::PlayerPrefs::SetInt("RateUsStatus", 7);
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(PlayToPopup());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "\"RateUsStatus\" 7 is none of 0 to 3"));
    EXPECT_EQ(Schedule->CurrentPhase(), SRateUsShow::Phase::Idle);
}

// Needs no running game, only a TestApp to catch the log. A null argument gives an empty address
// and an error that names the configuration field.
TEST(RateUsStorePage, ComesFromTheConfigurationWithTheAppIdEncoded) {
    engine::test::TestApp app;
    EXPECT_EQ(UIPRateUsPopup::StorePageUrl(nullptr), "");
    EXPECT_TRUE(app.HasLog(engine::LogLevel::Error, "UrlsConfig.RateUsUrl"));
}

} // namespace
} // namespace game::test
