// A canvas placed in the world: its image and label are drawn where the map camera shows them, in
// the world pass among the sprites, and taps reach them through SDL's event queue and the event
// system, ranked above world colliders and below screen UI.
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/CanvasWorldRenderer.h"
#include "tests/engine/ui/UiFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

// Notes the clicks its object receives.
class Clicks : public Component, public IPointerClickHandler {
public:
    // The log is borrowed, not owned, and must outlive the clicks sent to this component.
    explicit Clicks(std::vector<std::string>* log) : _log(log) {}
    void OnPointerClick(PointerEventData& e) override {
        // Names are added in the order the clicks arrive, so a test can see both who was hit and
        // in what sequence.
        _log->push_back(GetGameObject()->GetName());
        // This is the point where the button went down, taken from the press raycast and not from
        // the release.
        LastWorld = e.PointerPressRaycast.WorldPosition;
    }
    Vector3 LastWorld;

private:
    std::vector<std::string>* _log;
};

// Adds a map camera, an event system and a world canvas to the screen canvas of the base fixture.
// The world canvas holds a red panel that logs its clicks and a white label, so tests can tell its
// parts apart by colour and its hits by name.
class WorldCanvas : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Input state and SDL's queue are shared by the whole program, so whatever an earlier test
        // left there is dropped before the first frame.
        Input::Reset();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();

        // 40 pixels a unit, the world origin at screen (100, 200).
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->Tag = "MainCamera";
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        // The scale follows from the view's height: 400 pixels over the default 10 world units.
        MapCamera = cameraObject->AddComponent<Camera>();
        MapCamera->BackgroundColor = Color::Black();
        cameraObject->AddComponent<PhysicsRaycaster>();

        // A 100 x 50 canvas at 0.02 units each: 2 x 1 units standing on (1, 1), so screen 100..180 x 240..280.
        GameObject* bubble = GameObject::Create("Bubble");
        bubble->GetTransform()->SetPosition({1, 1, 0});
        bubble->GetTransform()->SetLocalScale({0.02f, 0.02f, 1});
        auto* rect = bubble->AddComponent<RectTransform>();
        rect->SetSizeDelta({100, 50});
        // The pivot at the bottom middle puts the canvas at x 0 to 2 and y 1 to 2 in the world. On
        // screen that is 100 + 0 x 40 to 100 + 2 x 40 across, and 200 + 1 x 40 to 200 + 2 x 40 up.
        rect->SetPivot({0.5f, 0});
        Bubble = bubble->AddComponent<Canvas>();
        Bubble->SetRenderMode(RenderMode::WorldSpace);
        bubble->AddComponent<GraphicRaycaster>();
        GameObject* panel = GameObject::Create("Panel", bubble);
        panel->AddComponent<RectTransform>()->Stretch();
        Panel = panel->AddComponent<Image>();
        Panel->SetColor(Color::Red());
        panel->AddComponent<Clicks>(&Log);
        GameObject* label = GameObject::Create("Label", panel);
        label->AddComponent<RectTransform>()->Stretch();
        Label = label->AddComponent<Text>();
        Label->SetText("+7");
        Label->SetFontSize(30);
        Label->SetAlignment(TextAnchor::MiddleCenter);
        // The label lies over the panel, so it is left out of raycasts to let a tap on the text
        // hit the panel, which has the click handler.
        Label->RaycastTarget = false;
    }
    void TearDown() override {
        Input::Reset();
        UiFixture::TearDown();
    }

    // A click through SDL's queue at a screen point (y up), as a window would send it.
    void Click(float x, float y) {
        // Press and release go through separate frames, so the event system sees the button held
        // before it is let go.
        for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(x);
            // SDL counts y down from the top, so screen y 260 is sent as 140.
            event.button.y = static_cast<int>(kHeight - y);
            // SDL copies the event into its queue, so the local variable may go out of scope.
            SDL_PushEvent(&event);
            Frame();
        }
    }

    static void ExpectNear(Rect actual, Rect expected) {
        // The canvas scale of 0.02 has no exact float value, so edges are compared within a
        // hundredth of a pixel.
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.width, expected.width, 0.01f);
        EXPECT_NEAR(actual.height, expected.height, 0.01f);
    }

    // White label pixels inside a screen rect.
    int WhitePixels(Rect r) {
        int count = 0;
        for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x) {
                Color32 c = At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // The red panel has no green or blue, so it never counts, and neither do glyph
                // edges that blend mostly into the red.
                if (c.r > 200 && c.g > 200 && c.b > 200) ++count;
            }
        return count;
    }

    Camera* MapCamera = nullptr;
    Canvas* Bubble = nullptr;
    Image* Panel = nullptr;
    Text* Label = nullptr;
    // Clicks components get a pointer to this list, so hits on different objects end up in one
    // order.
    std::vector<std::string> Log;
};

