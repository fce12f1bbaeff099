// Icons from the emoji and symbol fonts, drawn through the real renderer by a UI image and by a
// world sprite renderer, and the fallbacks when a font or a glyph is missing.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/SymbolGlyph.h"
#include "tests/engine/ui/UiFixture.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <set>
#include <string>

namespace engine::test {
namespace {

constexpr Color32 kMagenta{255, 0, 255, 255};

// Colour is judged by the gap between the strongest and weakest channel. A grey of 154, 154, 154
// has a gap of 0, while the orange 0xF5, 0xA4, 0x42 has 245 - 66 = 179 and passes.
bool Saturated(Color32 c) {
    int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return high - low > 60;
}

// The atlas is reached through static calls and so outlives a single test. It is emptied on both
// sides of each test, because the exact render and page counts below hold only from an empty
// start.
class Icons : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        IconAtlas::Clear();
    }
    void TearDown() override {
        // The atlas is emptied first, while what the base fixture set up is still in place;
        // IconSheet keeps the same order with its screen.
        IconAtlas::Clear();
        UiFixture::TearDown();
    }

    // The colour multiplies the sprite, so the default white shows an icon with its own colours.
    Image* MakeIcon(std::shared_ptr<Sprite> sprite, Rect screenRect, Color color = Color::White()) {
        Image* image = MakeImage(Root(), "Icon", screenRect, color);
        image->SetSprite(std::move(sprite));
        return image;
    }

    // Counts of the pixels in a screen rect that are lit, saturated, near a colour, and magenta.
    struct Census {
        // A pixel is lit when its three channels add up to more than 60, which leaves black and
        // very faint edges out.
        int Lit = 0;
        int Saturated = 0;
        int Near = 0;
        int Magenta = 0;
        // The bucket is 0 when red is strictly the strongest channel, 1 when green beats blue, and
        // 2 otherwise. Ties fall through: pure yellow has red equal to green, so it lands in 1.
        std::set<int> Hues; // coarse hue buckets of saturated pixels
    };
    // Walks the rect one pixel at a time with the upper edges left out, so an 80x80 rect gives
    // 6400 samples. One pixel can add to several counts at once. Leaving out the colour makes Near
    // count almost black pixels.
    Census Count(Rect screenRect, Color32 near = kBlack) {
        Census census;
        for (int y = static_cast<int>(screenRect.YMin()); y < static_cast<int>(screenRect.YMax()); ++y)
            for (int x = static_cast<int>(screenRect.XMin()); x < static_cast<int>(screenRect.XMax()); ++x) {
                // Half a pixel is added to sample the middle of a pixel rather than the border
                // between two.
                Color32 c = At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (c.r + c.g + c.b > 60) ++census.Lit;
                if (Saturated(c)) {
                    ++census.Saturated;
                    census.Hues.insert(c.r > c.g && c.r > c.b ? 0 : c.g > c.b ? 1 : 2);
                }
                if (Near(c, near, 24)) ++census.Near;
                if (Near(c, kMagenta, 40)) ++census.Magenta;
            }
        return census;
    }
};

// The canvas icon and the world icon take different paths to the same screen, so each is checked
// inside the area it should cover and in a strip beside or below it.
TEST_F(Icons, AnEmojiComesOutInColourOnTheCanvasAndInTheWorld) {
    // A camera showing 10 units of height: 40 pixels a unit, the origin at the screen's centre.
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->Tag = "MainCamera";
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize = 5.0f;
    camera->BackgroundColor = Color::Black();

    MakeIcon(IconAtlas::Emoji("💰"), {20, 280, 80, 80});
    GameObject* world = GameObject::Create("WorldIcon");
    world->GetTransform()->SetPosition({0.0f, -2.0f, 0.0f});
    world->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f}); // one unit across, scaled to 80 pixels
    world->AddComponent<SpriteRenderer>()->SetSprite(IconAtlas::Emoji("🚗"));
    Frame();

    Census canvas = Count({20, 280, 80, 80});
    EXPECT_GT(canvas.Saturated, 800) << "the money bag keeps its colours";
    EXPECT_EQ(canvas.Magenta, 0);
    EXPECT_EQ(Count({110, 280, 80, 80}).Lit, 0) << "nothing outside the image's rect";

    // The screen is 200x400, so the world origin is at (100, 200). Two units down is 80 pixels,
    // which puts the car's centre at (100, 120), and its 80 pixel size spans 60 to 140 across and
    // 80 to 160 up.
    Census car = Count({60, 80, 80, 80});
    EXPECT_GT(car.Saturated, 800) << "the car is drawn in colour by a sprite renderer";
    EXPECT_GE(car.Hues.size(), 2u) << "in more than one colour";
    // This strip ends at 70, ten pixels below the car's lower edge, so a car drawn too large would
    // light it.
    EXPECT_EQ(Count({0, 0, 200, 70}).Lit, 0) << "one unit across, scaled by its transform";
}

