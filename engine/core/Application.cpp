/*
 * Keeps process-wide application state and passes its changes on to components through PlayerLoop.
 * The pause and focus setters drop repeated values, so components hear only real changes, and the
 * quit event goes out once until Reset. Quit itself merely raises a flag for others to poll. The
 * data folder is resolved separately, from an override or the environment.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr LogCategory kLog{"Application"};
std::filesystem::path& DataFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* dir = std::getenv("TESSMARK_DATA_DIR"); dir != nullptr && *dir != '\0') return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "tessmark";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "tessmark";
    return std::filesystem::current_path() / "tessmark-data";
}
} // namespace

bool Application::RunInBackground = false;

const std::filesystem::path& Application::DataFolder() {
    static std::filesystem::path resolved;
    // Asked often (every preference read checks it), so the disk is only touched when it changes.
    static const std::filesystem::path defaultFolder = DefaultDataFolder();
    const std::filesystem::path& wanted = DataFolderOverride().empty() ? defaultFolder : DataFolderOverride();
    if (wanted == resolved) return resolved;
    // Stored before creation, so a failed attempt is logged once and not repeated until the wanted
    // folder changes.
    resolved = wanted;
    std::error_code ec;
    if (!std::filesystem::exists(resolved, ec)) {
        std::filesystem::create_directories(resolved, ec);
        if (ec) Log::Error(kLog, "cannot create the data folder " + resolved.string() + ": " + ec.message());
    }
    return resolved;
}

void Application::SetDataFolderOverride(std::filesystem::path folder) { DataFolderOverride() = std::move(folder); }

void Application::Quit() { _quitRequested = true; }

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    // Set before the broadcast, so a callback that asks IsPaused gets the new value.
    _paused = paused;
    PlayerLoop::SendApplicationPause(paused);
}

void Application::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    PlayerLoop::SendApplicationFocus(focused);
}

void Application::NotifyQuitting() {
    if (_quitSent) return;
    // Set first, so a quit callback that calls back in here does not send the event again.
    _quitSent = true;
    PlayerLoop::SendApplicationQuit();
}

void Application::Reset() {
    _quitRequested = false;
    _paused = false;
    _focused = true;
    _quitSent = false;
    RunInBackground = false;
}

} // namespace engine
