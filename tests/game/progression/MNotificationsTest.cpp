/*
 * Starts the state scene with a notifications manager and reads back from the platform service
 * what it has registered and scheduled. Each test changes Config or the service first and then
 * calls Launch, because the manager schedules while it starts. The service keeps its state outside
 * the scene, so the fixture resets it before and after each test. Expected fire times are worked
 * out from the engine's clock, which a test can move forward.
 */
#include "game/progression/MNotifications.h"

#include "engine/core/GameObject.h"
#include "framework/core/Managers.h"
#include "game/config/ConfigAssets.h"
#include "platform/notifications/NotificationService.h"
#include "tests/game/app/StartupFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace game::test {
namespace {

using platform::NotificationService;

// Takes the engine's time and not the system's, so it follows App.Clock().Advance. The fraction of
// a second is dropped.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

class Notifications : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        NotificationService::ResetRunState();
        Assets = MConfig::LoadAssetRefs();
        Config = ConfigAssets::Load<NotificationsConfig>("NotificationsConfig");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Config
        // without checking it.
        ASSERT_NE(Config, nullptr);
    }
    void TearDown() override { NotificationService::ResetRunState(); }

    // A run of the game: the state scene and the notifications manager, which schedules at start.
    MNotifications* Launch(bool devPanel = false, bool debugDurations = true) {
        // The developer configuration is copied and replaced as a whole, so each launch sets the
        // panel switch afresh. This must come before Start.
        auto dev = std::make_shared<DevConfig>(*Assets.Dev);
        dev->EnableDevPanel = devPanel;
        Assets.Dev = dev;
        if (Start() == nullptr) return nullptr;
        auto* object = engine::GameObject::Create("MNotifications");
        // Kept inactive until SetUp has handed over the configuration; otherwise the manager could
        // start, and schedule, without it.
        object->SetActive(false);
        auto* manager = object->AddComponent<MNotifications>();
        manager->SetUp(Config, debugDurations);
        object->SetActive(true);
        App.StepFrames(3);
        return manager;
    }
    // The pointer must not be used after this call. The engine's clock is left alone, so a test
    // can let time pass between two runs.
    void Quit(MNotifications* manager) {
        engine::Object::Destroy(manager->GetGameObject());
        Stop();
        NotificationService::ResetRunState();
    }

    std::shared_ptr<NotificationsConfig> Config;
};

TEST_F(Notifications, EachLaunchCancelsTheLastOnesAndSchedulesFromItsOwnStart) {
    MNotifications* first = Launch();
    ASSERT_EQ(tessmark::Managers::Resolve<MNotifications>(), first);
    ASSERT_EQ(NotificationService::Channels().size(), 1u);
    const platform::NotificationChannelRecord& channel = NotificationService::Channels()[0];
    EXPECT_EQ(channel.Id, "default");
    EXPECT_EQ(channel.Importance, 4);
    EXPECT_EQ(channel.LockScreenVisibility, 1);
    EXPECT_TRUE(channel.CanShowBadge);
    EXPECT_FALSE(channel.EnableLights);
    EXPECT_TRUE(channel.EnableVibration);
    ASSERT_EQ(NotificationService::Scheduled().size(), 2u);
    // Copied as a number, because the list it is read from changes with the next launch.
    const int64_t firstIncome = NotificationService::Scheduled()[0].Notification.FireTimeUnixSeconds;
    EXPECT_EQ(firstIncome, NowSeconds() + 180 * 60);
    Quit(first);

    App.Clock().Advance(600.0);
    MNotifications* second = Launch();
    ASSERT_NE(second, nullptr);
    // Not four: the first run's two are gone, in list order again, ten minutes later.
    ASSERT_EQ(NotificationService::Scheduled().size(), 2u);
    EXPECT_EQ(NotificationService::Scheduled()[0].Notification.Title, Config->DefaultLaunchNotifications[0].Title);
    EXPECT_EQ(NotificationService::Scheduled()[1].Notification.Title, Config->DefaultLaunchNotifications[1].Title);
    // Both launches use the same delay of 180 minutes, so the difference is just the 600 s between
    // their starts.
    EXPECT_EQ(NotificationService::Scheduled()[0].Notification.FireTimeUnixSeconds, firstIncome + 600);
}