// One sprite is drawn twice in the same frame with two colours, which shows that the tint belongs
// to the image and not to the shared pixels.
TEST_F(Icons, ASymbolIsWhiteAndTakesTheColourItIsDrawnWith) {
    const Color orange(0xF5 / 255.0f, 0xA4 / 255.0f, 0x42 / 255.0f);
    auto gear = IconAtlas::Symbol(SymbolGlyph::Settings);
    MakeIcon(gear, {20, 200, 80, 80}, orange);
    MakeIcon(gear, {100, 200, 80, 80}, Color::White());
    Frame();

    Census tinted = Count({20, 200, 80, 80}, Color32{0xF5, 0xA4, 0x42, 255});
    EXPECT_GT(tinted.Near, 600) << "the gear's body is orange";
    // Red is the strongest channel of this orange, also when an edge is darkened against black, so
    // the set must hold bucket 0 and nothing else.
    EXPECT_EQ(tinted.Hues, std::set<int>{0}) << "and no other hue";
    Census white = Count({100, 200, 80, 80}, Color32{255, 255, 255, 255});
    EXPECT_GT(white.Near, 600);
    EXPECT_EQ(white.Saturated, 0) << "untinted it is plain white";
}

TEST_F(Icons, EachIconIsRenderedOnceAndIconsShareAnAtlasPage) {
    auto coin = IconAtlas::Emoji("🪙");
    auto key = IconAtlas::Emoji("🔑");
    auto close = IconAtlas::Symbol(SymbolGlyph::Close);
    // The three requests above have already been rendered although no frame has run, so rendering
    // happens on request. A wrong count stops the test, since the later totals build on it.
    ASSERT_EQ(IconAtlas::RenderCount(), 3u);
    EXPECT_EQ(IconAtlas::PageCount(), 1);
    EXPECT_EQ(coin->GetTexture(), key->GetTexture()) << "one texture for both";
    EXPECT_EQ(coin->GetTexture(), close->GetTexture());
    // The sprites share a texture, so their rects must be disjoint or one icon would show part of
    // another.
    EXPECT_FALSE(coin->GetRect().Overlaps(key->GetRect()));
    EXPECT_FALSE(key->GetRect().Overlaps(close->GetRect()));
    EXPECT_EQ(coin->GetRect().width, coin->GetRect().height) << "square cells: a square image does not stretch it";
    EXPECT_EQ(coin->WorldSize(), Vector2(1.0f, 1.0f));

    MakeIcon(coin, {0, 0, 60, 60});
    MakeIcon(key, {60, 0, 60, 60});
    App.StepFrames(3);
    EXPECT_EQ(IconAtlas::Emoji("🪙"), coin) << "a second request is the same sprite";
    EXPECT_EQ(IconAtlas::Symbol(SymbolGlyph::Close), close);
    // The first string ends with the variation selector U+FE0F and the second does not. Both must
    // lead to one cached sprite, so this line adds a single render and takes the total from 3 to
    // 4.
    EXPECT_EQ(IconAtlas::Emoji("🏙️"), IconAtlas::Emoji("🏙")) << "the variation selector changes nothing";
    EXPECT_EQ(IconAtlas::RenderCount(), 4u) << "drawing and asking again rendered nothing new";

    // Many icons spill onto a second page instead of overwriting the first.
    const char* many[] = {"😀", "😁", "😂", "😃", "😄", "😅", "😆", "😇", "😈", "😉", "😊", "😋", "😌",
                          "😍", "😎", "😏", "😐", "😑", "😒", "😓", "😔", "😕", "😖", "😗", "😘", "😙",
                          "😚", "😛", "😜", "😝", "😞", "😟", "😠", "😡", "😢", "😣", "😤", "😥", "😦",
                          "😧", "😨", "😩", "😪", "😫", "😬", "😭", "😮", "😯", "😰", "😱", "😲"};
    std::shared_ptr<Sprite> last;
    // These 51 emoji join the four icons already there. 55 icons must end up on exactly two pages,
    // so a change to the cell or page size can call for a different list length here.
    for (const char* emoji : many) last = IconAtlas::Emoji(emoji);
    EXPECT_EQ(IconAtlas::PageCount(), 2);
    EXPECT_NE(last->GetTexture(), coin->GetTexture());
    // The coin is drawn again after the second page has been filled, since only its pixels on
    // screen can show that the first page was kept.
    MakeIcon(coin, {0, 100, 60, 60});
    MakeIcon(last, {60, 100, 60, 60});
    Frame();
    EXPECT_GT(Count({0, 100, 60, 60}).Saturated, 300) << "the first page still holds the coin";
    EXPECT_GT(Count({60, 100, 60, 60}).Saturated, 300);
}

