#pragma once
// Every texture the game loads or draws by code, kept once under a key: a PNG's path, or a shape's
// name and parameters ("circle:64"). A PNG that is missing or broken logs an error naming the file
// and answers a magenta checker placeholder, cached under the same key so the error is logged once.
// Relative paths are read from the asset folder (TESSMARK_ASSETS_DIR, else "assets" beside the
// working folder; the game sets it to the folder its configuration comes from). Load at set-up, not every frame: a lookup builds a key string.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextureCache {
public:
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    static std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file, float pixelsPerUnit = 100.0f,
                                              Vector2 pivot = {0.5f, 0.5f});

    // The texture under key, made by make the first time.
    static std::shared_ptr<Texture> GetOrCreate(const std::string& key, const std::function<std::shared_ptr<Texture>()>& make);
    static std::shared_ptr<Texture> Find(std::string_view key);
    static void Add(const std::string& key, std::shared_ptr<Texture> texture);

    static size_t Count();
    // Forgets every texture (holders keep theirs alive).
    static void Clear();

    static void SetAssetFolder(std::filesystem::path folder);
    static std::filesystem::path AssetFolder();
};

} // namespace engine
