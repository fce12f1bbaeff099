/*
 * Checks that labels draw inside their rects in their own colour, wrap, align and size themselves,
 * are rendered again just when something that shapes the text changes, and still show text when a
 * font fails or lacks a glyph. The tests build labels under the fixture's canvas, step a frame,
 * then read device pixels or the label's texture, font size and render count. A changed setting is
 * checked after a Frame(), since the results are read from what that frame produced. The test of
 * very long text calls TextRasterizer directly, without a label.
 */
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

using Labels = UiFixture;

TEST_F(Labels, LabelPixelsLieInsideItsRectInItsColour) {
    Text* label = MakeLabel(Root(), "Label", {20, 300, 160, 40}, "Hello", 24);
    label->SetColor(Color::Green());
    Frame();
    ASSERT_FALSE(label->HasFontError());
    EXPECT_GT(LitPixels({20, 300, 160, 40}), 40);
    // The area ends ten pixels below the label's bottom edge at y 300.
    EXPECT_EQ(LitPixels({0, 0, 200, 290}), 0) << "nothing drawn below the label";
    bool green = false;
    // Glyph edges blend with the black background, so the search wants a single nearly pure green
    // pixel and stops at the first one.
    for (int x = 20; x < 180 && !green; ++x)
        for (int y = 300; y < 340 && !green; ++y) {
            Color32 c = At(x + 0.5f, y + 0.5f);
            green = c.g > 200 && c.r < 40 && c.b < 40;
        }
    EXPECT_TRUE(green) << "glyphs take the label's colour";
}

TEST_F(Labels, AMegabyteOfTextIsCutToAPictureOfBoundedSizeAndNamedShortly) {
    TTF_Font* font = FontCache::Get(FontCache::kDefaultFont, 32);
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* Name;
        std::string Text;
        TextLayoutSettings Settings;
    };
    TextLayoutSettings wrapped;
    wrapped.Wrap = true;
    wrapped.WrapWidth = 300;
    // The inputs reach the limit in different ways: 1,048,576 letters with no place to break,
    // 100,000 short lines that grow downwards, and 500,000 characters that wrap at 300 pixels.
    const Case cases[] = {
        {"one long line", std::string(1 << 20, 'W'), {}},
        {"many lines", [] {
             std::string text;
             for (int i = 0; i < 100000; ++i) text += "Lyon\n";
             return text;
         }(), {}},
        {"wrapped words", [] {
             std::string text;
             for (int i = 0; i < 100000; ++i) text += "Metz ";
             return text;
         }(), wrapped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, a message logged for the previous case would satisfy the log checks below.
        App.ClearLogs();
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
        ASSERT_TRUE(TextRasterizer::Render(font, c.Text, c.Settings, width, height, pixels));
        EXPECT_LE(width, TextRasterizer::kMaxTextPixels);
        EXPECT_LE(height, TextRasterizer::kMaxTextPixels);
        EXPECT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
        // Measure must agree with Render even for cut text, or a layout based on the measured size
        // would not match the picture.
        const Vector2Int measured = TextRasterizer::Measure(font, c.Text, c.Settings);
        EXPECT_EQ(measured.x, width);
        EXPECT_EQ(measured.y, height);
        // This is an ASSERT because the next line calls back() on the log list, which must not be
        // empty.
        ASSERT_TRUE(App.HasLog(LogLevel::Error, "is cut to its first 4096"));
        EXPECT_LT(App.Logs().back().Message.size(), 200u) << "the error quotes the start, not the text";
    }
}

