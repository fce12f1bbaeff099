// The sprite catalogue: every name the skins config asks for is drawable from the shipped sprites,
// a name it lacks or a bad manifest gives an error and a grey disc, and the shipped files are still
// what tools/spritegen paints.
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tools/spritegen/SpriteArt.h"
#include "tools/spritegen/SpriteSheetWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace engine::test {
namespace {

// TESSMARK_SOURCE_DIR must be set in the environment: getenv returns a null pointer when it is
// not, and no path can be built from one.
std::filesystem::path SourceDir() { return std::getenv("TESSMARK_SOURCE_DIR"); }
std::filesystem::path ShippedManifest() { return SourceDir() / "assets" / "sprites" / "Sprites.json"; }

// Opened as binary so that the regeneration test compares the files byte for byte, with no
// line-end translation. A file that cannot be opened reads as an empty string, which the JSON
// parser then rejects by throwing.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every sprite name in the skins config: the values of its grade and default sprite fields.
void CollectSpriteNames(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // "Grade" plus exactly one more character: "Grade3" has six and passes, while "Grade"
            // and "Grade10" do not.
            bool spriteField = key == "Default" || (key.rfind("Grade", 0) == 0 && key.size() == 6);
            // An empty or non-string value falls to the else branch. Recursing into an empty
            // string adds nothing, as it is neither object nor array, while a "Default" that holds
            // an object is still searched for names deeper down.
            if (spriteField && value.is_string() && !value.get<std::string>().empty()) names.insert(value.get<std::string>());
            else CollectSpriteNames(value, names);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectSpriteNames(value, names);
    }
}

// Pixels of a sprite's rectangle that are painted, and the average colour of the opaque ones.
int OpaquePixels(const Sprite& sprite, Color32* average = nullptr) {
    Rect r = sprite.GetRect();
    int count = 0;
    long sum[3] = {};
    // The rectangle is half-open: x = 0 with width 64 reads columns 0 to 63, so a neighbour in the
    // same atlas is never counted.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            Color32 c = sprite.GetTexture()->GetPixel(x, y);
            // Soft edges and see-through parts are left out, so they neither count as painted nor
            // pull the average colour towards their own.
            if (c.a < 200) continue;
            ++count;
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
        }
    // With no opaque pixel the division would be by zero, so the caller's colour is then left as
    // it was.
    if (average != nullptr && count > 0)
        *average = {static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count), static_cast<uint8_t>(sum[2] / count), 255};
    return count;
}

// The catalogue is reached through static calls, so its entries outlast a test. Clearing it on
// both sides of each test keeps one test's manifest from answering the next one's lookups.
class Catalogue : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        SpriteCatalogue::Clear();
    }
    // The reverse of SetUp: the catalogue lets go of its entries while the render fixture is still
    // up.
    void TearDown() override {
        SpriteCatalogue::Clear();
        RenderFixture::TearDown();
    }
    // Opening the stream truncates the file, so a loop may reuse the same name. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // returned.
    std::filesystem::path WriteManifest(const std::string& text, const char* name = "Sprites.json") {
        auto file = App.DataFolder() / name;
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(Catalogue, EverySpriteTheSkinsConfigNamesIsShippedAndPainted) {
    // As the game does: the manifest is found in the asset folder on the first lookup.
    TextureCache::SetAssetFolder(SourceDir() / "assets");
    // This lookup has to come before the asset folder is reset on the next line, because it is
    // what triggers the load. The lookups further down are then answered from the manifest already
    // read.
    ASSERT_TRUE(SpriteCatalogue::Has("CarBlue"));
    TextureCache::SetAssetFolder({});
    std::set<std::string> names;
    CollectSpriteNames(nlohmann::json::parse(ReadAll(SourceDir() / "assets" / "config" / "SkinsConfig.json")), names);
    // Without a lower bound, a walk that found no names would let the loop below pass without
    // checking anything.
    ASSERT_GT(names.size(), 40u) << "the walk finds the cars and every city skin's grades";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SpriteCatalogue::Has(name));
        auto sprite = SpriteCatalogue::Get(name);
        EXPECT_NE(sprite, SpriteCatalogue::Placeholder());
        // At least a twentieth of the cell must be opaque. A 64 by 64 cell has 4096 pixels, and
        // 4096 / 20 cuts down to 204, so it needs 205 or more.
        EXPECT_GT(OpaquePixels(*sprite), static_cast<int>(sprite->GetRect().width * sprite->GetRect().height / 20))
            << "a picture, not an empty cell";
    }
    // Checked after the whole loop, so it covers the manifest load as well as every lookup.
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u);

    // Each car keeps its set's colour.
    struct Car {
        const char* Name;
        int Channel; // the channel that leads in its body colour: 0 red, 1 green, 2 blue
    } cars[] = {{"CarBlue", 2}, {"CarGreen", 1}, {"CarPink", 0}, {"CarOrange", 0}, {"CarSport", 0}};
    for (const Car& car : cars) {
        Color32 average;
        OpaquePixels(*SpriteCatalogue::Get(car.Name), &average);
        const int channels[] = {average.r, average.g, average.b};
        // The distance from the start of the array to its largest value is the channel number:
        // {200, 90, 120} gives 0, red. On a tie max_element returns the first, so the lower
        // channel wins.
        EXPECT_EQ(std::max_element(std::begin(channels), std::end(channels)) - std::begin(channels), car.Channel) << car.Name << " " << average;
    }
}

