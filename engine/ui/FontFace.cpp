/*
 * Shapes a line with HarfBuzz into one reused buffer, then measures or draws it from glyphs that
 * FreeType renders once and a map keeps. Shape computes the line's box and leaves the shaped
 * glyphs in the buffer, where Draw reads them again with the same pen arithmetic, so nothing may
 * shape in between. Positions stay in 26.6 fixed point until they are floored to whole pixels.
 * Open hands out a face only when its setup succeeded, and the destructor releases whatever was
 * made.
 */
#include "engine/ui/FontFace.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

namespace engine {
namespace {

constexpr LogCategory kLog{"FontFace"};

// Whole pixels of a 26.6 fixed-point value, rounded down (FreeType's and SDL_ttf's floor).
int Floor26(int64_t value) { return static_cast<int>((value & -64) / 64); }
// Adding 63 carries any fraction into the next pixel: 65 becomes 128 and gives 2, while 64 becomes
// 127 and gives 1.
int Ceil26(int64_t value) { return Floor26(value + 63); }

FT_Library Library() {
    // Runs once and keeps its result, even nullptr, so a failed start is logged once and not
    // retried.
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) Log::Error(kLog, "FreeType could not start");
        return opened;
    }();
    return library;
}

// The charmap SDL_ttf picks: full Unicode first, then the usual Unicode and symbol maps.
void PickCharmap(FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap charmap = face->charmaps[i];
        if (charmap->platform_id == 3 && charmap->encoding_id == 10) {
            FT_Set_Charmap(face, charmap);
            return;
        }
    }
    // When this pass finds nothing either, the face keeps the charmap it already had.
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap charmap = face->charmaps[i];
        if ((charmap->platform_id == 3 && (charmap->encoding_id == 1 || charmap->encoding_id == 0)) ||
            (charmap->platform_id == 2 && charmap->encoding_id == 1) || charmap->platform_id == 0) {
            FT_Set_Charmap(face, charmap);
            return;
        }
    }
}

