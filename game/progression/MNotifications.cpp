/*
 * Turns the authored notification configuration into platform calls. Initialization settles which
 * delays apply, registers the channels, then schedules the launch notifications, each of which
 * looks its channel up in the configuration again to find the platform id. The public methods
 * return quietly when no configuration was set, so SetUp has to come before them.
 */
#include "game/progression/MNotifications.h"

#include "engine/core/Time.h"
#include "framework/core/Managers.h"
#include "game/config/MConfig.h"
#include "platform/notifications/NotificationService.h"

#include <chrono>
#include <string>

namespace game {
namespace {
constexpr int64_t kSecondsPerMinute = 60;
} // namespace

engine::Task<void> MNotifications::ManagerInitialization() {
    if (_notificationsConfig == nullptr) {
        LogError("NotificationsConfig is not stated");
        AbortRegistration();
        co_return;
    }
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    // A missing configuration or Dev section counts as no development panel, so the real delays
    // are used.
    const bool devPanel = config != nullptr && config->Dev() != nullptr && config->Dev()->EnableDevPanel;
    if (_useDebugDurations && !devPanel) _useDebugDurations = false;
    // Channels come first, since each notification is sent to a channel id that Android must
    // already know.
    InitAndroidChannels();
    ScheduleAllNotifications();
}

void MNotifications::InitAndroidChannels() {
    if (_notificationsConfig == nullptr) return;
    for (const auto& entry : _notificationsConfig->NotificationChannels) {
        platform::NotificationChannelRecord channel;
        channel.Id = entry.Value.Id;
        channel.Name = entry.Value.Name;
        channel.Description = entry.Value.Description;
        // A channel the player hears and sees on the lock screen, without lights or badge noise.
        channel.Importance = 4;
        channel.CanBypassDnd = false;
        channel.CanShowBadge = true;
        channel.EnableLights = false;
        channel.EnableVibration = true;
        channel.LockScreenVisibility = 1;
        // A failed registration is logged and the loop goes on, so the remaining channels are
        // still registered.
        if (!platform::NotificationService::RegisterChannel(channel))
            LogError("channel \"" + channel.Id + "\" could not be registered");
    }
}

void MNotifications::ScheduleAllNotifications() {
    if (_notificationsConfig == nullptr) return;
    // Cancelling first makes a repeated call replace the set instead of doubling it. It also drops
    // whatever was scheduled singly through ScheduleNotification, so such calls belong after this
    // one.
    platform::NotificationService::CancelAll();
    for (const NotificationData& data : _notificationsConfig->DefaultLaunchNotifications) ScheduleNotification(data);
}

void MNotifications::ScheduleNotification(const NotificationData& notificationData) {
    if (_notificationsConfig == nullptr) return;
    // Every channel a notification names needs its entry; one without is skipped rather than sent
    // to a channel that was never registered.
    const NotificationChannelData* channel = FindConfigEntry(_notificationsConfig->NotificationChannels, notificationData.Channel);
    if (channel == nullptr) {
        LogError("NotificationsConfig.NotificationChannels has no entry for channel " +
                 std::to_string(static_cast<int>(notificationData.Channel)) + "; \"" + notificationData.Title + "\" is not scheduled");
        return;
    }
    platform::NotificationRecord record;
    record.Title = notificationData.Title;
    record.Text = notificationData.Text;
    // An empty icon identifier means the configuration's default, separately for the small and the
    // large icon.
    record.SmallIcon = notificationData.SmallIconIdentifier.empty() ? _notificationsConfig->DefaultSmallIconIdentifier
                                                                    : notificationData.SmallIconIdentifier;
    record.LargeIcon = notificationData.LargeIconIdentifier.empty() ? _notificationsConfig->DefaultLargeIconIdentifier
                                                                    : notificationData.LargeIconIdentifier;
    const int minutes = _useDebugDurations ? notificationData.DebugDelayInMinutes : notificationData.DelayInMinutes;
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
    // The minutes are widened before the multiplication, because an int product would overflow
    // above 35,791,394 minutes. A delay of 90 gives now + 5400 seconds.
    record.FireTimeUnixSeconds = now + static_cast<int64_t>(minutes) * kSecondsPerMinute;
    // The interval comes from DelayInMinutes even when debug delays are on: with 1440 and a debug
    // delay of 2, the first firing is after 120 seconds and the repeats are 86,400 seconds apart.
    // Without Repeatable the record keeps its default interval.
    if (notificationData.Repeatable) record.RepeatIntervalSeconds = static_cast<int64_t>(notificationData.DelayInMinutes) * kSecondsPerMinute;
    platform::NotificationService::Send(record, channel->Id);
}

} // namespace game
