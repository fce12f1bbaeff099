/*
 * Picks the biggest .json in assets/continents by bytes on disk, not by map content; an empty path
 * comes back when no such file holds a byte.
 */
#pragma once
// The largest shipped continent file, the one the continent benchmarks measure.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace bench {

inline std::filesystem::path LargestContinentFile() {
    const char* dir = std::getenv("TESSMARK_SOURCE_DIR");
    // This header sits one folder below the root, hence two parent_path calls.
    const std::filesystem::path root = dir ? std::filesystem::path(dir) : std::filesystem::path(__FILE__).parent_path().parent_path();
    std::filesystem::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "assets" / "continents"))
        if (entry.path().extension() == ".json" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    return largest;
}

} // namespace bench