TEST_F(Notifications, EmptyIconsTakeTheDefaultsAndARepeatRunsEveryNormalDelay) {
    // Only the small icon is set here. The large one stays empty, so a single notification shows
    // that each icon gets its default separately.
    Config->DefaultLaunchNotifications[1].SmallIconIdentifier = "gift_small";
    Launch(/*devPanel=*/true);
    ASSERT_EQ(NotificationService::Scheduled().size(), 2u);
    const platform::NotificationRecord& income = NotificationService::Scheduled()[0].Notification;
    const platform::NotificationRecord& reward = NotificationService::Scheduled()[1].Notification;
    EXPECT_EQ(income.SmallIcon, "icon_small");
    EXPECT_EQ(income.LargeIcon, "icon_large");
    EXPECT_EQ(reward.SmallIcon, "gift_small");
    EXPECT_EQ(reward.LargeIcon, "icon_large");
    // With the panel on, the debug delays: 2 and 5 minutes; the repeat keeps the normal day.
    EXPECT_EQ(income.FireTimeUnixSeconds, NowSeconds() + 2 * 60);
    EXPECT_FALSE(income.RepeatIntervalSeconds.has_value());
    EXPECT_EQ(reward.FireTimeUnixSeconds, NowSeconds() + 5 * 60);
    // The repeat is 1440 * 60 = 86400 s, one day, although the first delay was shortened to 5
    // minutes.
    EXPECT_EQ(reward.RepeatIntervalSeconds, std::optional<int64_t>(1440 * 60));
}

TEST_F(Notifications, DebugDelaysNeedTheDevPanel) {
    MNotifications* manager = Launch(/*devPanel=*/false, /*debugDurations=*/true);
    EXPECT_FALSE(manager->UsesDebugDurations());
    ASSERT_EQ(NotificationService::Scheduled().size(), 2u);
    // The debug durations were asked for, but with the panel off the normal 180 minutes apply and
    // not the 2 of the debug delay.
    EXPECT_EQ(NotificationService::Scheduled()[0].Notification.FireTimeUnixSeconds, NowSeconds() + 180 * 60);
}

TEST_F(Notifications, ANotificationOnAChannelWithoutEntryIsSkippedWithAnError) {
    // A channel number that the configuration does not list. Only this entry drops out; the one
    // after it is still scheduled.
    Config->DefaultLaunchNotifications[0].Channel = static_cast<NotificationChannel>(3);
    Launch();
    ASSERT_EQ(NotificationService::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationService::Scheduled()[0].Notification.Title, Config->DefaultLaunchNotifications[1].Title);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "NotificationChannels has no entry for channel 3"));
}

TEST_F(Notifications, WithoutItsConfigurationItLogsAndNeverRegisters) {
    Config = nullptr;
    // The returned pointer is not used: the component exists, but it must not be found through
    // Managers.
    Launch();
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "NotificationsConfig is not stated"));
    EXPECT_EQ(tessmark::Managers::Resolve<MNotifications>(), nullptr);
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    EXPECT_TRUE(NotificationService::Channels().empty());
}

TEST_F(Notifications, WithoutTheServiceTheGameStillStarts) {
    NotificationService::Config().Available = false;
    MNotifications* manager = Launch();
    EXPECT_EQ(tessmark::Managers::Resolve<MNotifications>(), manager);
    // The service's settings are shared between tests, so the switch is put back here. The EXPECT
    // above does not end the test, so this line runs even when that check fails.
    NotificationService::Config().Available = true;
    EXPECT_TRUE(NotificationService::Scheduled().empty());
}

} // namespace
} // namespace game::test
