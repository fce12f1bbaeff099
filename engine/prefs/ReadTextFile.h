#pragma once
// The one way a whole text file is read: preferences, configuration, string tables, continents.
// Only a regular file is read. A FIFO, a device or a folder in its place is an error naming the
// path, never a read that waits for a writer; so is a file larger than kMaxTextFileBytes, which
// nothing the game ships or writes comes near and which would otherwise be read into memory whole.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class TextFileStatus {
    Ok,
    // Nothing at the path: not an error, error stays empty.
    Missing,
    // There but not readable (not a regular file, permission, too large, an I/O error): error names
    // the path and says why. The file was not touched.
    Failed,
};

// 64 MiB.
inline constexpr size_t kMaxTextFileBytes = size_t{64} << 20;

TextFileStatus ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error);

} // namespace engine