TEST_F(Catalogue, TheMapsOwnSpritesAreThereAndTheRoadTilesHaveFilesOfTheirOwn) {
    ASSERT_TRUE(SpriteCatalogue::Load(ShippedManifest()));
    for (int grade = 0; grade <= 5; ++grade) EXPECT_TRUE(SpriteCatalogue::Has("CityCircleGrade" + std::to_string(grade))) << grade;
    EXPECT_EQ(SpriteCatalogue::Get("CityCircleGrade1")->WorldSize(), Vector2(1.0f, 1.0f));
    for (const char* tile : {"RoadLane", "RoadSelectionDash"}) {
        auto sprite = SpriteCatalogue::Get(tile);
        ASSERT_NE(sprite, SpriteCatalogue::Placeholder()) << tile;
        // A line repeats the whole texture, so a tile must not share one.
        EXPECT_EQ(sprite->GetRect().width, static_cast<float>(sprite->GetTexture()->Width())) << tile;
        EXPECT_EQ(sprite->GetRect().height, static_cast<float>(sprite->GetTexture()->Height())) << tile;
    }
    auto lane = SpriteCatalogue::Get("RoadLane")->GetTexture();
    EXPECT_EQ(lane->GetPixel(32, 16), (Color32{0xF2, 0xDD, 0xB0, 255})) << "cream down the middle";
    auto dash = SpriteCatalogue::Get("RoadSelectionDash")->GetTexture();
    // This pixel and the next one sit on the same row, 32 columns apart, so together they show
    // that the pattern alternates along the line and not across it.
    EXPECT_EQ(dash->GetPixel(20, 16), (Color32{255, 255, 255, 255})) << "a white dash";
    EXPECT_EQ(dash->GetPixel(52, 16).a, 0) << "then a gap";
    // Compares the textures themselves and not their pixels: two equal copies of the atlas would
    // fail here.
    EXPECT_EQ(SpriteCatalogue::Get("CarBlue")->GetTexture(), SpriteCatalogue::Get("CityHouseBlueGrade1")->GetTexture())
        << "cars and buildings share one atlas, so they batch";
}

TEST_F(Catalogue, AnUnknownNameLogsItOnceAndDrawsAGreyDisc) {
    ASSERT_TRUE(SpriteCatalogue::Load(ShippedManifest()));
    auto* renderer = AddSquare({0, 0, 0}, Color::White(), 2.0f); // two units: 80 pixels
    // The name is not in the manifest, so Get logs the error and hands back the placeholder, which
    // the renderer then draws like any other sprite.
    renderer->SetSprite(SpriteCatalogue::Get("CarTeal"));
    App.Step();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "'CarTeal'"));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), Color32{154, 154, 154, 255})) << PixelAtWorld({0, 0});
    // The square reaches from -1 to 1 on both axes. This point is inside its corner but about 1.34
    // from the centre, beyond a disc of radius 1, so the black background must show.
    EXPECT_TRUE(Near(PixelAtWorld({-0.95f, -0.95f}), Color32{0, 0, 0, 255})) << "a disc, not a box";
    // The count is taken after the first frame and compared later, so the test asks only that
    // another lookup and three more frames add nothing.
    size_t errors = App.CountLogs(LogLevel::Error);
    SpriteCatalogue::Get("CarTeal");
    App.StepFrames(3);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), errors) << "logged once";
}

