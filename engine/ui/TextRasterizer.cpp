/*
 * Splits text into lines, measures them and paints them into one pixel buffer. Measure and Render
 * share Capped, Layout and LineAdvance, so a measured size agrees with the picture rendered from
 * the same settings, apart from Render's minimum of one pixel each way. Lines and colour runs are
 * both byte ranges into the same text, which is how ColorLine matches them; capping only cuts the
 * end, so those offsets stay valid. Render writes the coverage of the lines first and colours them
 * afterwards.
 */
#include "engine/ui/TextRasterizer.h"

#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {
// SDL_ttf needs a zero-terminated string and a view promises no terminator, so the text is copied;
// the caller's scratch buffer is reused to spare an allocation per measurement. A failed
// measurement counts as zero width.
int TextWidth(TTF_Font* font, std::string_view text, std::string& scratch) {
    if (text.empty()) return 0;
    scratch.assign(text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &width, &height) != 0) return 0;
    return width;
}

// Bytes of the UTF-8 sequence that starts with lead.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid one counts as one character, so the wrapping loop
    // still moves on.
    return 1;
}

// The text cut to kMaxTextBytes at a whole UTF-8 character.
std::string_view Capped(std::string_view text) {
    if (text.size() <= TextRasterizer::kMaxTextBytes) return text;
    // text[cut] is the first byte left out, and while it is a continuation byte the cut would
    // split a character. A three-byte character starting at byte 4095 has a continuation at 4096,
    // so the cut steps back to 4095 and the character is dropped whole.
    size_t cut = TextRasterizer::kMaxTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}
} // namespace

int TextRasterizer::LineAdvance(TTF_Font* font, const TextLayoutSettings& settings) {
    // A line skip of 38 at spacing 1.25 gives 47.5, rounded to 48. The minimum of one keeps
    // successive lines from sharing a top even at zero or negative spacing.
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * std::max(0.0f, settings.LineSpacing))));
}

void TextRasterizer::Layout(TTF_Font* font, std::string_view text, const TextLayoutSettings& settings,
                            std::vector<Line>& lines) {
    lines.clear();
    std::string scratch;
    size_t paragraphStart = 0;
    // The comparison includes text.size(), so empty text yields one empty line and a trailing
    // newline yields a last empty one.
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = text.find('\n', paragraphStart);
        if (paragraphEnd == std::string_view::npos) paragraphEnd = text.size();
        if (!settings.Wrap || settings.WrapWidth <= 0) {
            lines.push_back({paragraphStart, paragraphEnd, TextWidth(font, text.substr(paragraphStart, paragraphEnd - paragraphStart), scratch)});
        } else {
            // Greedy word wrap; a word wider than the line is broken between characters.
            size_t lineStart = paragraphStart;
            // The second condition lets an empty paragraph in once, so a blank line is kept.
            while (lineStart < paragraphEnd || lineStart == paragraphStart) {
                size_t lineEnd = lineStart;
                int lineWidth = 0;
                size_t cursor = lineStart;
                while (cursor < paragraphEnd) {
                    size_t wordEnd = text.find(' ', cursor);
                    if (wordEnd == std::string_view::npos || wordEnd > paragraphEnd) wordEnd = paragraphEnd;
                    // Measured from the line's start each time, not summed word by word, so the
                    // spaces and kerning between words count.
                    int width = TextWidth(font, text.substr(lineStart, wordEnd - lineStart), scratch);
                    // Take "aa bb cc" with words 20 wide, spaces 5 and a wrap width of 50: "aa"
                    // (20) and "aa bb" (45) fit, the whole (70) does not. The line becomes bytes 0
                    // to 5, the space at 5 is skipped, and the next line starts at 6.
                    if (width <= settings.WrapWidth || lineEnd == lineStart) {
                        if (width > settings.WrapWidth) {
                            // The first word alone is too wide: take as many characters as fit (at least one).
                            size_t fit = lineStart + SequenceLength(static_cast<unsigned char>(text[lineStart]));
                            while (fit < wordEnd) {
                                size_t next = fit + SequenceLength(static_cast<unsigned char>(text[fit]));
                                if (TextWidth(font, text.substr(lineStart, next - lineStart), scratch) > settings.WrapWidth) break;
                                fit = next;
                            }
                            // A broken lead byte can claim more bytes than the word holds, so the
                            // end is capped at the word's.
                            lineEnd = std::min(fit, wordEnd);
                            lineWidth = TextWidth(font, text.substr(lineStart, lineEnd - lineStart), scratch);
                            break;
                        }
                        lineEnd = wordEnd;
                        lineWidth = width;
                        cursor = wordEnd < paragraphEnd ? wordEnd + 1 : wordEnd;
                    } else {
                        break;
                    }
                }
                lines.push_back({lineStart, lineEnd, lineWidth});
                lineStart = lineEnd;
                while (lineStart < paragraphEnd && text[lineStart] == ' ') ++lineStart;
                if (lineStart >= paragraphEnd) break;
            }
        }
        paragraphStart = paragraphEnd + 1;
    }
}

