#pragma once
// The list of shipped continents and the settings each is generated from (tools/continentgen/continents.json).
// It is the one place the seeds are kept: regenerating from it must give the committed files byte for byte.
#include "tools/continentgen/ContinentGenerator.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ContinentManifest {
public:
    struct Entry {
        std::string File;                     // name inside assets/continents/
        ContinentGenerator::Settings Settings;
    };

    std::vector<Entry> Entries;

    // Empty, with "<file>: <entry>: <problem>" in error, when the manifest cannot be used.
    static std::optional<ContinentManifest> Load(const std::filesystem::path& path, std::string* error = nullptr);
};

} // namespace game
