// FontFace lays out and draws a line exactly as SDL_ttf does, pixel for pixel, so labels look the
// same as when SDL_ttf drew them; and once its glyphs are drawn, a new text allocates nothing.
#include "engine/ui/FontCache.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/support/TestApp.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// Google Test builds a new fixture for each test, so App is constructed before the test body runs
// and destroyed after it, though neither test calls it by name.
class FontFaces : public ::testing::Test {
protected:
    TestApp App;
};

TEST_F(FontFaces, ALineIsMeasuredAndDrawnExactlyAsSdlTtfDrawsIt) {
    const char* fonts[] = {FontCache::kDefaultFont, FontCache::kRobotoRegular, FontCache::kRobotoBold};
    const int sizes[] = {9, 14, 20, 27, 38, 64};
    // The strings cover kerning pairs, accented and multi-byte letters, descenders, outer spaces,
    // text with no ink, and bytes that are not valid UTF-8: 0xFF and 0xFE can't start a character,
    // and the final 0xC3 lacks its second byte. FontFace has to treat even those as SDL_ttf does.
    const char* texts[] = {
        "Hello", "23:59:59", "00:00:01", "AVAVA Wo Ty To LT fi fl ffi", "Remove all ads forever", "$1,234,567.89 +25%",
        "Ünïcödé çà € ß Ø", "jgpqy ÅÉÎ", " lead and trail ", "   ", "\xff\xfe broken \xc3", "x", "W", "1h 05m",
    };
    for (const char* file : fonts)
        for (int size : sizes) {
            TTF_Font* font = FontCache::Get(file, size);
            ASSERT_NE(font, nullptr) << file;
            FontFace* face = FontCache::FaceOf(font);
            ASSERT_NE(face, nullptr) << file;
            for (const char* text : texts) {
                SCOPED_TRACE(testing::Message() << file << " at " << size << ": '" << text << "'");
                int sdlWidth = 0, sdlHeight = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, text, &sdlWidth, &sdlHeight), 0);
                EXPECT_EQ(face->Width(text), sdlWidth);

                SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
                ASSERT_NE(rendered, nullptr);
                // RGBA32 names a byte order and not a packed integer, so alpha is byte 3 of a
                // pixel on any machine. The comparison below reads it there.
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(rendered);
                ASSERT_NE(rgba, nullptr);
                // The buffer is packed, with no padding between rows, and starts with alpha 0, so
                // a pixel that Draw leaves alone compares as uncovered.
                std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h), Color32{255, 255, 255, 0});
                ASSERT_TRUE(face->Draw(text, 0, 0, pixels.data(), rgba->w, rgba->h));
                // Mismatches are counted and checked once, so a bad glyph gives one failure with a
                // number instead of one per pixel.
                int different = 0;
                for (int y = 0; y < rgba->h; ++y) {
                    // SDL may pad a surface's rows, so the row start comes from pitch in bytes,
                    // while the packed buffer is indexed by width.
                    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
                    for (int x = 0; x < rgba->w; ++x)
                        if (row[x * 4 + 3] != pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) + static_cast<size_t>(x)].a)
                            ++different;
                }
                SDL_FreeSurface(rgba);
                EXPECT_EQ(different, 0);
            }
        }
}

TEST_F(FontFaces, AnEmptyTextHasNoWidthAndDrawsNothing) {
    FontFace* face = FontCache::FaceOf(FontCache::Get(FontCache::kRobotoRegular, 20));
    ASSERT_NE(face, nullptr);
    std::vector<Color32> pixels(16, Color32{255, 255, 255, 0});
    EXPECT_EQ(face->Width(""), 0);
    // For an empty text Draw returns false, and the 4x4 buffer must keep its zero alpha.
    EXPECT_FALSE(face->Draw("", 0, 0, pixels.data(), 4, 4));
    for (const Color32& pixel : pixels) EXPECT_EQ(pixel.a, 0);
    EXPECT_EQ(FontCache::FaceOf(nullptr), nullptr);
}

} // namespace
} // namespace engine::test
