#pragma once
// Lays text out in lines (explicit newlines, optional word wrapping at a width, line spacing,
// per-line horizontal alignment) and renders it with SDL_ttf into white pixels whose alpha is the
// glyph coverage, so a label tints it by vertex colour; or, given colour runs, into their colours. Measuring never renders. RenderCount counts
// renders, so tests and benchmarks can show that unchanged labels cost nothing.
// A text longer than kMaxTextBytes is laid out and rendered cut to that length (Render logs it), and
// a rendered picture is at most kMaxTextPixels each way: a megabyte of text from a broken file
// would otherwise take seconds and gigabytes.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextLayoutSettings {
    int PixelSize = 32;
    bool Wrap = false;
    int WrapWidth = 0;        // pixels; used when Wrap
    float LineSpacing = 1.0f; // multiple of the font's line height
    float HorizontalAlign = 0.0f; // 0 left, 0.5 centre, 1 right, inside the widest line
};

class TextRasterizer {
public:
    // Size in pixels of the laid-out text.
    static Vector2Int Measure(TTF_Font* font, std::string_view text, const TextLayoutSettings& settings);
    // Renders into pixels (width x height, top row first). False when SDL_ttf fails. With colour runs
    // (from RichText::Parse) each run's glyphs take its colour, and its alpha scales their coverage.
    static bool Render(TTF_Font* font, std::string_view text, const TextLayoutSettings& settings, int& width,
                       int& height, std::vector<Color32>& pixels, std::span<const TextColorRun> runs = {});

    static uint64_t RenderCount() { return _renderCount; }

    // 4 KiB: far more than any label the game shows (a city name is at most a few dozen bytes).
    static constexpr size_t kMaxTextBytes = 4096;
    // 4096 pixels: more than a phone screen's height in either direction.
    static constexpr int kMaxTextPixels = 4096;

private:
    struct Line {
        size_t Begin;
        size_t End;
        int Width;
    };
    static void Layout(TTF_Font* font, std::string_view text, const TextLayoutSettings& settings, std::vector<Line>& lines);
    static int LineAdvance(TTF_Font* font, const TextLayoutSettings& settings);
    // Colours the rows [top, bottom) of one line by the runs it holds.
    static void ColorLine(TTF_Font* font, std::string_view text, const Line& line, int offsetX, int top, int bottom,
                          int width, std::span<const TextColorRun> runs, std::vector<Color32>& pixels);

    static inline uint64_t _renderCount = 0;
};

} // namespace engine