Vector2Int TextRasterizer::Measure(TTF_Font* font, std::string_view text, const TextLayoutSettings& settings) {
    if (font == nullptr) return {};
    text = Capped(text);
    std::vector<Line> lines;
    Layout(font, text, settings, lines);
    int width = 0;
    for (const Line& line : lines) width = std::max(width, line.Width);
    int advance = LineAdvance(font, settings);
    // The last line takes the full font height, not the advance: three lines at advance 30 and
    // font height 38 give 98.
    int height = lines.empty() ? 0 : advance * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    return {std::min(width, kMaxTextPixels), std::min(height, kMaxTextPixels)};
}

void TextRasterizer::ColorLine(TTF_Font* font, std::string_view text, const Line& line, int offsetX, int top,
                               int bottom, int width, std::span<const TextColorRun> runs, std::vector<Color32>& pixels) {
    std::string scratch;
    for (const TextColorRun& run : runs) {
        size_t begin = std::max(run.Begin, line.Begin);
        size_t end = std::min(run.End, line.End);
        bool first = run.Begin <= line.Begin;
        bool last = run.End >= line.End;
        if (begin >= end && !(first && last)) continue;
        // A run's columns start where the pen stands after the text before it, so a glyph keeps
        // its coverage and only its colour changes; the first and last runs reach the picture's edges.
        int left = first ? 0 : offsetX + TextWidth(font, text.substr(line.Begin, begin - line.Begin), scratch);
        int right = last ? width : offsetX + TextWidth(font, text.substr(line.Begin, end - line.Begin), scratch);
        left = std::clamp(left, 0, width);
        right = std::clamp(right, left, width);
        for (int y = std::max(0, top); y < bottom; ++y) {
            Color32* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = left; x < right; ++x) {
                // Scales the coverage by the run's alpha, with 127 added for rounding: 200 at run
                // alpha 128 gives 25727 / 255, which is 100.
                uint8_t alpha = static_cast<uint8_t>((row[x].a * run.Color.a + 127) / 255);
                row[x] = {run.Color.r, run.Color.g, run.Color.b, alpha};
            }
        }
    }
}

bool TextRasterizer::Render(TTF_Font* font, std::string_view text, const TextLayoutSettings& settings, int& width,
                            int& height, std::vector<Color32>& pixels, std::span<const TextColorRun> runs) {
    if (font == nullptr) return false;
    ++_renderCount;
    if (text.size() > kMaxTextBytes) {
        Log::Error(LogCategory{"TextRasterizer"},
                   fmt::format("a text of {} bytes is cut to its first {}: '{}'", text.size(), kMaxTextBytes, Excerpt(text)));
        text = Capped(text);
    }
    std::vector<Line> lines;
    Layout(font, text, settings, lines);
    width = 1;
    for (const Line& line : lines) width = std::max(width, line.Width);
    int advance = LineAdvance(font, settings);
    height = std::max(1, lines.empty() ? 0 : advance * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font));
    width = std::min(width, kMaxTextPixels);
    height = std::min(height, kMaxTextPixels);
    // White everywhere; the glyph coverage is the alpha, so the label's colour is a vertex tint.
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{255, 255, 255, 0});

    std::string scratch;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        if (line.End <= line.Begin) continue;
        if (advance * static_cast<int64_t>(index) >= height) break; // the lines below the picture
        scratch.assign(text.substr(line.Begin, line.End - line.Begin));
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, scratch.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered == nullptr) {
            Log::Error(LogCategory{"TextRasterizer"},
                       fmt::format("SDL_ttf could not render '{}': {}", Excerpt(scratch), TTF_GetError()));
            continue;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (rgba == nullptr) continue;
        // In a picture 200 wide, a centred line of 120 starts at 40. When the width was capped, a
        // longer line can get a negative offset, and its pixels outside the picture are skipped
        // below.
        int offsetX = static_cast<int>(std::lround((width - line.Width) * std::clamp(settings.HorizontalAlign, 0.0f, 1.0f)));
        int offsetY = advance * static_cast<int>(index);
        SDL_LockSurface(rgba);
        const auto* source = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            int targetY = offsetY + y;
            if (targetY < 0 || targetY >= height) continue;
            // Rows are stepped by pitch, since SDL may pad them beyond four bytes a pixel.
            const uint8_t* row = source + static_cast<ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                int targetX = offsetX + x;
                if (targetX < 0 || targetX >= width) continue;
                // RGBA32 names the byte order in memory, so the fourth byte is alpha on either
                // endianness.
                uint8_t alpha = row[x * 4 + 3];
                Color32& target = pixels[static_cast<size_t>(targetY) * static_cast<size_t>(width) + static_cast<size_t>(targetX)];
                // Lines overlap when the advance is smaller than the font height; keeping the
                // larger coverage stops a later line's empty pixels from erasing an earlier line's
                // glyphs.
                target.a = std::max(target.a, alpha);
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    // Colouring multiplies the alpha already in the buffer, so it has to wait until the coverage
    // of every line is in.
    if (!runs.empty()) {
        // Each line owns the rows from its top to the next line's top (the last, to the bottom).
        for (size_t index = 0; index < lines.size(); ++index) {
            int top = advance * static_cast<int>(index);
            if (top >= height) break;
            int bottom = index + 1 < lines.size() ? std::min(height, top + advance) : height;
            int offsetX = static_cast<int>(std::lround((width - lines[index].Width) * std::clamp(settings.HorizontalAlign, 0.0f, 1.0f)));
            ColorLine(font, text, lines[index], offsetX, top, bottom, width, runs, pixels);
        }
    }
    return true;
}

} // namespace engine
