/*
 * Schedules notes on registered channels and steps App past their fire times. NotificationService
 * keeps channels and schedule in a file, so ResetRunState can stand for quitting and starting the
 * game: what is read after it comes from that file. A channel has to be registered before Send can
 * use it, and Send returns an empty optional when it schedules nothing.
 */
#include "platform/notifications/NotificationService.h"

#include "engine/core/Time.h"
#include "engine/prefs/ReadTextFile.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace platform {
namespace {

// Whole seconds of the engine's clock, with the fraction cut off, so this can lie up to a second
// behind the real time.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

class Notifications : public ::testing::Test {
protected:
    void SetUp() override { NotificationService::ResetRunState(); }
    void TearDown() override { NotificationService::ResetRunState(); }

    static NotificationChannelRecord Channel(const std::string& id) {
        NotificationChannelRecord channel;
        channel.Id = id;
        channel.Name = "Road news";
        return channel;
    }
    static NotificationRecord Note(const std::string& title, int64_t inSeconds, std::optional<int64_t> repeat = {}) {
        NotificationRecord n;
        n.Title = title;
        // Counted from the cut-off second, so a note can come due up to a second sooner than
        // inSeconds says.
        n.FireTimeUnixSeconds = NowSeconds() + inSeconds;
        n.RepeatIntervalSeconds = repeat;
        return n;
    }

    engine::test::TestApp App;
};

TEST_F(Notifications, TheScheduleOutlivesTheRunAndCancelAllEmptiesIt) {
    ASSERT_TRUE(NotificationService::RegisterChannel(Channel("default")));
    ASSERT_TRUE(NotificationService::Send(Note("Income", 600), "default").has_value());
    ASSERT_TRUE(NotificationService::Send(Note("Reward", 1200), "default").has_value());

    NotificationService::ResetRunState(); // the game quits; the OS keeps the schedule
    ASSERT_EQ(NotificationService::Scheduled().size(), 2u);
    EXPECT_EQ(NotificationService::Scheduled()[0].Notification.Title, "Income");
    EXPECT_EQ(NotificationService::Channels().size(), 1u);

    ASSERT_TRUE(NotificationService::CancelAll());
    NotificationService::ResetRunState();
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    EXPECT_EQ(NotificationService::Channels().size(), 1u); // channels stay registered
}

TEST_F(Notifications, ADueOneFiresWhileTheGameRunsAndARepeatingOneMovesOn) {
    NotificationService::RegisterChannel(Channel("default"));
    NotificationService::Send(Note("Once", 2), "default");
    NotificationService::Send(Note("Daily", 2, 60), "default");
    // Sent at 100.9, a note with 2 seconds gets fire time 102 and is due after 1.1 seconds. One
    // second is therefore still too early, and 3.5 seconds in all are enough for any fraction.
    App.StepFor(1.0);
    EXPECT_TRUE(NotificationService::Fired().empty());
    App.StepFor(2.5);
    ASSERT_EQ(NotificationService::Fired().size(), 2u);
    ASSERT_EQ(NotificationService::Scheduled().size(), 1u);
    const NotificationRecord& daily = NotificationService::Scheduled()[0].Notification;
    EXPECT_EQ(daily.Title, "Daily");
    // The repeating note was due at some second T that has passed and now stands at T + 60, which
    // is after now and at most 60 seconds ahead. The single note has left the schedule.
    EXPECT_GT(daily.FireTimeUnixSeconds, NowSeconds());
    EXPECT_LE(daily.FireTimeUnixSeconds, NowSeconds() + 60);
}

TEST_F(Notifications, AnUnknownChannelOrAnUnavailableServiceSchedulesNothing) {
    NotificationService::RegisterChannel(Channel("default"));
    EXPECT_FALSE(NotificationService::Send(Note("Lost", 10), "other").has_value());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "no channel \"other\""));
    // An empty id is refused, so default stays the only channel counted at the end.
    EXPECT_FALSE(NotificationService::RegisterChannel(Channel("")));

    NotificationService::Config().Available = false;
    EXPECT_FALSE(NotificationService::RegisterChannel(Channel("second")));
    EXPECT_FALSE(NotificationService::Send(Note("Off", 10), "default").has_value());
    EXPECT_FALSE(NotificationService::CancelAll());
    // Switched on again before the last checks, which then show that the refused calls changed
    // neither schedule nor channels.
    NotificationService::Config().Available = true;
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    EXPECT_EQ(NotificationService::Channels().size(), 1u);
}

TEST_F(Notifications, ABrokenScheduleFileIsReportedAndReplaced) {
    {
        // The inner block closes the stream, so the broken text is on disk before the service
        // first reads the file.
        std::ofstream out(NotificationService::FilePath());
        out << "{ not json";
    }
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "notifications.json"));
    NotificationService::RegisterChannel(Channel("default"));
    // Forgetting the run forces a fresh read, so finding the channel proves that registering it
    // replaced the broken file with a readable one.
    NotificationService::ResetRunState();
    EXPECT_EQ(NotificationService::Channels().size(), 1u);
}

} // namespace
} // namespace platform
