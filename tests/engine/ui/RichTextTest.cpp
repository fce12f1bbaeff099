/*
 * Tests colour tags in two stages. The parser turns marked-up text into the text to draw plus a
 * list of coloured byte ranges, and labels then draw that text through the UI. The parser tests
 * compare ranges exactly, while the label tests read pixels from the screen or from the label's
 * texture after a frame. Tags that can't be understood or paired must come out as ordinary text,
 * so no input counts as an error.
 */
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/engine/ui/UiFixture.h"

#include <vector>

namespace engine::test {
namespace {

// Differs from the colours used in the tags, so a run in the base colour can't be mistaken for a
// tagged one.
constexpr Color32 kBase{10, 20, 30, 255};
constexpr Color32 kGold{0xFF, 0xC8, 0x3D, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// The expected result of one parse. Runs give byte offsets into Drawn, not into Text, and End is
// one past the last byte.
struct ParseCase {
    const char* Name;
    std::string_view Text;
    std::string_view Drawn;
    std::vector<TextColorRun> Runs;
};

void ExpectParses(const ParseCase& c) {
    SCOPED_TRACE(c.Name);
    std::string drawn;
    std::vector<TextColorRun> runs;
    RichText::Parse(c.Text, kBase, drawn, runs);
    EXPECT_EQ(drawn, c.Drawn);
    // The sizes must match before the loop, which indexes both lists. The assertion leaves this
    // helper and not the calling test, so the remaining cases still run.
    ASSERT_EQ(runs.size(), c.Runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].Begin, c.Runs[i].Begin) << "run " << i;
        EXPECT_EQ(runs[i].End, c.Runs[i].End) << "run " << i;
        EXPECT_EQ(runs[i].Color, c.Runs[i].Color) << "run " << i;
    }
}

TEST(RichTextTags, ColourTagsAreStrippedAndColourTheTextTheyEnclose) {
    // In the first case "Remove " takes bytes 0 to 7, "all ads" runs to 14 and " forever" to 22,
    // none of it counting the tags. The newline in a later case counts as one byte. Neighbouring
    // pieces of one colour are a single run, as with the empty pair between x and y, and an empty
    // text has no runs at all.
    const ParseCase cases[] = {
        {"hex", "Remove <color=#FFC83D>all ads</color> forever", "Remove all ads forever",
         {{0, 7, kBase}, {7, 14, kGold}, {14, 22, kBase}}},
        {"hex with alpha, lower case", "<color=#ff000080>half</color>", "half", {{0, 4, {255, 0, 0, 128}}}},
        {"names, any case", "<color=red>a</color><COLOR=Blue>b</Color>", "ab", {{0, 1, kRed}, {1, 2, kBlue}}},
        {"yellow, orange, green, white, black",
         "<color=yellow>y</color><color=orange>o</color><color=green>g</color><color=white>w</color><color=black>k</color>",
         "yogwk",
         {{0, 1, {255, 255, 0, 255}}, {1, 2, {255, 165, 0, 255}}, {2, 3, {0, 128, 0, 255}}, {3, 4, {255, 255, 255, 255}},
          {4, 5, {0, 0, 0, 255}}}},
        {"nested: the innermost wins", "<color=red>a<color=blue>b</color>c</color>", "abc",
         {{0, 1, kRed}, {1, 2, kBlue}, {2, 3, kRed}}},
        {"an empty run leaves nothing", "x<color=red></color>y", "xy", {{0, 2, kBase}}},
        {"over lines", "one <color=red>two\nthree</color>", "one two\nthree", {{0, 4, kBase}, {4, 13, kRed}}},
        {"no tags", "Plain", "Plain", {{0, 5, kBase}}},
        {"empty", "", "", {}},
    };
    for (const ParseCase& c : cases) ExpectParses(c);
}

TEST(RichTextTags, AnUnknownMalformedOrUnpairedTagIsDrawnAsWritten) {
    struct Case {
        const char* Name;
        std::string_view Text;
    };
    // None of these has an opening tag with a valid value and a closing tag to match, so the drawn
    // text must equal the input byte for byte, in one run of the base colour.
    const Case asWritten[] = {
        {"five hex digits", "<color=#FFC83>x</color>"},
        {"seven hex digits", "<color=#FFC83D8>x</color>"},
        {"not hex", "<color=#GGGGGG>x</color>"},
        {"unknown name", "<color=pinkish>x</color>"},
        {"empty value", "<color=>x</color>"},
        {"quoted value", "<color=\"red\">x</color>"},
        {"never closed", "<color=red>x"},
        {"closes nothing", "x</color>"},
        {"no closing bracket", "<color=red x</color>"},
        {"bracket at the end", "<color=red"},
        {"another tag", "<b>bold</b>"},
        {"misspelt", "<colour=red>x</colour>"},
        {"lone brackets", "< > <<>> <"},
        {"spaces inside", "< color=red>x</ color>"},
        {"broken UTF-8 around it", "\xff<color=\xfe>\xc3</color>"},
    };
    for (const Case& c : asWritten) {
        SCOPED_TRACE(c.Name);
        std::string drawn;
        std::vector<TextColorRun> runs;
        RichText::Parse(c.Text, kBase, drawn, runs);
        EXPECT_EQ(drawn, c.Text);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].Color, kBase);
    }

    // A closing tag pairs with the nearest open one. In the first case that is blue, so the red
    // tag stays unclosed and its 11 bytes are drawn, which puts b at 12. In the last case the bad
    // tag opens nothing, so the closing tag ends red, and the run is 1 + 11 + 1 = 13 bytes.
    const ParseCase partly[] = {
        {"an unclosed tag around a closed one", "<color=red>a<color=blue>b</color>", "<color=red>ab",
         {{0, 12, kBase}, {12, 13, kBlue}}},
        {"a stray closing after a pair", "<color=red>a</color></color>", "a</color>", {{0, 1, kRed}, {1, 9, kBase}}},
        {"a bad tag inside a good one", "<color=red>a<color=#12>b</color>", "a<color=#12>b", {{0, 13, kRed}}},
    };
    for (const ParseCase& c : partly) ExpectParses(c);
}