TEST_F(Catalogue, BadManifestsNameTheFileAndFieldAndKeepTheGoodEntries) {
    // A real two-by-one image to point entries at.
    auto image = App.DataFolder() / "Two.png";
    {
        // One red and one blue pixel, four bytes each, which makes the row pitch of 8 passed
        // below. SDL does not copy this array, so it must outlive the surface.
        uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(surface, image.string().c_str()), 0);
        SDL_FreeSurface(surface);
    }
    // Loads is the expected result of Load. A manifest that cannot be read as a list fails as a
    // whole, while one bad entry is only skipped. The bad rectangle starts at x = 1 and is 2 wide,
    // so it ends at 3, past the image's width of 2.
    struct Case {
        const char* What;
        std::string Manifest;
        const char* Logged;
        bool Loads;
    } cases[] = {
        {"no file", "", "Missing.json", false},
        {"not JSON", "{\"Sprites\": [", "not valid JSON", false},
        {"no list", "{\"Things\": []}", "Sprites is missing", false},
        {"no name", R"({"Sprites": [{"File": "Two.png"}, {"Name": "Good", "File": "Two.png"}]})", "Sprites[0].Name", true},
        {"bad rect", R"({"Sprites": [{"Name": "Bad", "File": "Two.png", "Rect": [1, 0, 2, 1]}, {"Name": "Good", "File": "Two.png"}]})", "Sprites[0].Rect", true},
        {"bad scale", R"({"Sprites": [{"Name": "Bad", "File": "Two.png", "PixelsPerUnit": 0}, {"Name": "Good", "File": "Two.png"}]})", "Sprites[0].PixelsPerUnit", true},
        {"twice", R"({"Sprites": [{"Name": "Good", "File": "Two.png"}, {"Name": "Good", "File": "Two.png", "Rect": [1, 0, 1, 1]}]})", "Sprites[1].Name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Both the entries and the log are emptied for each case, otherwise a "Good" sprite or a
        // message left by the case before could satisfy the checks.
        SpriteCatalogue::Clear();
        App.ClearLogs();
        // The "no file" case names a path that is never written; its empty Manifest text is not
        // used.
        auto file = std::string(c.What) == "no file" ? App.DataFolder() / "Missing.json" : WriteManifest(c.Manifest);
        EXPECT_EQ(SpriteCatalogue::Load(file), c.Loads);
        EXPECT_TRUE(App.HasLog(LogLevel::Error, c.Logged)) << c.Logged;
        if (c.Loads) {
            EXPECT_TRUE(App.HasLog(LogLevel::Error, file.string())) << "the error names the file";
            ASSERT_TRUE(SpriteCatalogue::Has("Good"));
            // In the "twice" case the second "Good" has a rectangle 1 pixel wide, so a width of 2
            // proves that the duplicate did not replace the first entry.
            EXPECT_EQ(SpriteCatalogue::Get("Good")->GetRect().width, 2.0f) << "the first, whole-image entry";
            EXPECT_FALSE(SpriteCatalogue::Has("Bad"));
        }
        // Also runs where the load failed: a lookup must still return something drawable.
        EXPECT_EQ(SpriteCatalogue::Get("Bad"), SpriteCatalogue::Placeholder());
    }

    // An entry whose PNG is missing shows the grey disc too, never the magenta checker.
    SpriteCatalogue::Clear();
    // Load still returns true: the manifest itself is sound, and the missing picture is reported
    // for its entry alone.
    ASSERT_TRUE(SpriteCatalogue::Load(WriteManifest(R"({"Sprites": [{"Name": "Lost", "File": "Lost.png"}]})")));
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "Lost.png"));
    EXPECT_EQ(SpriteCatalogue::Get("Lost"), SpriteCatalogue::Placeholder());
}