TEST_F(WorldCanvas, ItsGraphicsStandWhereTheCameraShowsThemAndFollowPanAndZoom) {
    Frame();
    ExpectNear(Bubble->PixelRect(), Rect(100, 240, 80, 40));
    // The two red probes lie two pixels inside opposite corners, the black ones two pixels outside
    // the left and top edges.
    EXPECT_TRUE(Near(At(102, 242), kRed));
    EXPECT_TRUE(Near(At(178, 278), kRed));
    EXPECT_TRUE(Near(At(98, 260), kBlack)) << "nothing left of it";
    EXPECT_TRUE(Near(At(140, 282), kBlack)) << "nothing above it";
    EXPECT_GT(WhitePixels({100, 240, 80, 40}), 20) << "the label is on it";
    // The areas stop two pixels short of the bubble below and start two pixels above it, so
    // rounding at its edges does not matter.
    EXPECT_EQ(WhitePixels({0, 0, 200, 238}) + WhitePixels({0, 282, 200, 118}), 0);

    MapCamera->GetTransform()->SetPosition({1, 0, -10}); // pan one unit right: the bubble moves 40 pixels left
    Frame();
    EXPECT_TRUE(Near(At(62, 242), kRed));
    // The bubble now spans x 60 to 140, so this point, red before the pan, shows the background.
    EXPECT_TRUE(Near(At(142, 260), kBlack));

    MapCamera->OrthographicSize = 2.5f; // zoom in twice: 80 pixels a unit about the camera's centre (1, 0)
    Frame();
    // The bubble runs from one unit left to one unit right of the camera, so 100 - 80 to 100 + 80
    // across. Its height from 1 to 2 units becomes 200 + 80 to 200 + 160.
    ExpectNear(Bubble->PixelRect(), Rect(20, 280, 160, 80));
    EXPECT_TRUE(Near(At(22, 282), kRed));
    EXPECT_TRUE(Near(At(178, 358), kRed));
    // Doubling both directions gives about four times the pixels, hence a limit of 80 where 20 was
    // enough before.
    EXPECT_GT(WhitePixels({20, 280, 160, 80}), 80) << "the label grows with the zoom";

    // A smooth zoom out, a little every frame: the label is rendered now and then, not every frame,
    // and always stays on the bubble.
    uint64_t renders = Label->RenderCount();
    for (int frame = 0; frame < 30; ++frame) {
        // The half height grows from 2.55 to 4.0, and 400 pixels over 8 units is the 50 pixels a
        // unit named below.
        MapCamera->OrthographicSize = 2.5f + 0.05f * static_cast<float>(frame + 1);
        Frame();
        Rect bubble = Bubble->PixelRect();
        // The bubble shrinks with each step, so its rect is read anew and strips of 20 pixels just
        // below and above it are searched for stray label pixels.
        ASSERT_EQ(WhitePixels({0, bubble.YMin() - 21, 200, 20}) + WhitePixels({0, bubble.YMax() + 1, 200, 20}), 0) << frame;
    }
    // The logarithm to base 2 of 80 / 50 is about 0.68, or 2.7 quarter octaves. That crosses at
    // most three steps, and the limit leaves one render to spare.
    EXPECT_LE(Label->RenderCount() - renders, 4u) << "from 80 to 50 pixels a unit is under three quarter octaves";
    EXPECT_GT(WhitePixels(Bubble->PixelRect()), 20);
}

TEST_F(WorldCanvas, ItDrawsInTheWorldPassSortedWithSpritesAndUnderScreenUi) {
    // The square covers the left half of the bubble, so x 120 shows which of the two is on top and
    // x 160 shows the bubble alone. Both points keep clear of the white label in the middle.
    GameObject* square = GameObject::Create("Square");
    square->GetTransform()->SetPosition({0.5f, 1.5f, 0});
    auto* sprite = square->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color::Blue()); // one unit: screen 100..140 x 240..280
    sprite->SortingOrder = 5;
    Bubble->SetSortingOrder(10);
    Frame();
    EXPECT_TRUE(Near(At(120, 260), kRed)) << "a higher sort order draws over the sprite";
    Bubble->SetSortingOrder(0);
    Frame();
    EXPECT_TRUE(Near(At(120, 260), kBlue)) << "a lower one under it";
    EXPECT_TRUE(Near(At(160, 260), kRed));
    // The canvas passes its order on to a renderer component on the same object, which the test
    // did not add itself.
    EXPECT_EQ(Bubble->GetGameObject()->GetComponent<CanvasWorldRenderer>()->SortingOrder, 0);

    MakeImage(Root(), "ScreenPanel", {150, 200, 50, 100}, Color::Green());
    Frame();
    EXPECT_TRUE(Near(At(170, 260), kGreen)) << "screen UI covers the world canvas";

    MapCamera->ViewportRect = {0.0f, 0.0f, 0.6f, 1.0f}; // the camera draws only screen x 0..120
    Frame();
    // The narrower view has its centre at x 60 and still 40 pixels a unit, so the bubble would
    // reach from 60 to 140. Pixel 130 lies in the part that the view cuts off at 120.
    EXPECT_TRUE(Near(At(130, 270), kBlack)) << "clipped to its camera's view";

    Bubble->SetEnabled(false);
    MapCamera->ViewportRect = {0.0f, 0.0f, 1.0f, 1.0f};
    Frame();
    // This column is just right of the blue square, which ends at 140, and left of the green
    // panel, which starts at 150, so black means the bubble is gone.
    EXPECT_TRUE(Near(At(140, 260), kBlack)) << "a disabled world canvas draws nothing";
    Bubble->SetEnabled(true);
    Bubble->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    Frame();
    // The point is far outside the bubble's place in the world, so red here means that the canvas
    // now fills the screen.
    EXPECT_TRUE(Near(At(10, 10), kRed)) << "back on the screen it covers the screen";
}

