/*
 * Keeps open fonts in a map by file and pixel size, with a second map leading from the SDL_ttf
 * pointer back to the same entry. Get fills both when a font first opens; FaceOf goes through the
 * second and builds the FontFace on demand. Files that fail to open go into a set that Get checks
 * before opening anything.
 */
#include "engine/ui/FontCache.h"

#include "engine/core/Log.h"
#include "engine/ui/FontFace.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr LogCategory kLog{"FontCache"};

struct OpenFont {
    TTF_Font* Font = nullptr;
    std::string File;
    int PixelSize = 0;
    std::unique_ptr<FontFace> Face;
    bool FaceFailed = false;
};

// By file, then pixel size: a lookup by the file's name copies no string.
// Closes what is still open when the program ends, so a font never outlives the cache that holds it.
struct OpenFonts : std::map<std::string, std::map<int, OpenFont>, std::less<>> {
    ~OpenFonts() {
        if (TTF_WasInit() == 0) return; // SDL_ttf already gone: it took its fonts with it
        for (auto& [file, sizes] : *this)
            for (auto& [size, open] : sizes) TTF_CloseFont(open.Font);
    }
};
OpenFonts g_fonts;
// Points into g_fonts, whose map nodes stay in place as others are added; the two must be cleared
// together.
std::unordered_map<TTF_Font*, OpenFont*> g_byFont;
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
    auto sizes = g_fonts.find(file);
    if (sizes != g_fonts.end())
        if (auto found = sizes->second.find(pixelSize); found != sizes->second.end()) return found->second.Font;
    // Failure counts per file: after one failed open no new size is tried, though sizes already
    // open are still answered above. A failed start is not remembered, so the next call tries
    // again.
    if (g_failed.count(file) != 0 || !Start()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error(kLog, fmt::format("cannot open font '{}': {}", file, TTF_GetError()));
        g_failed.insert(file);
        return nullptr;
    }
    OpenFont& open = g_fonts[file][pixelSize];
    open.Font = font;
    open.File = file;
    open.PixelSize = pixelSize;
    g_byFont[font] = &open;
    return font;
}

FontFace* FontCache::FaceOf(TTF_Font* font) {
    auto found = g_byFont.find(font);
    if (found == g_byFont.end()) return nullptr;
    OpenFont& open = *found->second;
    // FaceFailed makes a failure stick, so the file is not opened again on each call.
    if (!open.Face && !open.FaceFailed) {
        open.Face = FontFace::Open(open.File, open.PixelSize, TTF_FontAscent(font), TTF_FontHeight(font));
        open.FaceFailed = !open.Face;
    }
    return open.Face.get();
}

bool FontCache::HasFailed(const std::string& file) { return g_failed.count(file) != 0; }

// Pointers handed out earlier, fonts and faces alike, are dead after this.
void FontCache::Clear() {
    for (auto& [file, sizes] : g_fonts)
        for (auto& [size, open] : sizes) TTF_CloseFont(open.Font);
    g_fonts.clear();
    g_byFont.clear();
    g_failed.clear();
}

} // namespace engine
