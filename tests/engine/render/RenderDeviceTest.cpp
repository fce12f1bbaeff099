/*
 * Draws into a small headless device and reads pixels back to check clipping, geometry, draw
 * lists, texture uploads and screenshots, then checks PNG loading and the generated shape sprites.
 * The Device fixture opens a 64x32 target and clears it to black, so a black pixel means that
 * nothing was drawn there. Images builds on it with a helper that writes PNG files for the texture
 * cache to load. Screen and TextureCache are static state, so the tests reset them before they
 * start. Pixel positions count from the top-left corner.
 */
#include "RenderFixture.h"

#include "engine/render/ShapeSprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace engine::test {
namespace {

const Color32 kWhite{255, 255, 255, 255};
const Color32 kBlack{0, 0, 0, 255};
const Color32 kMagenta{255, 0, 255, 255};

class Device : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        TextureCache::Clear();
        RenderDeviceOptions options;
        options.Width = 64;
        options.Height = 32;
        options.Headless = true;
        options.Dpi = 480.0f;
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws into a device
        // that did not open.
        ASSERT_TRUE(Target.Open(options));
        Target.Clear(Color::Black());
    }
    // Declared before Target, so Target is destroyed first and the app still exists while the
    // device goes down.
    TestApp App;
    RenderDevice Target;
};

TEST_F(Device, OpeningHeadlessSetsTheScreen) {
    EXPECT_EQ(RenderDevice::Current(), &Target);
    EXPECT_EQ(Screen::Width(), 64);
    EXPECT_EQ(Screen::Height(), 32);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 480.0f);
    EXPECT_FALSE(Screen::IsPortrait());
    Target.Close();
    EXPECT_EQ(RenderDevice::Current(), nullptr);
    EXPECT_EQ(Target.ReadPixel(0, 0), (Color32{0, 0, 0, 0})) << "a closed device reads as clear";
}

TEST_F(Device, NestedClipRectsIntersectAndPopRestores) {
    Target.PushClipRect({0, 0, 40, 20});
    Target.PushClipRect({20, 10, 40, 20});
    // The first rect spans x 0..40 and y 0..20, the second x 20..60 and y 10..30; what they share
    // is x 20..40 and y 10..20.
    EXPECT_EQ(Target.CurrentClipRect(), (ClipRect{20, 10, 20, 10}));
    Target.FillRect({0, 0, 64, 32}, Color::White());
    EXPECT_EQ(Target.ReadPixel(25, 15), kWhite);
    // Inside the second rect but right of the first, so a clip that merely replaced the outer one
    // would fail here.
    EXPECT_EQ(Target.ReadPixel(45, 15), kBlack);
    EXPECT_EQ(Target.ReadPixel(25, 25), kBlack);
    // The opposite case: inside the first rect but outside the second.
    EXPECT_EQ(Target.ReadPixel(5, 5), kBlack);
    Target.PopClipRect();
    Target.FillRect({0, 0, 64, 32}, Color::Red());
    EXPECT_EQ(Target.ReadPixel(5, 5), (Color32{255, 0, 0, 255}));
    // The outer clip is still in force after one pop, and x = 50 lies past its right edge at 40.
    EXPECT_EQ(Target.ReadPixel(50, 25), kBlack);
    Target.PopClipRect();
    EXPECT_FALSE(Target.HasClipRect());
}

TEST_F(Device, DisjointClipRectsDrawNothingAndExtraPopIsLogged) {
    Target.PushClipRect({0, 0, 10, 10});
    // The two rects share no area. The empty result must still clip everything; taken as no clip,
    // it would let the whole target turn white.
    Target.PushClipRect({30, 20, 10, 10});
    Target.FillRect({0, 0, 64, 32}, Color::White());
    Target.PopClipRect();
    Target.PopClipRect();
    std::vector<Color32> pixels;
    ASSERT_TRUE(Target.ReadPixels(pixels));
    for (const Color32& p : pixels) ASSERT_EQ(p, kBlack);
    // The third pop for two pushes finds nothing to remove and must log an error.
    Target.PopClipRect();
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "PopClipRect"));
}