// One row of a FreeType bitmap as 0-255 coverage.
void DecodeRow(const FT_Bitmap& bitmap, const unsigned char* source, uint8_t* target, bool& isColor) {
    const unsigned width = bitmap.width;
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
        // The leftmost pixel is the highest bit: x = 10 tests bit 0x20 of the second byte.
        for (unsigned x = 0; x < width; ++x) target[x] = (source[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0;
        break;
    case FT_PIXEL_MODE_GRAY2:
        for (unsigned x = 0; x < width; ++x) {
            int level = (source[x / 4] >> (6 - 2 * (x % 4))) & 0x3;
            // Levels 1, 2 and 3 become 84, 169 and 255. Level 0 is handled apart because 0 - 1
            // would wrap to 255.
            target[x] = level != 0 ? static_cast<uint8_t>(256 * level / 3 - 1) : 0;
        }
        break;
    case FT_PIXEL_MODE_GRAY4:
        for (unsigned x = 0; x < width; ++x) {
            int level = (source[x / 2] >> (4 - 4 * (x % 2))) & 0xF;
            // The same scaling for 16 levels: 1 becomes 16, 8 becomes 135 and 15 becomes 255.
            target[x] = level != 0 ? static_cast<uint8_t>(256 * level / 15 - 1) : 0;
        }
        break;
    case FT_PIXEL_MODE_BGRA:
        isColor = true;
        // Keeps the alpha byte only; the glyph's own colours are dropped.
        for (unsigned x = 0; x < width; ++x) target[x] = source[x * 4 + 3];
        break;
    default:
        std::copy(source, source + width, target);
        break;
    }
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int pixelSize, int ascent, int height) {
    FT_Library library = Library();
    if (library == nullptr) return nullptr;
    // Owned from here on, so every early return below frees what exists through the destructor.
    std::unique_ptr<FontFace> face(new FontFace());
    face->_file = file;
    face->_ascent = ascent;
    face->_height = height;
    if (FT_New_Face(library, file.c_str(), 0, &face->_face) != 0) {
        face->_face = nullptr;
        Log::Error(kLog, fmt::format("FreeType cannot open font '{}'", file));
        return nullptr;
    }
    PickCharmap(face->_face);
    FT_Error error = 0;
    if (FT_IS_SCALABLE(face->_face)) {
        // The size is in 26.6 points, and a resolution of 0 means 72 dpi, where a point is a
        // pixel: 24 is passed as 1536.
        error = FT_Set_Char_Size(face->_face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0);
    } else if (face->_face->num_fixed_sizes > 0) {
        error = FT_Select_Size(face->_face, std::clamp(pixelSize, 0, face->_face->num_fixed_sizes - 1));
    } else {
        error = 1;
    }
    if (error != 0) {
        Log::Error(kLog, fmt::format("FreeType cannot set font '{}' to {} pixels", file, pixelSize));
        return nullptr;
    }
    face->_font = hb_ft_font_create(face->_face, nullptr);
    face->_buffer = hb_buffer_create();
    if (face->_font == nullptr || !hb_buffer_allocation_successful(face->_buffer)) {
        Log::Error(kLog, fmt::format("HarfBuzz cannot shape with font '{}'", file));
        return nullptr;
    }
    // Advances from the same hinted outlines the glyphs are drawn from, as SDL_ttf asks.
    hb_ft_font_set_load_flags(face->_font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    // HarfBuzz takes over the face's size here, so this must come after the size is set and again
    // if it ever changes.
    hb_ft_font_changed(face->_font);
    // Digits and the marks between them first: a countdown or a counter meets a new digit only
    // now and then, and rendering that glyph would be its only allocation.
    face->Shape("0123456789:.,%+-/ ");
    return face;
}

// The HarfBuzz font uses the face without owning it, so the face goes last.
FontFace::~FontFace() {
    if (_buffer != nullptr) hb_buffer_destroy(_buffer);
    if (_font != nullptr) hb_font_destroy(_font);
    if (_face != nullptr) FT_Done_Face(_face);
}

// Answers the kept glyph or renders it on first use. The reference stays valid while other glyphs
// are added, since an unordered_map does not move its elements.
const FontFace::Glyph& FontFace::GlyphAt(uint32_t index) {
    if (auto found = _glyphs.find(index); found != _glyphs.end()) return found->second;
    // Stored before loading, so a glyph that fails stays in the map as far as it was filled, and
    // is neither retried nor logged again.
    Glyph& glyph = _glyphs[index];
    // The box first, from a plain load: FreeType presets the bitmap's size and place.
    if (FT_Load_Glyph(_face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) {
        Log::Error(kLog, fmt::format("font '{}' cannot load glyph {}", _file, index));
        return glyph;
    }
    FT_GlyphSlot slot = _face->glyph;
    glyph.BoxLeft = slot->bitmap_left;
    glyph.BoxTop = slot->bitmap_top;
    glyph.BoxRows = static_cast<int>(slot->bitmap.rows);
    glyph.BoxWidth = static_cast<int>(slot->bitmap.width);
    // All zeros means the load preset no box, so it is worked out from the 26.6 metrics. A bearing
    // of 70 and a width of 500 give minX 1 and maxX 9, a box 8 pixels wide.
    if (glyph.BoxLeft == 0 && glyph.BoxTop == 0 && glyph.BoxRows == 0 && glyph.BoxWidth == 0) {
        const FT_Glyph_Metrics& metrics = slot->metrics;
        int minX = Floor26(metrics.horiBearingX);
        int maxX = Ceil26(metrics.horiBearingX + metrics.width);
        int maxY = Floor26(metrics.horiBearingY);
        int minY = maxY - Ceil26(metrics.height);
        glyph.BoxLeft = minX;
        glyph.BoxTop = maxY;
        glyph.BoxRows = maxY - minY;
        glyph.BoxWidth = maxX - minX;
    }
    // Then the coverage, colour allowed, as a blended render loads it.
    if (FT_Load_Glyph(_face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL | FT_LOAD_COLOR) != 0 ||
        FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        Log::Error(kLog, fmt::format("font '{}' cannot render glyph {}", _file, index));
        return glyph;
    }
    slot = _face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Rows = glyph.Width == 0 ? 0 : static_cast<int>(bitmap.rows);
    glyph.Coverage.assign(static_cast<size_t>(glyph.Width) * static_cast<size_t>(glyph.Rows), 0);
    for (int y = 0; y < glyph.Rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        // With a negative pitch the rows are read bottom up: of 10 rows, row 0 lies 9 strides in.
        if (bitmap.pitch < 0) row = bitmap.buffer + static_cast<ptrdiff_t>(glyph.Rows - 1 - y) * -bitmap.pitch;
        DecodeRow(bitmap, row, glyph.Coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(glyph.Width),
                  glyph.IsColor);
    }
    return glyph;
}

// Lays text out left to right on one line and returns its box. The shaped glyphs stay in _buffer
// until the next call, and every glyph met is in _glyphs afterwards.
FontFace::Line FontFace::Shape(std::string_view text) {
    // SDL_ttf hands HarfBuzz a C string: the text ends at its first NUL.
    if (size_t end = text.find('\0'); end != std::string_view::npos) text = text.substr(0, end);
    // The reset also clears direction and script, so both are set again each time.
    hb_buffer_reset(_buffer);
    hb_buffer_set_direction(_buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(_buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(_buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_shape(_font, _buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
    int64_t penX = 0, penY = 0;
    // The box starts at the font's full height, so a line of low glyphs such as dots is as tall as
    // any other; glyphs can only enlarge it.
    int minX = 0, maxX = 0, minY = 0, maxY = _height;
    for (unsigned i = 0; i < count; ++i) {
        const Glyph& glyph = GlyphAt(infos[i].codepoint);
        int64_t x = penX + positions[i].x_offset;
        // Pixel rows grow downwards while HarfBuzz offsets grow upwards, hence the minus. With an
        // ascent of 20 and a BoxTop of 15, the glyph's box starts at row 5.
        int64_t y = penY + static_cast<int64_t>(_ascent) * 64 - positions[i].y_offset;
        penX += positions[i].x_advance;
        penY += positions[i].y_advance;
        int boxX = Floor26(x) + glyph.BoxLeft;
        int boxY = Floor26(y) - glyph.BoxTop;
        minX = std::min(minX, boxX);
        maxX = std::max(maxX, boxX + glyph.BoxWidth);
        minY = std::min(minY, boxY);
        maxY = std::max(maxY, boxY + glyph.BoxRows);
    }
    // A trailing space has no ink but moves the pen, so the pen's end counts towards the width
    // too.
    maxX = std::max(maxX, Floor26(penX));
    Line line;
    line.Width = maxX - minX;
    line.Height = maxY - minY;
    // A glyph may reach left of the pen: minX -2 and maxX 30 give a width of 32 and a StartX of 2,
    // which puts that glyph at column 0.
    line.StartX = minX < 0 ? -minX : 0;
    line.StartY = minY < 0 ? -minY : 0;
    return line;
}

// Shapes anew on each call and replaces the contents of _buffer.
int FontFace::Width(std::string_view text) {
    if (text.empty()) return 0;
    return Shape(text).Width;
}

// pixels holds height rows of width pixels without padding. The corner may lie outside the
// picture: what falls beyond is clipped, and the answer is still true. Only alpha is written, so
// the caller's colours stay.
bool FontFace::Draw(std::string_view text, int left, int top, Color32* pixels, int width, int height) {
    if (text.empty()) return false;
    Line line = Shape(text);
    if (line.Width <= 0 || line.Height <= 0) return false;
    // The line on its own first, its glyphs or-ed together as SDL_ttf blends them; then onto the
    // picture, where the larger coverage wins against lines drawn before.
    _line.assign(static_cast<size_t>(line.Width) * static_cast<size_t>(line.Height), 0);
    // Still the glyphs Shape just left; it has asked GlyphAt for each of them, so none is rendered
    // in this loop.
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, &count);
    int64_t penX = 0, penY = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Glyph& glyph = GlyphAt(infos[i].codepoint);
        int64_t x = penX + positions[i].x_offset;
        int64_t y = penY + static_cast<int64_t>(_ascent) * 64 - positions[i].y_offset;
        penX += positions[i].x_advance;
        penY += positions[i].y_advance;
        // The pen moves as in Shape, but the rendered bitmap's own Left and Top place it here, not
        // the layout box. The two can differ, so rows and columns are clipped to the line.
        int glyphX = line.StartX + Floor26(x) + glyph.Left;
        int glyphY = line.StartY + Floor26(y) - glyph.Top;
        for (int row = 0; row < glyph.Rows; ++row) {
            int lineY = glyphY + row;
            if (lineY < 0 || lineY >= line.Height) continue;
            const uint8_t* source = glyph.Coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(glyph.Width);
            uint8_t* target = _line.data() + static_cast<size_t>(lineY) * static_cast<size_t>(line.Width);
            int from = std::max(0, -glyphX);
            int to = std::min(glyph.Width, line.Width - glyphX);
            for (int column = from; column < to; ++column) {
                uint8_t& pixel = target[glyphX + column];
                // Where glyphs overlap, coverage 128 and 64 gives 192, whichever comes first; a
                // colour glyph overwrites instead.
                pixel = glyph.IsColor ? source[column] : static_cast<uint8_t>(pixel | source[column]);
            }
        }
    }
    for (int row = 0; row < line.Height; ++row) {
        int y = top + row;
        if (y < 0 || y >= height) continue;
        const uint8_t* source = _line.data() + static_cast<size_t>(row) * static_cast<size_t>(line.Width);
        Color32* target = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        int from = std::max(0, -left);
        int to = std::min(line.Width, width - left);
        for (int column = from; column < to; ++column) {
            Color32& pixel = target[left + column];
            // Taking the larger value means drawing the same line twice in one place changes
            // nothing, and a transparent part of this line never erases an earlier one.
            pixel.a = std::max(pixel.a, source[column]);
        }
    }
    return true;
}

} // namespace engine
