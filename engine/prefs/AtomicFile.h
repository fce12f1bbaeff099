#pragma once
// Whole-file writes that a crash cannot tear, and setting aside a file that cannot be used
// (ReadTextFile reads them back).
// Write creates a temporary file "<file>.tmp-XXXXXX" next to the file (a new name each time, created
// exclusively, so nothing left in the folder can block a save), flushes it to disk, renames it over
// the file and flushes the folder: after a crash at any moment the file holds either the old or the
// new contents. A crash can leave a temporary file behind; RemoveStaleTempFiles clears them when the
// file is next read. Two processes writing the same file at once are not supported.
#include "engine/core/Clock.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
public:
    // Creates the folder when missing. On failure the old file is as it was and error says why.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);

    // Moves the file (or copies it, when keepOriginal) to "<file>.corrupt-<UTC time>", adding "-2",
    // "-3"... rather than replacing an earlier one. Answers the new path, or empty with error set.
    static std::filesystem::path SetAside(const std::filesystem::path& file, SystemTimePoint utcNow, bool keepOriginal,
                                          std::string& error);

    // The temporary files of file's writes that are still in its folder (left by a crash), also the
    // older fixed name "<file>.tmp". Folders of those names are left alone: they cannot block a save.
    static std::vector<std::filesystem::path> TempFiles(const std::filesystem::path& file);
    // Removes them; answers how many went. Call only when no write of the file is under way.
    static size_t RemoveStaleTempFiles(const std::filesystem::path& file);

    // fsync calls made by Write and SetAside in this process (the start-up benchmark reports them).
    static uint64_t SyncCount();
};

} // namespace engine
