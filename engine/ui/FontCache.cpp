#include "engine/ui/FontCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

constexpr LogCategory kLog{"FontCache"};

// Closes what is still open when the program ends, so a font never outlives the cache that holds it.
struct OpenFonts : std::map<std::pair<std::string, int>, TTF_Font*> {
    ~OpenFonts() {
        if (TTF_WasInit() == 0) return; // SDL_ttf already gone: it took its fonts with it
        for (auto& [key, font] : *this) TTF_CloseFont(font);
    }
};
OpenFonts g_fonts;
std::set<std::string> g_failed;
bool g_started = false;

bool Start() {
    if (g_started) return true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(kLog, fmt::format("SDL_ttf could not start: {}", TTF_GetError()));
        return false;
    }
    g_started = true;
    return true;
}
} // namespace

TTF_Font* FontCache::Get(const std::string& file, int pixelSize) {
    if (pixelSize <= 0) pixelSize = 1;
    auto key = std::make_pair(file, pixelSize);
    if (auto found = g_fonts.find(key); found != g_fonts.end()) return found->second;
    if (g_failed.count(file) != 0 || !Start()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error(kLog, fmt::format("cannot open font '{}': {}", file, TTF_GetError()));
        g_failed.insert(file);
        return nullptr;
    }
    g_fonts.emplace(std::move(key), font);
    return font;
}

bool FontCache::HasFailed(const std::string& file) { return g_failed.count(file) != 0; }

void FontCache::Clear() {
    for (auto& [key, font] : g_fonts) TTF_CloseFont(font);
    g_fonts.clear();
    g_failed.clear();
}

} // namespace engine
