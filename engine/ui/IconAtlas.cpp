/*
 * Renders font glyphs into shared texture pages and caches the resulting sprites by key. Emoji and
 * Symbol look in the cache first; on a miss Make produces a picture, from the font or as a grey
 * disc, and Place copies it into the next free cell and builds the sprite. Cache, pages, packing
 * cursor and font paths live together in one static Atlas without locking, which is why calls must
 * stay on one thread.
 */
#include "engine/ui/IconAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr int kPadding = 2; // clear pixels between cells, so linear filtering never bleeds a neighbour in
constexpr char32_t kVariationSelector = 0xFE0F;
constexpr Color32 kFallbackGrey{154, 154, 154, 255};

// Everything that Clear resets. The cursor describes the last entry of Pages alone; earlier pages
// are not packed into again.
struct Atlas {
    std::string EmojiFont = IconAtlas::kEmojiFont;
    std::string SymbolFont = IconAtlas::kSymbolFont;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> Icons;
    std::vector<std::shared_ptr<Texture>> Pages;
    // Shelf packing on the newest page: cells fill a row left to right, rows stack downwards.
    int CursorX = 0;
    // Top of the current shelf; the next one starts ShelfHeight below, the tallest span placed on
    // this shelf so far.
    int CursorY = 0;
    int ShelfHeight = 0;
    uint64_t Renders = 0;
};

// Built on first use, so an icon asked for during static initialisation elsewhere still finds it
// constructed.
Atlas& State() {
    static Atlas atlas;
    return atlas;
}

// Straight-alpha RGBA pixels of one icon, top row first.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;
};

// Takes ownership of the surface and frees it on both success and failure, so callers can pass a
// render result straight in, null included. False means there is nothing to draw.
bool FromSurface(SDL_Surface* rendered, Picture& picture) {
    if (rendered == nullptr) return false;
    // RGBA32 names a byte order, not a word layout, so bytes 0 to 3 are red, green, blue and alpha
    // on any endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return false;
    picture.Width = rgba->w;
    picture.Height = rgba->h;
    picture.Pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            picture.Pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) + static_cast<size_t>(x)] = {
                row[x * 4 + 0], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture.Width > 0 && picture.Height > 0;
}

// A grey disc with soft edges: what an icon whose font or glyph is missing shows.
Picture FallbackDisc(int size) {
    Picture picture{size, size, std::vector<Color32>(static_cast<size_t>(size) * static_cast<size_t>(size))};
    float radius = static_cast<float>(size) * 0.4f;
    float centre = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's middle, hence the added half.
            float distance = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            // The edge fades over one pixel: at size 100 the radius is 40, so coverage is 1 up to
            // distance 39.5, one half at 40 and 0 from 40.5.
            float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            Color32 c = kFallbackGrey;
            c.a = static_cast<uint8_t>(std::lround(coverage * 255.0f));
            picture.Pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = c;
        }
    return picture;
}

// Copies the picture, centred, into a fresh square cell of the atlas and returns its sprite.
std::shared_ptr<Sprite> Place(const Picture& picture) {
    Atlas& atlas = State();
    // The longer side sets the cell, capped at 1024 - 4 = 1020 so that it fits on an empty page
    // with its padding.
    int cell = std::min(std::max(picture.Width, picture.Height), IconAtlas::kPageSize - 2 * kPadding);
    // Padding is counted once per cell, on its left and top; the neighbour's own padding separates
    // the other sides.
    int span = cell + kPadding;
    // The shelf is closed before the page test below, so that test sees the row the cell would
    // really go on.
    if (atlas.CursorX + span > IconAtlas::kPageSize) {
        atlas.CursorX = 0;
        atlas.CursorY += atlas.ShelfHeight;
        atlas.ShelfHeight = 0;
    }
    // A full page stays in Pages, and sprites already placed on it keep pointing there.
    if (atlas.Pages.empty() || atlas.CursorY + span > IconAtlas::kPageSize) {
        atlas.Pages.push_back(Texture::Create(fmt::format("icons:{}", atlas.Pages.size()), IconAtlas::kPageSize,
                                              IconAtlas::kPageSize));
        atlas.CursorX = atlas.CursorY = atlas.ShelfHeight = 0;
    }
    const std::shared_ptr<Texture>& page = atlas.Pages.back();
    int cellX = atlas.CursorX + kPadding;
    int cellY = atlas.CursorY + kPadding;
    atlas.CursorX += span;
    atlas.ShelfHeight = std::max(atlas.ShelfHeight, span);

    // The page is re-uploaded whole once per new icon: icons are made at load, a few dozen at most.
    std::vector<Color32> pixels = page->Pixels();
    // A 60 x 100 picture in a cell of 100 starts 20 pixels in. One wider than the cell gets a
    // negative offset, and the bounds tests below crop both sides rather than write over
    // neighbours.
    int offsetX = cellX + (cell - picture.Width) / 2;
    int offsetY = cellY + (cell - picture.Height) / 2;
    for (int y = 0; y < picture.Height; ++y) {
        int targetY = offsetY + y;
        if (targetY < cellY || targetY >= cellY + cell) continue;
        for (int x = 0; x < picture.Width; ++x) {
            int targetX = offsetX + x;
            if (targetX < cellX || targetX >= cellX + cell) continue;
            pixels[static_cast<size_t>(targetY) * IconAtlas::kPageSize + static_cast<size_t>(targetX)] =
                picture.Pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.Width) + static_cast<size_t>(x)];
        }
    }
    page->SetPixels(IconAtlas::kPageSize, IconAtlas::kPageSize, std::move(pixels));
    ++atlas.Renders;
    Rect rect{static_cast<float>(cellX), static_cast<float>(cellY), static_cast<float>(cell), static_cast<float>(cell)};
    // The sprite covers the cell without its padding, its pivot is the centre, and passing cell as
    // the pixel scale makes it one unit across whatever its size.
    return std::make_shared<Sprite>(page, rect, Vector2{0.5f, 0.5f}, static_cast<float>(cell));
}