TEST(RichTextTags, DeepNestingAndManyTagsNeverCrash) {
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += "<color=red>";
    deep += "x";
    for (int i = 0; i < 100; ++i) deep += "</color>";
    std::string many;
    for (int i = 0; i < 500; ++i) many += "<color=#00FF00>g</color>";
    // The number of runs is left open. What must hold is that they join end to start and that the
    // last one ends where the drawn text does.
    for (const std::string& text : {deep, many}) {
        std::string drawn;
        std::vector<TextColorRun> runs;
        RichText::Parse(text, kBase, drawn, runs);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().End, drawn.size());
        for (size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].Begin, runs[i - 1].End) << "runs leave no gaps";
    }
}

class RichLabelsDrawn : public UiFixture {
protected:
    // The colour of the brightest pixel in a screen rect.
    Color32 Brightest(Rect rect) {
        // Glyph edges are blended with the background, so the brightest pixel is the best sample
        // of the true text colour. A rect with nothing lit returns black.
        Color32 best = kBlack;
        for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y)
            for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
                Color32 c = At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
            }
        return best;
    }
};

TEST_F(RichLabelsDrawn, TaggedWordsTakeTheirColourAndTheRestTheLabelsColour) {
    Text* label = MakeLabel(Root(), "Label", {0, 300, 200, 40}, "MMM <color=#FF0000>MMM</color>", 24);
    label->SetRichText(true);
    label->SetColor(Color::FromBytes(0, 200, 255));
    Frame();
    ASSERT_NE(label->GetTexture(), nullptr);
    // The two words are equally wide, so the colour changes near the middle of the text. Reading
    // the first and last 40 percent of the texture's width leaves that boundary out.
    int textWidth = label->GetTexture()->Width();
    Color32 left = Brightest({0, 300, static_cast<float>(textWidth) * 0.4f, 40});
    Color32 right = Brightest({static_cast<float>(textWidth) * 0.6f, 300, static_cast<float>(textWidth) * 0.4f, 40});
    EXPECT_TRUE(Near(left, {0, 200, 255, 255}, 8)) << left << ": untagged text keeps the label's colour";
    // Multiplying red by the label's colour, which has no red, would give black, so a tint would
    // be plain to see here.
    EXPECT_TRUE(Near(right, {255, 0, 0, 255}, 8)) << right << ": the tag's colour is not tinted by the label's";

    // The text stays the same, so its measured width is still valid and only the colour has to be
    // brought up to date.
    label->SetColor(Color::FromBytes(255, 255, 255));
    Frame();
    left = Brightest({0, 300, static_cast<float>(textWidth) * 0.4f, 40});
    EXPECT_TRUE(Near(left, {255, 255, 255, 255}, 8)) << left << ": a colour change reaches a rich label's pixels";

    label->SetColor(Color::FromBytes(255, 255, 255, 0));
    Frame();
    EXPECT_EQ(LitPixels({0, 300, 200, 40}), 0) << "a rich label still fades by its alpha";
}

