// One scene with everything a game screen draws: a camera over sprites, a line and instanced
// quads, and a canvas on top with nested rect transforms, images, and a button with a label.
// It is rendered headless to PNG files and the files are read back, so a broken layout, a lost
// draw call or a wrong draw order fails here.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kPanel{64, 64, 64, 255};
constexpr Color32 kSky{0, 0, 64, 255};

// A screen point and the colour the picture must have there.
struct Probe {
    const char* What;
    Vector2 Screen;
    Color32 Expected;
};

// A picture read back from its PNG, with the screen's y-up coordinates.
struct Shot {
    std::shared_ptr<Texture> Image;
    Color32 At(float x, float y) const {
        return Image->GetPixel(static_cast<int>(x), Image->Height() - 1 - static_cast<int>(y));
    }
};

class SceneScreenshot : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // 10 world units of height: 40 pixels a unit, the world origin at the screen's centre.
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->Tag = "MainCamera";
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->OrthographicSize = 5.0f;
        camera->BackgroundColor = Color(0.0f, 0.0f, 0.25f);

        GameObject* square = GameObject::Create("Square");
        square->GetTransform()->SetPosition({-1.5f, 3.0f, 0.0f});
        square->AddComponent<SpriteRenderer>()->SetColor(Color::Red());

        GameObject* dot = GameObject::Create("Dot");
        dot->GetTransform()->SetPosition({1.5f, 3.0f, 0.0f});
        auto* dotRenderer = dot->AddComponent<SpriteRenderer>();
        dotRenderer->SetSprite(ShapeSprites::Circle(64, 64.0f)); // one unit across
        dotRenderer->SetColor(Color(1.0f, 1.0f, 0.0f));

        auto* road = GameObject::Create("Road")->AddComponent<LineRenderer>();
        road->SetPositions({{-2.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}});
        road->StartWidth = road->EndWidth = 0.25f;
        road->StartColor = road->EndColor = Color::Green();

        _tiles.SetColor(Color::Blue());
        for (int i = 0; i < 3; ++i)
            _matrices[i] = Matrix4x4::TRS({-1.5f + 1.5f * static_cast<float>(i), -0.5f, 0.0f}, Quaternion::Identity(), {0.6f, 0.6f, 1.0f});

        // A bottom panel stretched across the canvas, a badge in its top-right corner, and a button
        // in its middle whose label fills it.
        GameObject* panelObject = GameObject::Create("Panel", Root());
        _panel = panelObject->AddComponent<RectTransform>();
        _panel->SetAnchors({0, 0}, {1, 0});
        _panel->SetPivot({0.5f, 0});
        _panel->SetAnchoredPosition({0, 10});
        _panel->SetSizeDelta({-20, 130});
        panelObject->AddComponent<Image>()->SetColor(Color(0.25f, 0.25f, 0.25f));

        RectTransform* badge = MakeRect(panelObject, "Badge", {-5, -5}, {20, 20}, {1, 1}, {1, 1});
        badge->GetGameObject()->AddComponent<Image>()->SetColor(Color(1.0f, 1.0f, 0.0f));

        RectTransform* buttonRect = MakeRect(panelObject, "Button", {}, {120, 50}, {0.5f, 0.5f}, {0.5f, 0.5f});
        buttonRect->GetGameObject()->AddComponent<Image>()->SetColor(Color::White());
        buttonRect->GetGameObject()->AddComponent<Button>();
        _buttonRect = buttonRect;
        GameObject* labelObject = GameObject::Create("Label", buttonRect->GetGameObject());
        labelObject->AddComponent<RectTransform>()->Stretch();
        _label = labelObject->AddComponent<Text>();
        _label->SetText("OK");
        _label->SetFontSize(28);
        _label->SetAlignment(TextAnchor::MiddleCenter);
        _label->SetColor(Color::Black());
    }

    // Draws one frame (the instanced quads are queued for each frame, as the game does) into a PNG
    // and loads it back.
    Shot TakeShot(const std::string& name) {
        Graphics::DrawMeshInstanced(_quad, _tiles, _matrices, 3);
        auto file = App.DataFolder() / (name + ".png");
        Device.RequestScreenshot(file);
        Frame();
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        Shot shot{TextureCache::Load(file)};
        EXPECT_FALSE(shot.Image->IsPlaceholder()) << file;
        return shot;
    }

    template <size_t N>
    static void ExpectColours(const Shot& shot, const Probe (&probes)[N]) {
        for (const Probe& p : probes)
            EXPECT_TRUE(Near(shot.At(p.Screen.x, p.Screen.y), p.Expected, 6))
                << p.What << " at " << p.Screen.x << "," << p.Screen.y << " is " << shot.At(p.Screen.x, p.Screen.y);
    }

    // Dark label pixels inside a screen rect, and the middle of them.
    static int DarkPixels(const Shot& shot, Rect rect, Vector2* centre = nullptr) {
        int count = 0;
        Vector2 sum{};
        for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y)
            for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
                Color32 c = shot.At(static_cast<float>(x), static_cast<float>(y));
                if (c.r + c.g + c.b < 150) {
                    ++count;
                    sum = sum + Vector2(static_cast<float>(x), static_cast<float>(y));
                }
            }
        if (centre != nullptr && count > 0) *centre = sum * (1.0f / static_cast<float>(count));
        return count;
    }

    RectTransform* _panel = nullptr;
    RectTransform* _buttonRect = nullptr;
    Text* _label = nullptr;
    Mesh _quad = Mesh::Quad();
    Material _tiles;
    Matrix4x4 _matrices[3];
};