TEST_F(WorldCanvas, ATapReachesItThroughTheEventSystemAboveTheWorldAndBelowScreenUi) {
    GameObject* city = GameObject::Create("City"); // a collider under the bubble and beside it
    city->GetTransform()->SetPosition({1, 1, 0});
    // Four units centred on (1, 1) cover screen 60 to 220 by 160 to 320, which surrounds the
    // bubble and leaves room to tap beside it.
    city->AddComponent<BoxCollider2D>()->SetSize({4, 4});
    city->AddComponent<Clicks>(&Log);
    Bubble->SetSortingOrder(10); // above the map's sprites, and still under the screen canvas of order 0
    Frame();

    Click(140, 260);
    ASSERT_EQ(Log, std::vector<std::string>{"Panel"}) << "the bubble takes the tap before the collider under it";
    auto* clicks = Panel->GetGameObject()->GetComponent<Clicks>();
    // Screen (140, 260) is (40 / 40, 60 / 40) = (1, 1.5) in the world. The tolerance of 0.05 units
    // is two pixels.
    EXPECT_NEAR(clicks->LastWorld.x, 1.0f, 0.05f) << "the hit knows its world point";
    EXPECT_NEAR(clicks->LastWorld.y, 1.5f, 0.05f);

    Click(140, 230);
    EXPECT_EQ(Log.back(), "City") << "below the bubble the collider gets it";

    MapCamera->GetTransform()->SetPosition({1, 0, -10});
    Frame();
    Log.clear();
    // After the pan the bubble spans x 60 to 140 and the collider 20 to 180, so 160 is on the city
    // alone and 100 is on both.
    Click(160, 260);
    EXPECT_EQ(Log, std::vector<std::string>{"City"}) << "the panned-away bubble no longer covers that point";
    Click(100, 260);
    EXPECT_EQ(Log.back(), "Panel") << "it is hit where it moved to";

    // The panel's canvas has order 0 and the bubble 10, so a win for the panel shows that screen
    // UI is ranked before sort orders are compared.
    Image* screenPanel = MakeImage(Root(), "ScreenPanel", {0, 200, 200, 100}, Color::Green());
    screenPanel->GetGameObject()->AddComponent<Clicks>(&Log);
    Frame();
    Click(100, 260);
    EXPECT_EQ(Log.back(), "ScreenPanel") << "screen UI is above the world canvas";
}