// Each row breaks one thing: the path of one of the two fonts, or the glyph asked for. Logged is a
// piece of text the error has to contain, so the message names what is missing; the letter Q is
// code point U+0051.
TEST_F(Icons, AMissingFontOrGlyphLogsItsNameAndShowsAGreyDisc) {
    struct Case {
        const char* What;
        std::string EmojiFont, SymbolFont;
        // Chooses which request the row makes. When it is true the Close symbol is asked for and
        // Emoji is not used.
        bool Symbol;
        const char* Emoji;
        const char* Logged;
    } cases[] = {
        {"missing emoji font", "/nonexistent/Emoji.ttf", IconAtlas::kSymbolFont, false, "💰", "/nonexistent/Emoji.ttf"},
        {"missing symbol font", IconAtlas::kEmojiFont, "/nonexistent/Symbols.ttf", true, "", "/nonexistent/Symbols.ttf"},
        {"glyph not in the emoji font", IconAtlas::kEmojiFont, IconAtlas::kSymbolFont, false, "Q", "U+0051"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Fonts and icons from the previous row are dropped before the new paths are set; a cached
        // font or sprite would hide the failure. The last row sets both default fonts, so the loop
        // ends with them in place.
        FontCache::Clear();
        IconAtlas::Clear();
        IconAtlas::SetFonts(c.EmojiFont, c.SymbolFont);
        // Clearing the logs just before the request means that the errors found afterwards come
        // from this row.
        App.ClearLogs();
        auto sprite = c.Symbol ? IconAtlas::Symbol(SymbolGlyph::Close) : IconAtlas::Emoji(c.Emoji);
        Image* icon = MakeIcon(sprite, {60, 160, 80, 80});
        Frame();
        EXPECT_TRUE(App.HasLog(LogLevel::Error, c.Logged)) << "the error names " << c.Logged;
        Census census = Count({60, 160, 80, 80}, Color32{154, 154, 154, 255});
        // A full disc 80 pixels across covers about 3.14 * 40 * 40 = 5027 pixels, so the bound
        // asks for roughly half of that in the expected grey.
        EXPECT_GT(census.Near, 2500) << "a grey disc in place of the icon";
        EXPECT_EQ(census.Magenta, 0);
        // The inner corner of this 12x12 square is 28 pixels from the disc's centre on both axes,
        // or about 39.6 away, just within a radius of 40. Nearly all of the square is therefore
        // outside the disc, while a box would fill its 144 pixels.
        EXPECT_LT(Count({60, 160, 12, 12}).Lit, 10) << "a disc, not a box";

        // The failed icon is asked for again and drawn for three more frames. An unchanged error
        // count shows that the fallback is remembered and not tried anew.
        size_t errors = App.CountLogs(LogLevel::Error);
        (void)(c.Symbol ? IconAtlas::Symbol(SymbolGlyph::Close) : IconAtlas::Emoji(c.Emoji));
        App.StepFrames(3);
        EXPECT_EQ(App.CountLogs(LogLevel::Error), errors) << "logged once";
        // Removed at once, because the next row puts its icon in the same rect.
        Object::DestroyImmediate(icon->GetGameObject());
    }
}

// Asks SDL_ttf directly whether the font has each glyph, since a missing one would otherwise
// appear at run time as a grey disc and a log line.
TEST_F(Icons, TheChromeGlyphsAreInTheSymbolFont) {
    TTF_Font* font = FontCache::Get(IconAtlas::kSymbolFont, IconAtlas::kSymbolPixelSize);
    ASSERT_NE(font, nullptr);
    for (char32_t glyph : {SymbolGlyph::Close, SymbolGlyph::Back, SymbolGlyph::Settings, SymbolGlyph::SoundOn,
                           SymbolGlyph::SoundOff, SymbolGlyph::Music, SymbolGlyph::Vibration, SymbolGlyph::Info,
                           SymbolGlyph::Check, SymbolGlyph::Lock, SymbolGlyph::Play})
        EXPECT_NE(TTF_GlyphIsProvided32(font, glyph), 0) << std::hex << static_cast<uint32_t>(glyph);
}

// A row of the game's icons on the navy background at the phone size, for looking at.
class IconSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here leaves SetUp early and Google Test then skips the test body, so
        // _canvas is not used while null. TearDown still runs.
        ASSERT_TRUE(OpenHeadlessScreen(Device, 540, 960));
        IconAtlas::Clear();
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->Tag = "MainCamera";
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->OrthographicSize = 5.0f;
        camera->BackgroundColor = Color(0x1E / 255.0f, 0x32 / 255.0f, 0x46 / 255.0f);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        _canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        IconAtlas::Clear();
        CloseHeadlessScreen(Device);
    }

    // Anchors and pivot sit in the bottom-left corner, and the canvas has no scaler, so position
    // is the icon's lower-left corner in screen pixels, counted upwards.
    Image* Place(std::shared_ptr<Sprite> sprite, Vector2 position, float size, Color color = Color::White()) {
        GameObject* object = GameObject::Create("Icon", _canvas->GetGameObject());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta({size, size});
        auto* image = object->AddComponent<Image>();
        image->SetSprite(std::move(sprite));
        image->SetColor(color);
        return image;
    }

    // Placed like an icon, in a box 500 pixels wide and one and a half times the font size high; a
    // size of 40 gives a height of 60.
    Text* Label(std::string_view text, Vector2 position, int size, const char* font, Color color = Color::White()) {
        GameObject* object = GameObject::Create("Label", _canvas->GetGameObject());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta({500, static_cast<float>(size) * 1.5f});
        auto* label = object->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetFont(font);
        label->SetColor(color);
        return label;
    }

    // Members are destroyed in reverse order, so Device goes before App.
    TestApp App;
    RenderDevice Device;
    Canvas* _canvas = nullptr;
};

