/*
 * Resolves image files and caller-chosen keys to shared textures held in one process-wide map.
 * Load turns a path into a key, looks it up and decodes the file only on a miss; GetOrCreate does
 * the same with a factory function in place of the file. Both end by storing what they return,
 * placeholder included, so a failure is not retried until the entry is cleared or replaced. The
 * asset folder is kept apart from the map, so Clear leaves it set.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace engine {
namespace {

constexpr LogCategory kLog{"TextureCache"};
// A function-local static is built on first use, so static initialisers elsewhere can call the
// cache. The transparent std::less<> lets Find search by string_view without building a string.
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Entries() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> entries;
    return entries;
}

std::filesystem::path& AssetFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// Reads a PNG into straight-alpha RGBA; answers nullptr and a reason when it cannot.
std::shared_ptr<Texture> ReadImage(const std::filesystem::path& path, std::string& reason) {
    // With the error_code overload a failed query counts as no file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        reason = "file not found";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        reason = fmt::format("not a readable image ({})", IMG_GetError());
        return nullptr;
    }
    // Palette, grey and 24-bit images all become four bytes per pixel in R, G, B, A order, which
    // the raw copy into Color32 relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        reason = fmt::format("cannot convert its pixels ({})", SDL_GetError());
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Rows are copied one by one because pitch may include padding: a row 3 pixels wide holds 12
    // bytes, but with a pitch of 16 a single block copy would shift every later row.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w,
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * sizeof(Color32));
    SDL_UnlockSurface(rgba);
    auto texture = Texture::Create(path.string(), rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}
} // namespace

std::shared_ptr<Texture> TextureCache::Load(const std::filesystem::path& file) {
    std::filesystem::path path = file.is_absolute() ? file : AssetFolder() / file;
    // Normalising makes "a/../b.png" and "b.png" share an entry. It works on the text alone, so
    // symbolic links to one file stay separate entries.
    std::string key = path.lexically_normal().string();
    if (auto found = Find(key)) return found;
    std::string reason;
    std::shared_ptr<Texture> texture = ReadImage(path, reason);
    if (!texture) {
        Log::Error(kLog, fmt::format("cannot load '{}': {}; showing a placeholder", path.string(), reason));
        texture = Texture::CreatePlaceholder(key);
    }
    Add(key, texture);
    return texture;
}

std::shared_ptr<Sprite> TextureCache::LoadSprite(const std::filesystem::path& file, float pixelsPerUnit, Vector2 pivot) {
    return Sprite::Create(Load(file), pixelsPerUnit, pivot);
}

std::shared_ptr<Texture> TextureCache::GetOrCreate(const std::string& key,
                                                   const std::function<std::shared_ptr<Texture>()>& make) {
    if (auto found = Find(key)) return found;
    std::shared_ptr<Texture> texture = make ? make() : nullptr;
    if (!texture) {
        Log::Error(kLog, fmt::format("nothing was made for '{}'; showing a placeholder", key));
        texture = Texture::CreatePlaceholder(key);
    }
    Add(key, texture);
    return texture;
}

// Answers null on a miss; a null texture stored through Add reads as a miss too.
std::shared_ptr<Texture> TextureCache::Find(std::string_view key) {
    auto& entries = Entries();
    auto it = entries.find(key);
    return it != entries.end() ? it->second : nullptr;
}

void TextureCache::Add(const std::string& key, std::shared_ptr<Texture> texture) { Entries()[key] = std::move(texture); }

size_t TextureCache::Count() { return Entries().size(); }

void TextureCache::Clear() { Entries().clear(); }

void TextureCache::SetAssetFolder(std::filesystem::path folder) { AssetFolderOverride() = std::move(folder); }

std::filesystem::path TextureCache::AssetFolder() {
    // Evaluated on every call, so a new folder affects later relative loads only. Setting an empty
    // path brings back the environment variable, then "assets".
    if (!AssetFolderOverride().empty()) return AssetFolderOverride();
    if (const char* env = std::getenv("TESSMARK_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
    return "assets";
}

} // namespace engine