TEST_F(Device, GeometryTakesColouredAndTexturedTriangles) {
    const Vertex coloured[3] = {{{0, 0}, {0, 255, 0, 255}, {}}, {{32, 0}, {0, 255, 0, 255}, {}}, {{0, 32}, {0, 255, 0, 255}, {}}};
    // With null indices and a count of 0 the vertices are taken in order, three to a triangle.
    Target.DrawGeometry(nullptr, coloured, 3, nullptr, 0);
    EXPECT_EQ(Target.ReadPixel(4, 4), (Color32{0, 255, 0, 255}));
    // The long edge runs along x + y = 32, so (4, 4) is inside the triangle and (30, 30) is beyond
    // it.
    EXPECT_EQ(Target.ReadPixel(30, 30), kBlack);

    auto texture = Texture::Create("blue", 1, 1, {Color32{0, 0, 255, 255}});
    DrawList list;
    list.SetTexture(texture.get());
    // White vertices leave the texture's colour as it is; the next rect uses the same white at
    // alpha 128.
    list.AddRect(40, 0, 20, 20, {255, 255, 255, 255});
    list.AddRect(40, 20, 20, 10, {255, 255, 255, 128});
    EXPECT_EQ(list.Commands().size(), 1u) << "same state extends the command";
    Target.Submit(list);
    EXPECT_EQ(Target.ReadPixel(50, 10), (Color32{0, 0, 255, 255}));
    Color32 half = Target.ReadPixel(50, 25);
    // Blue at alpha 128 over black gives 255 * 128 / 255 = 128.
    EXPECT_NEAR(half.b, 128, 3);
    // One draw for the loose triangle and one for the list, whose two rects share a command.
    EXPECT_EQ(Target.FrameStats().DrawCalls, 2);
    Target.Present();
    // Present moves the running counts into LastFrameStats and starts again from zero. One loose
    // triangle and two rects of two triangles make 5.
    EXPECT_EQ(Target.LastFrameStats().Triangles, 5);
    EXPECT_EQ(Target.FrameStats().DrawCalls, 0);
}

TEST_F(Device, UntexturedColoursCoverOpaqueAndBlendTranslucentOverWhatIsThere) {
    Target.FillRect({0, 0, 64, 32}, Color::Red());
    DrawList list; // no texture: flat colours
    list.AddRect(0, 0, 20, 20, {0, 0, 255, 255});
    list.AddRect(20, 0, 20, 20, {0, 0, 255, 128});
    Target.Submit(list);
    EXPECT_EQ(Target.ReadPixel(10, 10), (Color32{0, 0, 255, 255}));
    Color32 half = Target.ReadPixel(30, 10);
    // Alpha 128 is about 0.502, so red keeps 255 * 0.498 = 127 and blue adds 128.
    EXPECT_NEAR(half.r, 127, 3) << "the translucent quad still blends";
    EXPECT_NEAR(half.b, 128, 3);
    EXPECT_EQ(Target.ReadPixel(50, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Target.GetBlendMode(), BlendMode::Blend) << "drawing opaque leaves the device's own mode alone";
}

// With RasterizeOnlyScreenshots set, frames are counted in the statistics but pixels are filled
// just for a frame with a screenshot pending.
TEST(DeviceRasterizingOnlyScreenshots, FramesWithoutAPictureAreCountedButNotFilledAndThePictureFrameIsWhole) {
    TestApp app;
    Screen::Reset();
    TextureCache::Clear();
    RenderDevice device;
    RenderDeviceOptions options;
    options.Width = 16;
    options.Height = 16;
    options.Headless = true;
    options.RasterizeOnlyScreenshots = true;
    ASSERT_TRUE(device.Open(options));
    const Vertex green[3] = {{{0, 0}, {0, 255, 0, 255}, {}}, {{16, 0}, {0, 255, 0, 255}, {}}, {{0, 16}, {0, 255, 0, 255}, {}}};
    auto drawFrame = [&] {
        device.Clear(Color::Red());
        device.DrawGeometry(nullptr, green, 3, nullptr, 0);
    };
    drawFrame();
    EXPECT_FALSE(device.Rasterizes());
    // Below the triangle's long edge, where the red clear would show if this frame had been
    // filled.
    EXPECT_NE(device.ReadPixel(8, 15), (Color32{255, 0, 0, 255})) << "nobody sees this frame: nothing is filled";
    device.Present();
    EXPECT_EQ(device.LastFrameStats().DrawCalls, 1) << "the frame is still drawn as far as SDL";
    EXPECT_EQ(device.LastFrameStats().Triangles, 1);

    auto file = app.DataFolder() / "shot.png";
    // Requested before the frame is drawn, because the clear and the triangle must both be filled
    // for the picture to be whole.
    device.RequestScreenshot(file);
    EXPECT_TRUE(device.Rasterizes());
    drawFrame();
    device.Present();
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    EXPECT_EQ(shot->GetPixel(2, 2), (Color32{0, 255, 0, 255}));
    // Outside the triangle, so red here shows that the clear was filled too.
    EXPECT_EQ(shot->GetPixel(15, 15), (Color32{255, 0, 0, 255}));
    // This test has no fixture, so it tidies the shared cache and screen itself.
    TextureCache::Clear();
    device.Close();
    Screen::Reset();
}

TEST_F(Device, GeometrySdlRefusesIsCountedAndLoggedOnce) {
    auto texture = Texture::Create("stretched", 1, 1, {kWhite});
    // The second vertex has u = 2, past the 0..1 range that SDL accepts for texture coordinates,
    // so SDL refuses the draw.
    const Vertex outside[3] = {{{0, 0}, kWhite, {0, 0}}, {{32, 0}, kWhite, {2, 0}}, {{0, 32}, kWhite, {0, 1}}};
    Target.DrawGeometry(texture.get(), outside, 3, nullptr, 0);
    Target.DrawGeometry(texture.get(), outside, 3, nullptr, 0);
    // Both refusals are counted, and apart from DrawCalls, while the log gets one error naming the
    // texture, so a bad draw repeated every frame does not flood it.
    EXPECT_EQ(Target.FrameStats().RefusedDraws, 2);
    EXPECT_EQ(Target.FrameStats().DrawCalls, 0);
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "stretched"));
    EXPECT_EQ(Target.ReadPixel(4, 4), kBlack);
}

