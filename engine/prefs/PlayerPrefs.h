#pragma once
// Player preferences: ints, floats and strings by key, kept in memory and saved to one file,
// PlayerPrefs::kFileName in Application::DataFolder().
// The file is read at first use. When the data folder changes (a profile switch, each test's own
// folder) the next call drops what is in memory, unsaved changes included, and reads the new folder.
// Nothing reaches the disk until Save(); the game calls it (there is no save on quit). Most callers
// ask for SaveAtEndOfFrame instead: however many keys change in a frame, the file is written once,
// when the frame ends, and not at all while saves are held (start-up holds them and writes once at
// its end). Save never leaves a half-written file: it writes a temporary file, flushes it and
// renames it over.
// A file whose contents cannot be read (not JSON, nested too deep, the wrong shape) is set aside as
// "<file>.corrupt-<UTC time>" and the game starts fresh; a single unreadable value is skipped and a
// copy of the file is set aside the same way. A file that cannot be opened at all (permission, a
// FIFO or folder in its place) is left where it is: the game starts from defaults and that run's
// Save refuses to write over it.
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // A key stored with another type answers the default, as engines do.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Setting replaces the key whatever type it had. A NaN or infinite float is refused with an error.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Forgets every key in memory; the file changes at the next Save.
    static void DeleteAll();

    // Writes every key to the file. False (and an error naming the file) when it could not;
    // the previous file is then left as it was.
    static bool Save();

    // Asks for a Save when the current frame ends (the player loop's end of frame); any number of
    // asks in one frame write the file once. A held save waits for SavePending or the first frame
    // end after the hold is lifted.
    static void SaveAtEndOfFrame();
    // Saves now if a save was asked for and has not happened (the game pauses or quits, or a hold
    // ends); true when nothing was pending or the save succeeded.
    static bool SavePending();
    // While held, frame ends do not write; asks are remembered. A new data folder or Reload lifts it.
    static void HoldSaves(bool hold);
    static bool IsSavePending();

    // Forgets what is in memory, unsaved changes included, so the next call reads the file again.
    // Tests call it to play a restart of the game.
    static void Reload();

    // Where the file lives for the current data folder.
    static std::filesystem::path FilePath();
};

} // namespace engine
