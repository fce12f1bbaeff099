#pragma once
// Icons drawn from fonts: colour emoji from Noto Color Emoji and flat symbols from Font Awesome 4.7.
// Each icon is rendered by SDL_ttf once, the first time it is asked for, into a shared atlas
// texture, and handed out as a sprite that a UI Image or a SpriteRenderer draws and scales; asking
// again returns the same sprite and renders nothing. Ask at load, not every frame: a lookup builds
// a key string.
//
// Every icon sits centred in a square cell and is one world unit across (scale the transform, or
// size the image's rect). Emoji keep their colours: draw them with a white tint. Symbols are white
// with the glyph's coverage as alpha: the image's or renderer's colour tints them.
//
// A font that cannot be opened logs an error naming the file (once), and a glyph the font lacks
// logs one naming the glyph; either way the icon is a grey disc, so the gap is seen on screen.
// Main thread only.
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class IconAtlas {
public:
    // From fonts-noto-color-emoji.
    static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // From fonts-font-awesome.
    static constexpr const char* kSymbolFont = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    // The emoji font holds bitmaps of this one size; SDL_ttf renders them in colour only at it.
    static constexpr int kEmojiPixelSize = 109;
    static constexpr int kSymbolPixelSize = 96;
    static constexpr int kPageSize = 1024;

    // One emoji, UTF-8 ("💰"); a variation selector in it is ignored, so "🏙️" and "🏙" are one icon.
    static std::shared_ptr<Sprite> Emoji(std::string_view emoji);
    // A Font Awesome glyph by code point (see SymbolGlyph).
    static std::shared_ptr<Sprite> Symbol(char32_t codePoint);

    // Icons rendered since the last Clear (fallback discs included).
    static uint64_t RenderCount();
    static int PageCount();

    // Where the fonts are read from (tests point them at missing files); Clear restores both.
    static void SetFonts(std::string emojiFont, std::string symbolFont);
    // Forgets every icon and page (holders keep theirs alive).
    static void Clear();
};

} // namespace engine
