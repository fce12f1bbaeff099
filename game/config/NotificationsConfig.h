#pragma once
// Local notifications (assets/config/NotificationsConfig.json), held by the notifications manager:
// the channels, the default icons and the notifications scheduled on every launch.
#include "game/config/ConfigMapEntry.h"

#include <string>
#include <vector>

namespace game {

enum class NotificationChannel { Default = 0 };

struct NotificationChannelData {
    std::string Id;
    std::string Name;
    std::string Description;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Id", Id);
        v("Name", Name);
        v("Description", Description);
    }
};

// An empty icon identifier takes the default. DelayInMinutes is also the repeat interval;
// DebugDelayInMinutes replaces it when the debug durations are on.
struct NotificationData {
    std::string Title;
    std::string Text;
    std::string SmallIconIdentifier;
    std::string LargeIconIdentifier;
    int DelayInMinutes = 0;
    int DebugDelayInMinutes = 0;
    bool Repeatable = false;
    NotificationChannel Channel = NotificationChannel::Default;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Title", Title);
        v("Text", Text);
        v("SmallIconIdentifier", SmallIconIdentifier);
        v("LargeIconIdentifier", LargeIconIdentifier);
        v("DelayInMinutes", DelayInMinutes);
        v("DebugDelayInMinutes", DebugDelayInMinutes);
        v("Repeatable", Repeatable);
        v("Channel", Channel);
    }
};

struct NotificationsConfig {
    ConfigMap<NotificationChannel, NotificationChannelData> NotificationChannels;
    std::string DefaultSmallIconIdentifier;
    std::string DefaultLargeIconIdentifier;
    std::vector<NotificationData> DefaultLaunchNotifications;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("NotificationChannels", NotificationChannels);
        v("DefaultSmallIconIdentifier", DefaultSmallIconIdentifier);
        v("DefaultLargeIconIdentifier", DefaultLargeIconIdentifier);
        v("DefaultLaunchNotifications", DefaultLaunchNotifications);
    }
};

} // namespace game
