/*
 * Plays a notification service on top of a JSON file that is read on demand and written after each
 * change. The public calls first check that the service is available where they would act, then
 * make sure the schedule of the current data folder is in memory. Registering a channel or sending
 * a notification also starts a background loop that calls FireDue about once a second. All state
 * is static, and ResetRunState ends the loop by changing the run serial it compares against.
 */
#include "platform/notifications/NotificationService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/JsonSerializer.h"
#include "engine/prefs/ReadTextFile.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"NotificationService"};
// The OS checks its alarms continuously; once a second is as close as a player can tell.
constexpr double kCheckSeconds = 1.0;

int64_t UnixSeconds(engine::SystemTimePoint t) {
    // Drops the fraction: 12.9 seconds after the epoch gives 12, so a notification never fires
    // ahead of its second.
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

} // namespace

std::filesystem::path NotificationService::FilePath() { return engine::Application::DataFolder() / kFileName; }

void NotificationService::EnsureLoaded() {
    // Compared by folder, without building a path: the due check runs every second.
    if (_loaded && _loadedFrom == engine::Application::DataFolder()) return;
    // Set before reading, so a missing or unreadable file is not tried again, and its error not
    // logged again, at every check.
    _loaded = true;
    _loadedFrom = engine::Application::DataFolder();
    const std::filesystem::path file = FilePath();
    // Emptied first, so nothing from another data folder survives the early returns below.
    _stored = Stored{};
    std::string text;
    std::string error;
    const engine::TextFileStatus status = engine::ReadTextFile(file, text, error);
    if (status == engine::TextFileStatus::Missing) return;
    if (status == engine::TextFileStatus::Failed) {
        engine::Log::Error(kLog, error + "; starting with no scheduled notifications");
        return;
    }
    Stored read;
    const engine::JsonResult result = engine::JsonSerializer::FromJson(text, read);
    if (result.Unreadable) {
        engine::Log::Error(kLog, file.string() + " is not a notification schedule; starting with none");
        return;
    }
    // A partly readable schedule is logged but still used, with whatever fields were read.
    if (!result.Success) engine::Log::Error(kLog, file.string() + ": " + result.Error);
    _stored = std::move(read);
    // Ids start at 1, whatever smaller number the file holds.
    _stored.NextId = std::max(_stored.NextId, 1);
}

void NotificationService::Store() {
    // Written whole and renamed into place, without syncing to disk: the stand-in plays the OS's
    // own store, whose writes are no part of the game's (start-up counts the game's syncs).
    const std::filesystem::path file = FilePath();
    // Lies next to the real file, so the rename stays within one file system.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so the buffered text has left
        // it by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << engine::JsonSerializer::ToJson(_stored);
        if (!out) {
            engine::Log::Error(kLog, "the schedule could not be written to " + temporary.string());
            return;
        }
    }
    std::error_code error;
    // Replaces the old schedule in one step; the error_code form reports a failure instead of
    // throwing.
    std::filesystem::rename(temporary, file, error);
    if (error) engine::Log::Error(kLog, "the schedule could not be moved to " + file.string() + ": " + error.message());
}

bool NotificationService::RegisterChannel(const NotificationChannelRecord& channel) {
    if (!_settings.Available) return false;
    if (channel.Id.empty()) {
        engine::Log::Error(kLog, "a channel needs an id; \"" + channel.Name + "\" was not registered");
        return false;
    }
    EnsureLoaded();
    auto it = std::find_if(_stored.Channels.begin(), _stored.Channels.end(),
                           [&](const NotificationChannelRecord& c) { return c.Id == channel.Id; });
    // Replacing in place keeps ids unique, and notifications already scheduled refer to the
    // channel by id, so they are unaffected.
    if (it != _stored.Channels.end())
        *it = channel;
    else
        _stored.Channels.push_back(channel);
    Store();
    EnsureWatching();
    return true;
}

bool NotificationService::CancelAll() {
    if (!_settings.Available) return false;
    EnsureLoaded();
    // Channels and NextId stay, so Send works right afterwards and cancelled ids are not handed
    // out again.
    _stored.Scheduled.clear();
    Store();
    return true;
}

