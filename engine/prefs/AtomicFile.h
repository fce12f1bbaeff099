#pragma once
// Whole-file writes that a crash cannot tear, and setting aside a file that cannot be used
// (ReadTextFile reads them back).
// Write puts "<file>.tmp" next to the file, flushes it to disk, renames it over the file and flushes
// the folder: after a crash at any moment the file holds either the old or the new contents.
// Two writers of the same file at once are not supported (they share the temporary name).
#include "engine/core/Clock.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Creates the folder when missing. On failure the old file is as it was and error says why.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);

    // Moves the file (or copies it, when keepOriginal) to "<file>.corrupt-<UTC time>", adding "-2",
    // "-3"... rather than replacing an earlier one. Answers the new path, or empty with error set.
    static std::filesystem::path SetAside(const std::filesystem::path& file, SystemTimePoint utcNow, bool keepOriginal,
                                          std::string& error);

    static std::filesystem::path TempPath(const std::filesystem::path& file);
};

} // namespace engine