// Every shipped sprite at the phone size, with a piece of map below: an area, two cities on their
// circles joined by a cream road, cars on it and a dashed selection line. For looking at.
TEST_F(Catalogue, TheWholeCatalogueOnScreen) {
    ASSERT_TRUE(SpriteCatalogue::Load(ShippedManifest()));
    Device.Resize(540, 960); // 96 pixels a unit, the origin at the centre
    MainCamera->BackgroundColor = Color(0x1E / 255.0f, 0x32 / 255.0f, 0x46 / 255.0f);
    std::vector<std::string> names = SpriteCatalogue::Names();
    constexpr int kColumns = 10;
    // Ten columns of 0.54 take 5.4 units, which fits the 540 / 96 = 5.625 units of screen width.
    constexpr float kCell = 0.54f;
    for (size_t i = 0; i < names.size(); ++i) {
        auto sprite = SpriteCatalogue::Get(names[i]);
        Vector2 size = sprite->WorldSize();
        // Scales the longer side to 0.5 units whatever the sprite's own size, which leaves 0.04
        // between neighbours in cells of 0.54.
        float scale = 0.5f / std::max(size.x, size.y);
        // Cells fill left to right, then downwards. Index 13 is column 3 of row 1: x = -2.7 + 0.54
        // * 3.5 = -0.81 and y = 4.6 - 0.54 * 1.5 = 3.79.
        float x = -2.7f + kCell * (0.5f + static_cast<float>(i % kColumns));
        float y = 4.6f - kCell * (0.5f + static_cast<float>(i / kColumns));
        SpriteRenderer* renderer = AddSquare({x, y, 0}, Color::White(), scale);
        renderer->SetSprite(sprite);
    }

    // The area is not square, so its scale is set by hand after creation. It spans y from -5.0 to
    // -1.8 and gets no SortingOrder, while road, circles, buildings and cars take 1 to 4 so that
    // they stack in that order.
    AddSquare({0, -3.4f, 0}, Color(0.561f, 0.839f, 0.58f), 1.0f)->GetTransform()->SetLocalScale({5.6f, 3.2f, 1});
    auto* road = GameObject::Create("Road")->AddComponent<LineRenderer>();
    // The ends are the two city centres used below, so the circles, sorted higher, cover where the
    // road stops.
    road->SetPositions({{-1.8f, -3.0f, 0}, {1.8f, -3.8f, 0}});
    road->StartWidth = road->EndWidth = 0.16f;
    road->TextureRef = SpriteCatalogue::Get("RoadLane")->GetTexture();
    road->TextureMode = LineTextureMode::Tile;
    road->SortingOrder = 1;
    auto* selection = GameObject::Create("Selection")->AddComponent<LineRenderer>();
    selection->SetPositions({{-1.8f, -4.4f, 0}, {1.8f, -4.4f, 0}});
    selection->StartWidth = selection->EndWidth = 0.1f;
    selection->StartColor = selection->EndColor = Color(0.239f, 0.545f, 1.0f);
    selection->TextureRef = SpriteCatalogue::Get("RoadSelectionDash")->GetTexture();
    selection->TextureMode = LineTextureMode::Tile;
    selection->SortingOrder = 1;
    struct City {
        Vector2 At;
        const char* Circle;
        const char* Building;
    } cities[] = {{{-1.8f, -3.0f}, "CityCircleGrade2", "CityHouseBlueGrade2"}, {{1.8f, -3.8f}, "CityCircleGrade4", "CityGoldGrade4"}};
    for (const City& city : cities) {
        SpriteRenderer* circle = AddSquare({city.At.x, city.At.y, 0}, Color::White(), 0.8f);
        circle->SetSprite(SpriteCatalogue::Get(city.Circle));
        circle->SortingOrder = 2;
        SpriteRenderer* building = AddSquare({city.At.x, city.At.y + 0.05f, 0}, Color::White(), 1.0f);
        building->SetSprite(SpriteCatalogue::Get(city.Building));
        building->SortingOrder = 3;
    }
    const char* cars[] = {"CarBlue", "CarOrange", "CarSport"};
    for (int i = 0; i < 3; ++i) {
        float t = 0.3f + 0.2f * static_cast<float>(i);
        // Places the car at the fraction t along the road: t = 0.5 gives (0, -3.4), its middle.
        // The road falls 0.8 over 3.6 units, about 12.5 degrees, hence the rotation on the next
        // line.
        SpriteRenderer* car = AddSquare({-1.8f + 3.6f * t, -3.0f - 0.8f * t, 0}, Color::White(), 0.6f);
        car->GetTransform()->SetRotation(Quaternion::Euler(0, 0, -12.5f));
        car->SetSprite(SpriteCatalogue::Get(cars[i]));
        car->SortingOrder = 4;
    }

    std::filesystem::create_directories("screenshots");
    auto file = std::filesystem::absolute("screenshots/sprite-catalogue.png");
    // The request must come before the step, since it is that frame which gets saved; the file is
    // read back only afterwards.
    Device.RequestScreenshot(file);
    App.Step();
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    ASSERT_EQ(shot->Width(), 540);
    // Turns a world position into a pixel of the saved image. DeviceY converts the screen height
    // into the row that GetPixel expects.
    auto at = [&](Vector2 world) {
        Vector3 screen = MainCamera->WorldToScreenPoint(Vector3(world, 0.0f));
        return shot->GetPixel(static_cast<int>(screen.x), static_cast<int>(Screen::DeviceY(screen.y)));
    };
    // Just outside the grid, whose first cell starts at x = -2.7 and y = 4.6, so only the
    // background is there.
    EXPECT_TRUE(Near(at({-2.75f, 4.7f}), Color32{0x1E, 0x32, 0x46, 255})) << "navy between cells";
    // The point at t = 0.15, between the left city at 0 and the first car at 0.3, where the road
    // is uncovered.
    EXPECT_TRUE(Near(at({-1.8f + 3.6f * 0.15f, -3.0f - 0.8f * 0.15f}), Color32{0xF2, 0xDD, 0xB0, 255})) << "a cream road";
    // The area's colour in bytes: 0.561 * 255 is about 143, 0.839 * 255 about 214 and 0.58 * 255
    // about 148.
    EXPECT_TRUE(Near(at({-2.5f, -2.2f}), Color32{143, 214, 148, 255})) << "the area";
    int magenta = 0;
    // Every third pixel each way is enough to catch a checker: 180 by 320 samples in place of
    // 518,400 pixels.
    for (int y = 0; y < 960; y += 3)
        for (int x = 0; x < 540; x += 3) magenta += Near(shot->GetPixel(x, y), Color32{255, 0, 255, 255}) ? 1 : 0;
    EXPECT_EQ(magenta, 0);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u);
}

