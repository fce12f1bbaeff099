#pragma once
// One font file at one pixel size, laid out and drawn exactly as SDL_ttf draws a line of text
// (HarfBuzz shapes it, FreeType's hinted glyphs stand at whole pixels, coverage of overlapping
// glyphs is or-ed), but from glyphs rendered once and kept, into pixels the caller keeps. SDL_ttf
// makes a shaping buffer and surfaces on every call; here, once a font has shaped a text as long
// and drawn each of its glyphs, measuring and drawing allocate nothing. Main thread only.
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;

namespace engine {

class FontFace {
public:
    // ascent and height are the font's as SDL_ttf reports them for the same file and size.
    // nullptr when FreeType or HarfBuzz cannot open the file (logged, naming it).
    static std::unique_ptr<FontFace> Open(const std::string& file, int pixelSize, int ascent, int height);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Width of text on one line, as TTF_SizeUTF8 measures it (0 for an empty text).
    int Width(std::string_view text);
    // Draws one line with its box's top-left corner at (left, top) in pixels (width x height): each
    // pixel's alpha becomes the larger of its own and the line's coverage. False when the line has
    // no width (nothing drawn).
    bool Draw(std::string_view text, int left, int top, Color32* pixels, int width, int height);

    // Glyphs rendered by this face so far (each at most once).
    size_t GlyphCount() const { return _glyphs.size(); }

private:
    struct Glyph {
        // The box the layout reserves, from the glyph's metrics.
        int BoxLeft = 0, BoxTop = 0, BoxWidth = 0, BoxRows = 0;
        // The rendered coverage and where it stands from the pen.
        int Left = 0, Top = 0, Width = 0, Rows = 0;
        bool IsColor = false; // a colour glyph's alpha replaces, as SDL_ttf copies colour pixels
        std::vector<uint8_t> Coverage;
    };
    // Where the shaped glyphs of a line stand, and the line's box.
    struct Line {
        int Width = 0, Height = 0;
        int StartX = 0, StartY = 0; // the pen's offset inside the box
    };

    FontFace() = default;
    Line Shape(std::string_view text);
    const Glyph& GlyphAt(uint32_t index);

    FT_Face _face = nullptr;
    hb_font_t* _font = nullptr;
    hb_buffer_t* _buffer = nullptr;
    int _ascent = 0;
    int _height = 0;
    std::string _file;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::vector<uint8_t> _line; // one line's coverage, kept between draws
};

} // namespace engine