std::optional<int> NotificationService::Send(const NotificationRecord& notification, const std::string& channelId) {
    if (!_settings.Available) return std::nullopt;
    EnsureLoaded();
    const bool known = std::any_of(_stored.Channels.begin(), _stored.Channels.end(),
                                   [&](const NotificationChannelRecord& c) { return c.Id == channelId; });
    if (!known) {
        engine::Log::Error(kLog, "no channel \"" + channelId + "\" is registered; \"" + notification.Title + "\" was not scheduled");
        return std::nullopt;
    }
    ScheduledNotification scheduled;
    // With NextId at 5 the notification gets 5 and 6 is stored, so numbering goes on in the next
    // run.
    scheduled.Id = _stored.NextId++;
    scheduled.ChannelId = channelId;
    scheduled.Notification = notification;
    _stored.Scheduled.push_back(std::move(scheduled));
    Store();
    EnsureWatching();
    return _stored.Scheduled.back().Id;
}

const std::vector<NotificationChannelRecord>& NotificationService::Channels() {
    EnsureLoaded();
    return _stored.Channels;
}

// The reference shows the live list: later sends, firings and cancellations change it and can
// invalidate iterators into it.
const std::vector<ScheduledNotification>& NotificationService::Scheduled() {
    EnsureLoaded();
    return _stored.Scheduled;
}

const std::vector<std::string>& NotificationService::Fired() { return _fired; }

void NotificationService::FireDue(engine::SystemTimePoint now) {
    if (!_settings.Available) return;
    EnsureLoaded();
    const int64_t nowSeconds = UnixSeconds(now);
    bool changed = false;
    // The iterator advances by hand because erase already returns the next element.
    for (auto it = _stored.Scheduled.begin(); it != _stored.Scheduled.end();) {
        NotificationRecord& n = it->Notification;
        if (n.FireTimeUnixSeconds > nowSeconds) {
            ++it;
            continue;
        }
        changed = true;
        // The title is used before the erase below, since n refers into the element being removed.
        _fired.push_back(n.Title);
        engine::Log::Info(kLog, "Notification fired: " + n.Title);
        // An interval of zero or less is treated as no repeat, which also keeps the division below
        // from dividing by zero.
        if (n.RepeatIntervalSeconds && *n.RepeatIntervalSeconds > 0) {
            // Missed repeats while the device was off fire once, as the OS folds them.
            const int64_t interval = *n.RepeatIntervalSeconds;
            // Counts the intervals needed to pass now. Due at 100 every 60, with now at 250: 150 /
            // 60 + 1 = 3, so the next time is 280. Due exactly now gives 1, so the new time is
            // always later than now.
            const int64_t missed = (nowSeconds - n.FireTimeUnixSeconds) / interval + 1;
            n.FireTimeUnixSeconds += missed * interval;
            ++it;
        } else {
            it = _stored.Scheduled.erase(it);
        }
    }
    // One write covers everything that fired, and a check that finds nothing due leaves the file
    // alone.
    if (changed) Store();
}

void NotificationService::EnsureWatching() {
    if (_watching) return;
    _watching = true;
    // The serial is a parameter, not a capture: the coroutine keeps its own copy, while captures
    // would die with the temporary lambda.
    [](unsigned serial) -> engine::Task<void> {
        while (serial == _runSerial) {
            co_await engine::Tasks::Delay(kCheckSeconds, engine::DelayType::Realtime);
            // Checked again after the wait, since a reset may have come meanwhile; the old loop
            // then ends without firing beside a newer one.
            if (serial != _runSerial) co_return;
            FireDue(engine::Time::UtcNow());
        }
    }(_runSerial).Forget();
}

void NotificationService::ResetRunState() {
    // Counted up and never set back, so a loop still waiting from before the reset cannot match
    // the new run.
    ++_runSerial;
    _watching = false;
    _loaded = false;
    _loadedFrom.clear();
    _stored = Stored{};
    _fired.clear();
    _settings = Settings{};
}

} // namespace platform