TEST_F(Labels, UnchangedLabelIsNotRenderedAgainButEveryTextSettingIs) {
    Text* label = MakeLabel(Root(), "Label", {0, 0, 200, 50}, "Score 10");
    Frame();
    ASSERT_EQ(label->RenderCount(), 1u);
    // This counter belongs to the rasterizer and not to one label, so it is compared with an
    // earlier reading and not with a fixed number.
    uint64_t before = TextRasterizer::RenderCount();
    App.StepFrames(5);
    label->SetText("Score 10");
    label->SetColor(Color::Red());
    label->GetRectTransform()->SetSizeDelta({150, 50});
    Frame();
    EXPECT_EQ(label->RenderCount(), 1u) << "same text, a colour change and a width change without wrapping cost nothing";
    EXPECT_EQ(TextRasterizer::RenderCount(), before);

    // The changes pile up on one label, so their order matters: the width entry causes a render
    // because the entry before it turned wrapping on. The same kind of width change cost nothing
    // above, while wrapping was off.
    struct Change {
        const char* Name;
        void (*Apply)(Text&);
    } changes[] = {
        {"text", [](Text& t) { t.SetText("Score 11"); }},
        {"size", [](Text& t) { t.SetFontSize(30); }},
        {"alignment", [](Text& t) { t.SetAlignment(TextAnchor::MiddleCenter); }},
        {"wrapping", [](Text& t) { t.SetWrap(true); }},
        {"width while wrapping", [](Text& t) { t.GetRectTransform()->SetSizeDelta({100, 50}); }},
        {"line spacing", [](Text& t) { t.SetLineSpacing(1.5f); }},
        {"font", [](Text& t) { t.SetFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"); }},
    };
    uint64_t count = label->RenderCount();
    for (const Change& change : changes) {
        change.Apply(*label);
        Frame();
        EXPECT_EQ(label->RenderCount(), count + 1) << change.Name;
        // The new count becomes the baseline, so the second frame must add nothing and the next
        // change exactly one.
        count = label->RenderCount();
        Frame();
        EXPECT_EQ(label->RenderCount(), count) << change.Name << " renders once, not every frame";
    }
}

TEST_F(Labels, WrappingBreaksLinesAndAlignmentMovesTheText) {
    Text* label = MakeLabel(Root(), "Label", {0, 200, 200, 200}, "one two three four five six seven", 20);
    Frame();
    // The height is copied as a number now, because later frames render the label anew.
    int singleLine = label->GetTexture()->Height();
    label->SetWrap(true);
    label->GetRectTransform()->SetSizeDelta({80, 200});
    Frame();
    EXPECT_GE(label->GetTexture()->Height(), singleLine * 3) << "a narrow wrapped label runs over several lines";
    EXPECT_LE(label->GetTexture()->Width(), 80);
    int wrapped = label->GetTexture()->Height();
    label->SetLineSpacing(2.0f);
    Frame();
    // The whole height need not double: if three lines gain space just between them, they take
    // five line heights instead of three, which is still above one and a half.
    EXPECT_GT(label->GetTexture()->Height(), wrapped * 3 / 2) << "double spacing spreads the lines";

    // Spacing and wrapping go back to their defaults and the text becomes short, so what is left
    // to place the glyphs is the alignment.
    label->SetLineSpacing(1.0f);
    label->SetWrap(false);
    label->SetText("Hi");
    label->GetRectTransform()->SetSizeDelta({200, 200});
    label->SetAlignment(TextAnchor::LowerRight);
    Frame();
    EXPECT_GT(LitPixels({150, 200, 50, 30}), 0) << "lower right";
    // The label fills y 200 to 400, so this is the upper left part that default alignment would
    // have used.
    EXPECT_EQ(LitPixels({0, 300, 150, 100}), 0);
}

TEST_F(Labels, AutoSizePicksTheLargestSizeThatFits) {
    Text* label = MakeLabel(Root(), "Label", {0, 0, 120, 40}, "Upgrade now", 20);
    label->SetAutoSize(true, 8, 60);
    Frame();
    int picked = label->GetRenderedFontSize();
    // A size strictly between the limits of 8 and 60 shows that the rect decided it and not a
    // limit.
    EXPECT_GT(picked, 8);
    EXPECT_LT(picked, 60);
    EXPECT_LE(label->GetTexture()->Width(), 120);
    EXPECT_LE(label->GetTexture()->Height(), 40);
    label->GetRectTransform()->SetSizeDelta({240, 80});
    Frame();
    EXPECT_GT(label->GetRenderedFontSize(), picked) << "a bigger rect takes bigger text";
}

TEST_F(Labels, MissingOrBrokenFontLogsItsNameAndTheLabelFallsBackToDejaVu) {
    auto broken = App.DataFolder() / "broken.ttf";
    { std::FILE* file = std::fopen(broken.c_str(), "wb"); std::fputs("not a font", file); std::fclose(file); }
    // The reference has the same text, font size and rect size as the labels below, so their
    // textures can be compared pixel by pixel.
    Text* reference = MakeLabel(Root(), "Reference", {50, 300, 100, 40}, "Hello");
    Frame();
    ASSERT_FALSE(reference->UsesFallbackFont());
    struct Case {
        std::string File;
    } cases[] = {{"/nonexistent/Missing.ttf"}, {broken.string()}};
    for (const Case& c : cases) {
        Text* label = MakeLabel(Root(), "Label", {50, 50, 100, 40}, "Hello");
        label->SetFont(c.File);
        Frame();
        EXPECT_TRUE(label->HasFontError()) << c.File;
        EXPECT_TRUE(label->UsesFallbackFont()) << c.File;
        EXPECT_TRUE(App.HasLog(LogLevel::Error, c.File)) << "the error names the file";
        ASSERT_TRUE(label->GetTexture()) << "the text is drawn all the same";
        EXPECT_EQ(label->GetTexture()->Pixels(), reference->GetTexture()->Pixels()) << "in DejaVu Sans";
        EXPECT_GT(LitPixels({50, 50, 100, 40}), 40);
        int magenta = 0;
        for (int x = 50; x < 150; x += 3)
            for (int y = 50; y < 90; y += 3)
                if (Near(At(x + 0.5f, y + 0.5f), Color32{255, 0, 255, 255}, 40)) ++magenta;
        EXPECT_EQ(magenta, 0) << "no placeholder checker";
        // The next case uses the same rect, so this label must be gone before its pixels are
        // counted.
        Object::DestroyImmediate(label->GetGameObject());
    }
    size_t errors = App.CountLogs(LogLevel::Error);
    App.StepFrames(3);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), errors) << "logged once, not every frame";
}