TEST_F(Device, DrawListStartsACommandWhenStateChanges) {
    auto a = Texture::Create("a", 1, 1);
    DrawList list;
    list.SetTexture(a.get());
    list.AddRect(0, 0, 1, 1, kWhite);
    list.SetBlendMode(BlendMode::Add);
    list.AddRect(0, 0, 1, 1, kWhite);
    list.SetClip({0, 0, 4, 4});
    list.AddRect(0, 0, 1, 1, kWhite);
    list.AddRect(2, 2, 1, 1, kWhite);
    // One command for the first state, one after the blend mode changes and one after the clip is
    // set. The fourth rect changes nothing and joins the third command, which makes 2 * 6 = 12
    // indices.
    ASSERT_EQ(list.Commands().size(), 3u);
    const DrawCommand& last = list.Commands()[2];
    EXPECT_EQ(last.IndexCount, 12);
    // Indices count from the command's first vertex, so each command stands alone.
    for (int i = 0; i < last.IndexCount; ++i) {
        int index = list.Indices()[static_cast<size_t>(last.IndexOffset + i)];
        EXPECT_GE(index, 0);
        EXPECT_LT(index, last.VertexCount);
    }
    list.Clear();
    EXPECT_TRUE(list.Commands().empty());
    EXPECT_EQ(list.TriangleCount(), 0);
}

TEST_F(Device, TextureChangesUploadAgain) {
    auto texture = Texture::Create("changing", 1, 1, {Color32{255, 0, 0, 255}});
    DrawList list;
    list.SetTexture(texture.get());
    list.AddRect(0, 0, 8, 8, kWhite);
    Target.Submit(list);
    EXPECT_EQ(Target.ReadPixel(4, 4), (Color32{255, 0, 0, 255}));
    texture->SetPixels(2, 1, {Color32{0, 255, 0, 255}, Color32{0, 255, 0, 255}});
    // The same list is submitted again without being rebuilt, so the new pixels can only appear if
    // the device notices that the texture changed.
    Target.Submit(list);
    EXPECT_EQ(Target.ReadPixel(4, 4), (Color32{0, 255, 0, 255}));
    // Nine pixels are needed for 3x3 but none are given, so the call is refused with an error and
    // the texture keeps its 2x1 size.
    texture->SetPixels(3, 3, {});
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "changing"));
    EXPECT_EQ(texture->Width(), 2);
}

class Images : public Device {
protected:
    // Writes a PNG of one colour into the app's data folder and returns its path. The surface
    // borrows the vector's memory rather than copying it, so the pixels must outlive it; it is
    // freed before the vector goes out of scope. The row pitch is in bytes, four to a pixel.
    std::filesystem::path WritePng(const std::string& name, int w, int h, Color32 color) {
        std::vector<Color32> pixels(static_cast<size_t>(w * h), color);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        auto path = App.DataFolder() / name;
        EXPECT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0);
        SDL_FreeSurface(surface);
        return path;
    }
};

TEST_F(Images, PngLoadsWithItsPixelsAndIsCachedByPath) {
    auto path = WritePng("tile.png", 3, 2, {10, 200, 30, 255});
    auto texture = TextureCache::Load(path);
    EXPECT_FALSE(texture->IsPlaceholder());
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    // The last pixel of the 3x2 image, which also checks that the rows are read in full.
    EXPECT_EQ(texture->GetPixel(2, 1), (Color32{10, 200, 30, 255}));
    // Compares the shared pointers: a second load of the same path returns the same texture
    // object.
    EXPECT_EQ(TextureCache::Load(path), texture);
    auto sprite = TextureCache::LoadSprite(path, 3.0f);
    // 3 px at 3 px a unit is one unit wide.
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, 1.0f);
}

