#pragma once
// Stand-in for the operating system's local notification service: channels, a schedule, and the
// firing of what is due. The schedule lives in "notifications.json" in the data folder, so it
// outlives the run that made it, as the OS keeps it; a due notification is logged ("Notification
// fired: <title>") while the game runs, checked once a second of real time, and a repeating one
// moves on by its interval. Settings().Available = false plays a device without the service:
// every call then refuses and the file is left alone. Nothing is shown outside the game.
// Main thread only.
#include "engine/core/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a channel is registered with. The defaults are a loud, public channel.
struct NotificationChannelRecord {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group; // empty: no group
    int Importance = 4; // high
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
    std::vector<int64_t> VibrationPattern; // empty: the system's
    int LockScreenVisibility = 1; // public

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Id", Id);
        v("Name", Name);
        v("Description", Description);
        v("Group", Group);
        v("Importance", Importance);
        v("CanBypassDnd", CanBypassDnd);
        v("CanShowBadge", CanShowBadge);
        v("EnableLights", EnableLights);
        v("EnableVibration", EnableVibration);
        v("VibrationPattern", VibrationPattern);
        v("LockScreenVisibility", LockScreenVisibility);
    }
};

struct NotificationRecord {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    // The moment it fires, seconds since the Unix epoch (UTC).
    int64_t FireTimeUnixSeconds = 0;
    // Set for a repeating notification: it fires again after every interval.
    std::optional<int64_t> RepeatIntervalSeconds;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Title", Title);
        v("Text", Text);
        v("SmallIcon", SmallIcon);
        v("LargeIcon", LargeIcon);
        v("FireTimeUnixSeconds", FireTimeUnixSeconds);
        v("RepeatIntervalSeconds", RepeatIntervalSeconds);
    }
};

struct ScheduledNotification {
    int Id = 0;
    std::string ChannelId;
    NotificationRecord Notification;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Id", Id);
        v("ChannelId", ChannelId);
        v("Notification", Notification);
    }
};

// What notifications.json holds.
struct NotificationSchedule {
    int NextId = 1;
    std::vector<NotificationChannelRecord> Channels;
    std::vector<ScheduledNotification> Scheduled;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("NextId", NextId);
        v("Channels", Channels);
        v("Scheduled", Scheduled);
    }
};

struct NotificationServiceSettings {
    bool Available = true; // false: a device without the service
};

class NotificationService {
public:
    using Settings = NotificationServiceSettings;
    static constexpr const char* kFileName = "notifications.json";

    static Settings& Config() { return _settings; }

    // Registering an id again replaces its record. False when the service is unavailable or the id is empty.
    static bool RegisterChannel(const NotificationChannelRecord& channel);
    // False when the service is unavailable.
    static bool CancelAll();
    // The new notification's id, or none when the service is unavailable or the channel was never
    // registered (logged).
    static std::optional<int> Send(const NotificationRecord& notification, const std::string& channelId);

    static const std::vector<NotificationChannelRecord>& Channels();
    static const std::vector<ScheduledNotification>& Scheduled();
    // The titles fired in this run, oldest first (tests read them).
    static const std::vector<std::string>& Fired();

    // Fires what is due at now; the service also calls it itself once a second.
    static void FireDue(engine::SystemTimePoint now);

    static std::filesystem::path FilePath();
    // Forgets the run's state: the file is read again at the next call; settings back to default.
    static void ResetRunState();

private:
    using Stored = NotificationSchedule;

    static void EnsureLoaded();
    static void Store();
    static void EnsureWatching();

    static inline Settings _settings{};
    static inline Stored _stored{};
    static inline bool _loaded = false;
    static inline std::filesystem::path _loadedFrom; // the data folder it was read from
    static inline std::vector<std::string> _fired;
    static inline unsigned _runSerial = 0;
    static inline bool _watching = false;
};

} // namespace platform