TEST_F(Labels, RobotoLabelsDrawInRobotoAndTextWithAGlyphItLacksFallsBack) {
    struct Case {
        const char* Font;
        const char* Text;
        bool Fallback;
    } cases[] = {
        {FontCache::kRobotoRegular, "Straße 1.2k", false},
        {FontCache::kRobotoBold, "Straße 1.2k", false},
        {FontCache::kRobotoBold, "Done \u2713", true}, // a check mark: DejaVu has it, Roboto does not
    };
    // Text, size and rect match the labels in the first two cases, so a difference in pixels comes
    // from the font.
    Text* dejaVu = MakeLabel(Root(), "DejaVu", {0, 350, 200, 40}, "Straße 1.2k");
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Font) + " " + c.Text);
        Text* label = MakeLabel(Root(), "Label", {0, 0, 200, 40}, c.Text);
        label->SetFont(c.Font);
        Frame();
        // A missing glyph switches the font without setting the error flag, unlike a font file
        // that cannot be loaded.
        EXPECT_FALSE(label->HasFontError());
        EXPECT_EQ(label->UsesFallbackFont(), c.Fallback);
        ASSERT_TRUE(label->GetTexture());
        if (!c.Fallback) {
            EXPECT_NE(label->GetTexture()->Pixels(), dejaVu->GetTexture()->Pixels()) << "not DejaVu";
        }
        EXPECT_GT(LitPixels({0, 0, 200, 40}), 40);
        Object::DestroyImmediate(label->GetGameObject());
    }
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u) << "a glyph the label's font lacks is no error";
}

} // namespace
} // namespace engine::test