TEST_F(IconSheet, TheGameIconsInARow) {
    const char* emoji[] = {"💰", "🪙", "🔑", "🎁", "⚡", "🚗", "🚌", "🚚", "🏙️", "🔒", "⭐", "🏆", "📅", "🛒", "📺", "⏳", "✅"};
    const char32_t chrome[] = {SymbolGlyph::Close, SymbolGlyph::Back, SymbolGlyph::Settings, SymbolGlyph::SoundOn,
                               SymbolGlyph::Music, SymbolGlyph::Vibration, SymbolGlyph::Info};
    const Color palette[] = {Color(1, 1, 1), Color(0xC8 / 255.0f, 0xD6 / 255.0f, 0xE5 / 255.0f),
                             Color(0xF5 / 255.0f, 0xA4 / 255.0f, 0x42 / 255.0f), Color(0x3F / 255.0f, 0xB2 / 255.0f, 0x4F / 255.0f),
                             Color(0x9A / 255.0f, 0x9A / 255.0f, 0x9A / 255.0f), Color(0xE0 / 255.0f, 0x48 / 255.0f, 0x3E / 255.0f),
                             Color(1, 1, 1)};
    Label("Icons", {20, 880}, 40, FontCache::kRobotoBold);
    Label("Colour emoji, rendered once into an atlas", {20, 840}, 20, FontCache::kRobotoRegular,
          Color(0xC8 / 255.0f, 0xD6 / 255.0f, 0xE5 / 255.0f));
    // Six icons to a row, 85 pixels apart, with rows 90 pixels lower each time. Icon 7 is column 1
    // of row 1, at (105, 650), and the last row starts at y 560. The limit 17 must match the
    // length of the list.
    for (int i = 0; i < 17; ++i)
        Place(IconAtlas::Emoji(emoji[i]), {20.0f + 85.0f * static_cast<float>(i % 6), 740.0f - 90.0f * static_cast<float>(i / 6)}, 72);
    Label("Chrome glyphs, tinted from the palette", {20, 490}, 20, FontCache::kRobotoRegular,
          Color(0xC8 / 255.0f, 0xD6 / 255.0f, 0xE5 / 255.0f));
    // The gear is entry 2, so it starts at x = 20 + 72 * 2 = 164 and covers 164 to 220 across and
    // 420 to 476 up. The orange check below reads exactly that square.
    for (int i = 0; i < 7; ++i) Place(IconAtlas::Symbol(chrome[i]), {20.0f + 72.0f * static_cast<float>(i), 420}, 56, palette[i]);
    Label("1.2k  3.4m  Level 12", {20, 340}, 40, FontCache::kRobotoBold, Color(0xF5 / 255.0f, 0xA4 / 255.0f, 0x42 / 255.0f));
    // One sprite at four sizes, from 16 to 128 pixels, to show how it scales down and up.
    Place(IconAtlas::Emoji("💰"), {20, 250}, 16);
    Place(IconAtlas::Emoji("💰"), {50, 240}, 32);
    Place(IconAtlas::Emoji("💰"), {100, 220}, 64);
    Place(IconAtlas::Emoji("💰"), {180, 190}, 128);
    // The same sprite in the world, under the camera: 96 pixels a unit.
    GameObject* world = GameObject::Create("WorldCar");
    world->GetTransform()->SetPosition({2.2f, -2.5f, 0});
    world->AddComponent<SpriteRenderer>()->SetSprite(IconAtlas::Emoji("🚗"));
    // Taken after the last request and before the frame, so that any glyph rendered while drawing
    // would change it.
    uint64_t renders = IconAtlas::RenderCount();

    std::filesystem::create_directories("screenshots");
    auto file = std::filesystem::absolute("screenshots/icons.png");
    // The request has to come before the step, because the file is expected to exist as soon as
    // that one frame is done.
    Device.RequestScreenshot(file);
    App.Step();
    ASSERT_TRUE(std::filesystem::exists(file));
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    // Image rows run from the top down while the positions in this test count from the bottom, so
    // y is flipped: 0 reads row 959 of the 960.
    auto at = [&](int x, int y) { return shot->GetPixel(x, 959 - y); };
    EXPECT_TRUE(Near(at(5, 5), Color32{0x1E, 0x32, 0x46, 255}, 4)) << "navy background";
    int colourful = 0;
    // The area holds the three emoji rows, which reach from 560 to 812, and stays clear of the
    // label at 840. Every second pixel is read on both axes, giving 130 * 250 = 32500 samples.
    for (int y = 560; y < 820; y += 2)
        for (int x = 20; x < 520; x += 2) colourful += Saturated(at(x, y)) ? 1 : 0;
    EXPECT_GT(colourful, 5000) << "the emoji rows are in colour";
    int orange = 0;
    for (int y = 420; y < 476; ++y)
        for (int x = 164; x < 220; ++x) orange += Near(at(x, y), Color32{0xF5, 0xA4, 0x42, 255}, 20) ? 1 : 0;
    EXPECT_GT(orange, 400) << "the settings gear is tinted orange";
    EXPECT_EQ(IconAtlas::RenderCount(), renders) << "drawing renders no glyph";
}

} // namespace
} // namespace engine::test