// A plain TEST, without the render fixture: it compares files and decoded pixels and draws
// nothing.
TEST(ShippedSprites, TheGeneratorStillPaintsTheCommittedFiles) {
    // Its own folder per run: the presets' test programs may run at the same time.
    auto folder = std::filesystem::temp_directory_path() / ("tessmark-spritegen-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left under the same name could hold old pictures that
    // would be counted below.
    std::filesystem::remove_all(folder);
    std::string error;
    ASSERT_TRUE(spritegen::SpriteSheetWriter::Write(spritegen::AllSprites(), folder, error)) << error;
    auto shipped = SourceDir() / "assets" / "sprites";
    EXPECT_EQ(ReadAll(folder / "Sprites.json"), ReadAll(shipped / "Sprites.json")) << "run `ninja regenerate_sprites`";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        ++files;
        auto painted = TextureCache::Load(entry.path());
        auto committed = TextureCache::Load(shipped / entry.path().filename());
        ASSERT_FALSE(committed->IsPlaceholder()) << entry.path().filename();
        // Compares decoded pixels and not file bytes, so a PNG that is merely compressed
        // differently still matches.
        EXPECT_EQ(painted->Pixels(), committed->Pixels()) << entry.path().filename() << ": run `ninja regenerate_sprites`";
    }
    size_t shippedFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) shippedFiles += entry.path().extension() == ".png";
    // The loop above finds painted files that were not committed; the count finds the opposite. A
    // picture removed from the generator but still shipped makes, say, 7 against 8.
    EXPECT_EQ(files, shippedFiles) << "no stale pictures left in assets/sprites";
    std::filesystem::remove_all(folder);
    // With no fixture to tear down, the textures loaded here have to be dropped from the shared
    // cache by hand.
    TextureCache::Clear();
}

} // namespace
} // namespace engine::test