TEST_F(Images, RelativePathsReadFromTheAssetFolder) {
    WritePng("road.png", 1, 1, {1, 2, 3, 255});
    TextureCache::SetAssetFolder(App.DataFolder());
    auto texture = TextureCache::Load("road.png");
    // The folder is static and would outlast this test, so it is set back right after the load and
    // before any check.
    TextureCache::SetAssetFolder({});
    EXPECT_FALSE(texture->IsPlaceholder());
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{1, 2, 3, 255}));
}

TEST_F(Images, MissingOrBrokenPngGivesAnErrorNamingItAndAPlaceholder) {
    auto broken = App.DataFolder() / "broken.png";
    std::ofstream(broken) << "\x89PNG not really";
    auto empty = App.DataFolder() / "empty.png";
    // The braces matter: with parentheses this would declare a stream named empty instead of
    // creating the file.
    std::ofstream{empty};
    struct Case {
        std::filesystem::path File;
        const char* Reason;
    };
    // Four ways to fail: no such file, a file with bad content, a file of zero bytes, and a
    // folder, which is reported as not found.
    const Case cases[] = {{App.DataFolder() / "nowhere.png", "file not found"},
                          {broken, "not a readable image"},
                          {empty, "not a readable image"},
                          {App.DataFolder(), "file not found"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File.string());
        App.ClearLogs();
        auto texture = TextureCache::Load(c.File);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->IsPlaceholder());
        EXPECT_TRUE(App.HasLog(LogLevel::Error, c.File.string()));
        EXPECT_TRUE(App.HasLog(LogLevel::Error, c.Reason));
        // Cleared so that the count below covers the second load alone.
        App.ClearLogs();
        TextureCache::Load(c.File);
        EXPECT_EQ(App.CountLogs(LogLevel::Error), 0u) << "the error is logged once";
    }
}

TEST_F(Images, PlaceholderDrawsAsAMagentaChecker) {
    auto texture = TextureCache::Load(App.DataFolder() / "missing.png");
    DrawList list;
    list.SetTexture(texture.get());
    list.AddRect(0, 0, 32, 32, kWhite); // 2 px a texel: checker squares of 8 px
    Target.Submit(list);
    // A square is 4 texels wide. Magenta falls where the square's column and row add up to an even
    // number: (0, 0) and (1, 1) are magenta, (1, 0) is black.
    EXPECT_EQ(Target.ReadPixel(3, 3), kMagenta);
    EXPECT_EQ(Target.ReadPixel(11, 3), kBlack);
    EXPECT_EQ(Target.ReadPixel(11, 11), kMagenta);
}

TEST(ShapeSprites, ShapesAreWhiteOpaqueInsideClearOutsideAndSoftAtTheEdge) {
    TextureCache::Clear();
    struct Probe {
        const char* Name;
        std::shared_ptr<Sprite> Shape;
        int InsideX, InsideY, OutsideX, OutsideY;
    };
    // Polygon points have y up while pixels count rows from the top, so the triangle's apex at y =
    // 32 is in the top rows. Pixel (16, 28) is near the wide base, and (2, 2) is left of the apex.
    // The ring is probed the other way round from the circle: its band is solid and its centre is
    // clear.
    const Probe probes[] = {
        {"circle", ShapeSprites::Circle(32), 16, 16, 1, 1},
        {"ring", ShapeSprites::Ring(32, 4.0f), 16, 1, 16, 16},
        {"rounded rect", ShapeSprites::RoundedRect(40, 20, 8.0f), 20, 1, 0, 0},
        {"triangle", ShapeSprites::Polygon({{0, 0}, {32, 0}, {16, 32}}, 32, 32), 16, 28, 2, 2},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.Name);
        const Texture& t = *p.Shape->GetTexture();
        EXPECT_EQ(t.GetPixel(p.InsideX, p.InsideY), kWhite);
        EXPECT_EQ(t.GetPixel(p.OutsideX, p.OutsideY).a, 0);
        // Counts pixels with alpha from 21 to 234, leaving out values close to fully clear or
        // fully opaque.
        int partial = 0;
        for (const Color32& c : t.Pixels())
            if (c.a > 20 && c.a < 235) ++partial;
        EXPECT_GT(partial, 0) << "edges are anti-aliased";
    }
    EXPECT_EQ(ShapeSprites::Circle(32)->GetTexture(), probes[0].Shape->GetTexture()) << "kept once in the cache";
    // The size is part of what identifies a shape, so a circle one pixel larger gets a texture of
    // its own.
    EXPECT_NE(ShapeSprites::Circle(33)->GetTexture(), probes[0].Shape->GetTexture());
    // The border equals the corner radius of 8.
    EXPECT_FLOAT_EQ(probes[2].Shape->GetBorder().x, 8.0f);
}

} // namespace
} // namespace engine::test