TEST_F(RichLabelsDrawn, TagsDoNotCountInMeasuringAndAreTextWhenRichTextIsOff) {
    Text* plain = MakeLabel(Root(), "Plain", {0, 300, 200, 40}, "Remove all ads forever", 20);
    Text* rich = MakeLabel(Root(), "Rich", {0, 200, 200, 40}, "Remove <color=#FFC83D>all ads</color> forever", 20);
    Text* off = MakeLabel(Root(), "Off", {0, 100, 200, 40}, "Remove <color=#FFC83D>all ads</color> forever", 20);
    // The third label keeps the default setting, which makes it the comparison for tags drawn as
    // text.
    rich->SetRichText(true);
    Frame();
    EXPECT_EQ(rich->PreferredSize().x, plain->PreferredSize().x);
    EXPECT_EQ(rich->PreferredSize().y, plain->PreferredSize().y);
    ASSERT_NE(rich->GetTexture(), nullptr);
    EXPECT_EQ(rich->GetTexture()->Width(), plain->GetTexture()->Width());
    EXPECT_GT(off->PreferredSize().x, plain->PreferredSize().x) << "off by default: the tags are drawn";
    EXPECT_EQ(rich->DrawnText(), "Remove all ads forever");

    // The same coverage as the plain label: only the colour differs.
    const auto& a = plain->GetTexture()->Pixels();
    const auto& b = rich->GetTexture()->Pixels();
    // Both textures must have the same number of pixels, since the loop compares them by index.
    ASSERT_EQ(a.size(), b.size());
    size_t differentAlpha = 0, gold = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].a != b[i].a) ++differentAlpha;
        // The match is exact because an edge pixel keeps the full run colour and carries its
        // coverage in alpha. Pixels with alpha 0 are skipped, as their colour can't be seen.
        if (b[i].a > 0 && b[i].r == kGold.r && b[i].g == kGold.g && b[i].b == kGold.b) ++gold;
    }
    EXPECT_EQ(differentAlpha, 0u);
    EXPECT_GT(gold, 20u);
}

TEST_F(RichLabelsDrawn, MalformedTagsOnALabelDrawAsText) {
    // The last text is a correct pair around a lone newline, so what remains to draw is a line
    // break without any glyph.
    for (std::string_view text : {"<color=#12>x</color>", "<color=red>", "</color>", "<<<>>>", "<color=red>\n</color>"}) {
        SCOPED_TRACE(text);
        Text* label = MakeLabel(Root(), "Label", {0, 300, 200, 60}, text, 20);
        label->SetRichText(true);
        label->SetWrap(true);
        Frame();
        EXPECT_FALSE(label->HasFontError());
        // The label is destroyed and a frame is run before the next one is made, because they all
        // use the same rect.
        Object::Destroy(label->GetGameObject());
        Frame();
    }
}

} // namespace
} // namespace engine::test