// A bubble over a city as the map shows it: a world canvas with a rounded panel, a colour emoji and
// a Roboto label, standing over a city sprite, at the phone size. For looking at.
TEST(WorldCanvasPicture, ABubbleOverACity) {
    // The picture needs a screen of 540 x 960, so the test opens its own device instead of using
    // the fixture, and must close it itself.
    TestApp app;
    RenderDevice device;
    ASSERT_TRUE(OpenHeadlessScreen(device, 540, 960));
    IconAtlas::Clear();
    SpriteCatalogue::Clear();
    // TESSMARK_SOURCE_DIR must be set in the environment to the folder that contains assets.
    ASSERT_TRUE(SpriteCatalogue::Load(std::filesystem::path(std::getenv("TESSMARK_SOURCE_DIR")) / "assets" / "sprites" / "Sprites.json"));

    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->Tag = "MainCamera";
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize = 2.5f; // 192 pixels a unit
    camera->BackgroundColor = Color(0.561f, 0.839f, 0.58f);
    // The name serves twice, as the object's name and as the key of its sprite in the catalogue.
    auto sprite = [](const char* name, Vector3 at, float scale, int order) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        object->GetTransform()->SetLocalScale({scale, scale, 1});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SpriteCatalogue::Get(name));
        renderer->SortingOrder = order;
    };
    sprite("CityCircleGrade3", {0, -0.6f, 0}, 0.8f, 1);
    sprite("CityTowerOrangeGrade3", {0, -0.55f, 0}, 1.0f, 2);

    // 240 x 96 canvas units at 1/200 of a unit each: 1.2 x 0.48 units, standing above the city.
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->GetTransform()->SetPosition({0, -0.05f, 0});
    bubble->GetTransform()->SetLocalScale({0.005f, 0.005f, 1});
    auto* rect = bubble->AddComponent<RectTransform>();
    rect->SetSizeDelta({240, 96});
    rect->SetPivot({0.5f, 0});
    auto* canvas = bubble->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetSortingOrder(10);
    // The anchors are fractions of the parent and the size delta is zero, so the rect is exactly
    // the box between them. The icon's 0.05 to 0.38 of 240 units, for example, makes it 79.2 units
    // wide.
    auto child = [](GameObject* parent, const char* name, Vector2 min, Vector2 max) {
        GameObject* object = GameObject::Create(name, parent);
        auto* r = object->AddComponent<RectTransform>();
        r->SetAnchors(min, max);
        r->SetSizeDelta({});
        return object;
    };
    // The shadow is created before the panel and lies under it, with six units showing below the
    // panel's lower edge.
    auto* shadow = child(bubble, "Shadow", {0, 0}, {1, 1})->AddComponent<Image>();
    shadow->GetRectTransform()->SetAnchoredPosition({0, -6});
    shadow->CornerRadius = 24;
    shadow->SetColor(Color(0, 0, 0, 0.35f));
    auto* panel = child(bubble, "Panel", {0, 0}, {1, 1})->AddComponent<Image>();
    panel->CornerRadius = 24;
    panel->SetColor(Color(1, 1, 1, 0.96f));
    auto* icon = child(bubble, "Icon", {0.05f, 0.1f}, {0.38f, 0.9f})->AddComponent<Image>();
    icon->SetSprite(IconAtlas::Emoji("💰"));
    auto* label = child(bubble, "Amount", {0.38f, 0}, {0.97f, 1})->AddComponent<Text>();
    label->SetFont(FontCache::kRobotoBold);
    label->SetText("+1.2k");
    label->SetFontSize(56);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The channels are 32, 36 and 42, which add up to 110 and so fall under the limit of 200 for
    // dark samples below.
    label->SetColor(Color(0x20 / 255.0f, 0x24 / 255.0f, 0x2A / 255.0f));

    std::filesystem::create_directories("screenshots");
    auto file = std::filesystem::absolute("screenshots/world-canvas-bubble.png");
    // The request comes before the step, because the frame drawn by that step is the one written
    // to the file.
    device.RequestScreenshot(file);
    app.Step();
    auto shot = TextureCache::Load(file);
    ASSERT_FALSE(shot->IsPlaceholder());
    // Probes are given in world units and go through the camera, then DeviceY turns the upward y
    // into an image row.
    auto at = [&](Vector2 world) {
        Vector3 screen = camera->WorldToScreenPoint(Vector3(world, 0));
        return shot->GetPixel(static_cast<int>(screen.x), static_cast<int>(Screen::DeviceY(screen.y)));
    };
    // The point lies between the panel's left edge at -0.6 and the icon's at -0.54. The panel is
    // 96 percent opaque, so even over black it would show about 245, within 14 of white.
    EXPECT_TRUE(Near(at({-0.55f, 0.2f}), Color32{255, 255, 255, 255}, 14)) << "the panel's white";
    // This is the camera's background colour in bytes: 0.561 x 255 is 143, 0.839 x 255 is 214 and
    // 0.58 x 255 is 148.
    EXPECT_TRUE(Near(at({-0.7f, 0.2f}), Color32{143, 214, 148, 255}, 6)) << "the map beside it";
    EXPECT_FALSE(label->UsesFallbackFont());
    int dark = 0, colour = 0;
    // A step of 0.01 units is 1.92 pixels, so the totals count samples, not pixels.
    for (float x = -0.6f; x < 0.6f; x += 0.01f)
        for (float y = 0.0f; y < 0.43f; y += 0.01f) {
            Color32 c = at({x, y});
            dark += c.r + c.g + c.b < 200 ? 1 : 0;
            // The gap between the strongest and weakest channel marks strong colour. White and the
            // dark text have almost none, and the map's green, which may show at the rounded
            // corners, has 214 - 143 = 71, below the limit.
            colour += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80 ? 1 : 0;
        }
    EXPECT_GT(dark, 100) << "the amount is written on it";
    EXPECT_GT(colour, 100) << "the money bag is in colour";
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
    // The shared sprite and icon caches are emptied while the device is still open, and the next
    // test starts without these entries.
    SpriteCatalogue::Clear();
    IconAtlas::Clear();
    CloseHeadlessScreen(device);
}

} // namespace
} // namespace engine::test