std::string Describe(std::u32string_view points) {
    std::string text;
    // Gives text such as "U+1F3D9 U+200D", so glyphs that do not print can still be told apart in
    // the log.
    for (char32_t point : points) text += fmt::format("{}U+{:04X}", text.empty() ? "" : " ", static_cast<uint32_t>(point));
    return text;
}

// Renders the glyphs through SDL_ttf, or the fallback disc (after one error) when the font or a
// glyph is missing.
std::shared_ptr<Sprite> Make(const std::string& fontFile, int pixelSize, std::u32string_view points,
                             const std::string& utf8) {
    // A null font logs nothing here; control falls through to the disc.
    TTF_Font* font = FontCache::Get(fontFile, pixelSize);
    Picture picture;
    if (font != nullptr && !points.empty()) {
        bool provided = true;
        // One missing code point rejects the whole sequence, so a joined emoji is not shown half
        // drawn.
        for (char32_t point : points)
            if (TTF_GlyphIsProvided32(font, point) == 0) provided = false;
        if (!provided) {
            Log::Error(fmt::format("IconAtlas: '{}' ({}) is not in the font '{}'", utf8, Describe(points), fontFile));
        } else if (!FromSurface(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}), picture)) {
            Log::Error(fmt::format("IconAtlas: SDL_ttf could not render '{}' from '{}': {}", utf8, fontFile, TTF_GetError()));
        }
    } else if (font != nullptr) {
        Log::Error(fmt::format("IconAtlas: an empty icon was asked of '{}'", fontFile));
    }
    // Catches each failure above at once, since Pixels is filled only by a successful conversion.
    // The disc is placed and cached like a real icon, which keeps an error from repeating on later
    // requests.
    if (picture.Pixels.empty()) picture = FallbackDisc(pixelSize);
    return Place(picture);
}

// Packs six bits into each trailing byte, and the lead byte shows the length: U+00E9 becomes C3
// A9, U+F015 becomes EF 80 95 and U+1F4B0 becomes F0 9F 92 B0.
std::string ToUtf8(char32_t point) {
    std::string text;
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
    return text;
}

} // namespace

std::shared_ptr<Sprite> IconAtlas::Emoji(std::string_view emoji) {
    std::u32string points;
    std::string text;
    // Next moves the index past the character it reads, so the loop has no step of its own. The
    // text is rebuilt from the kept points, giving both spellings of an emoji the same key and the
    // same rendered string.
    for (size_t at = 0; at < emoji.size();) {
        char32_t point = Utf8::Next(emoji, at);
        if (point == kVariationSelector) continue;
        points += point;
        text += ToUtf8(point);
    }
    Atlas& atlas = State();
    // The prefix keeps emoji keys apart from symbol keys in the one map.
    std::string key = "emoji:" + text;
    if (auto found = atlas.Icons.find(key); found != atlas.Icons.end()) return found->second;
    auto sprite = Make(atlas.EmojiFont, kEmojiPixelSize, points, text);
    atlas.Icons.emplace(std::move(key), sprite);
    return sprite;
}

std::shared_ptr<Sprite> IconAtlas::Symbol(char32_t codePoint) {
    Atlas& atlas = State();
    std::string key = fmt::format("symbol:{:X}", static_cast<uint32_t>(codePoint));
    if (auto found = atlas.Icons.find(key); found != atlas.Icons.end()) return found->second;
    std::u32string points(1, codePoint);
    auto sprite = Make(atlas.SymbolFont, kSymbolPixelSize, points, ToUtf8(codePoint));
    atlas.Icons.emplace(std::move(key), sprite);
    return sprite;
}

uint64_t IconAtlas::RenderCount() { return State().Renders; }

int IconAtlas::PageCount() { return static_cast<int>(State().Pages.size()); }

void IconAtlas::SetFonts(std::string emojiFont, std::string symbolFont) {
    Atlas& atlas = State();
    atlas.EmojiFont = std::move(emojiFont);
    atlas.SymbolFont = std::move(symbolFont);
    // Cached sprites came from the old fonts, so they are dropped. Pages, cursor and render count
    // stay, and new icons continue in the free space.
    atlas.Icons.clear();
}

void IconAtlas::Clear() { State() = Atlas{}; }

} // namespace engine
