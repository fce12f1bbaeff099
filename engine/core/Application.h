#pragma once
// Application-wide state: the data folder, quitting, running in the background, and the
// pause / focus / quit events that the window layer reports and components receive.
#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
    // The user's data folder for this game; created when missing. An override (tests, several
    // profiles) replaces it: SetDataFolderOverride or the TESSMARK_DATA_DIR environment variable.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolderOverride(std::filesystem::path folder);

    static void Quit();
    static bool IsQuitRequested() { return _quitRequested; }
    static void ClearQuitRequest() { _quitRequested = false; }

    static bool RunInBackground;

    static bool IsPaused() { return _paused; }
    static bool IsFocused() { return _focused; }
    // The window layer reports changes; components get OnApplicationPause / OnApplicationFocus.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    // Sends OnApplicationQuit once.
    static void NotifyQuitting();

    static void Reset();

private:
    static inline bool _quitRequested = false;
    static inline bool _paused = false;
    static inline bool _focused = true;
    static inline bool _quitSent = false;
};

} // namespace engine
