#pragma once
// Paints every sprite and writes them to a folder: the atlas Sprites.png, one PNG per tile, and
// Sprites.json, the manifest the game's sprite catalogue reads (each name with its file, its
// rectangle in that file and its pixels per unit).
#include "tools/spritegen/SpriteArt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace spritegen {

class SpriteSheetWriter {
public:
    static constexpr int kAtlasWidth = 1024;
    static constexpr const char* kAtlasFile = "Sprites.png";
    static constexpr const char* kManifestFile = "Sprites.json";

    // False with a message naming the file that could not be written.
    static bool Write(const std::vector<SpriteArt>& sprites, const std::filesystem::path& folder, std::string& error);
};

} // namespace spritegen
