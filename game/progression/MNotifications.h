#pragma once
// Local notifications: once per run, while the managers start, registers the channels of its
// configuration and schedules the launch notifications after cancelling everything an earlier run
// scheduled, so a launch notification fires only when the game was not started again within its
// delay. Without a configuration it logs "NotificationsConfig is not stated" and never registers.
// The debug delays are used only while the development panel is enabled.
#include "framework/core/Manager.h"
#include "game/config/NotificationsConfig.h"

#include <memory>

namespace game {

class MNotifications : public tessmark::Manager<MNotifications> {
public:
    // Before the object is enabled.
    void SetUp(std::shared_ptr<const NotificationsConfig> config, bool useDebugDurations) {
        _notificationsConfig = std::move(config);
        _useDebugDurations = useDebugDurations;
    }

    void InitAndroidChannels();
    void ScheduleAllNotifications();
    void ScheduleNotification(const NotificationData& notificationData);

    bool UsesDebugDurations() const { return _useDebugDurations; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    std::shared_ptr<const NotificationsConfig> _notificationsConfig;
    bool _useDebugDurations = false;
};

} // namespace game