TEST_F(SceneScreenshot, EveryKindOfDrawingLandsWhereItsSceneSaysInThePng) {
    Shot shot = TakeShot("scene");
    ASSERT_EQ(shot.Image->Width(), kWidth);
    ASSERT_EQ(shot.Image->Height(), kHeight);
    ASSERT_FALSE(_label->HasFontError());

    const Probe probes[] = {
        {"the sprite's centre", {40, 320}, kRed},
        {"inside the sprite's edge", {22, 338}, kRed},
        {"just outside the sprite", {62, 320}, kSky},
        {"the circle sprite's centre", {160, 320}, kYellow},
        {"outside the circle, inside its square", {142, 302}, kSky},
        {"the line's middle", {100, 240}, kGreen},
        {"above the line", {100, 250}, kSky},
        {"past the line's end", {185, 240}, kSky},
        {"the first instanced quad", {40, 180}, kBlue},
        {"the last instanced quad", {160, 180}, kBlue},
        {"between the quads", {70, 180}, kSky},
        {"the panel", {20, 20}, kPanel},
        {"the panel's corner badge", {175, 125}, kYellow},
        {"left of the badge", {160, 125}, kPanel},
        {"the button's edge", {45, 55}, kWhite},
        {"right of the button", {165, 75}, kPanel},
        {"under the panel", {100, 5}, kSky},
    };
    ExpectColours(shot, probes);

    // The button covers screen 40..160 x 50..100; its label is drawn inside it, centred.
    Vector2 centre;
    int inside = DarkPixels(shot, {40, 50, 120, 50}, &centre);
    EXPECT_GT(inside, 40) << "the label's glyphs are on the button";
    EXPECT_NEAR(centre.x, 100.0f, 8.0f);
    EXPECT_NEAR(centre.y, 75.0f, 8.0f);
    EXPECT_EQ(DarkPixels(shot, {40, 100, 120, 10}) + DarkPixels(shot, {40, 40, 120, 10}), 0) << "nothing of it outside";
}

TEST_F(SceneScreenshot, AfterAResizeAnchorsFollowTheEdgesAndTheWorldKeepsItsHeight) {
    TakeShot("before");
    Device.Resize(300, 500);
    Shot shot = TakeShot("after");
    ASSERT_EQ(shot.Image->Width(), 300);
    ASSERT_EQ(shot.Image->Height(), 500);

    // 50 pixels a unit now, the world origin at (150, 250).
    const Probe probes[] = {
        {"the sprite's centre", {75, 400}, kRed},
        {"the circle's centre", {225, 400}, kYellow},
        {"the line's middle", {150, 300}, kGreen},
        {"an instanced quad", {225, 225}, kBlue},
        {"the panel stretched to the new right edge", {285, 20}, kPanel},
        {"the badge moved with the panel's corner", {275, 125}, kYellow},
        {"where the badge was", {175, 125}, kPanel},
        {"the button's left edge, still centred", {95, 55}, kWhite},
        {"left of the button", {85, 75}, kPanel},
    };
    ExpectColours(shot, probes);
    EXPECT_EQ(_buttonRect->GetScreenRect(), Rect(90, 50, 120, 50));
    Vector2 centre;
    EXPECT_GT(DarkPixels(shot, {90, 50, 120, 50}, &centre), 40);
    EXPECT_NEAR(centre.x, 150.0f, 8.0f);
    EXPECT_EQ(_label->RenderCount(), 1u) << "a label that did not change size is not rendered again";
}

} // namespace
} // namespace engine::test
