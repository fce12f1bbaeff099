/*
 * Opens a headless screen before each test and closes it after, at the size the derived fixture
 * passes to the constructor or else 200 x 400. Tests build their objects in between, advance them
 * through App and read the drawn result from Device. For a picture the order matters: show the
 * map, make or move the camera, step App so that a frame is drawn, and only then read pixels and
 * compare them with a tolerance.
 */
#pragma once
// A headless device and virtual clock for the map's scene objects, with a camera helper and the
// switch that shows a built continent's map the way the continent system's Active look ends up.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "game/map/CContinent.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace game::test {

// A channel may differ by the tolerance itself: at 6, 100 matches 106 but not 107. Alpha is not
// compared.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("TESSMARK_SOURCE_DIR")) return dir;
    // Climbs through map, game and tests to the root, so moving this header changes the number of
    // steps.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

inline std::filesystem::path ContinentsDir() { return SourceDir() / "assets" / "continents"; }

class WorldFixture : public ::testing::Test {
protected:
    explicit WorldFixture(int width = 200, int height = 400) : _width(width), _height(height) {}

    void SetUp() override {
        ASSERT_TRUE(engine::test::OpenHeadlessScreen(Device, _width, _height));
    }

    void TearDown() override { engine::test::CloseHeadlessScreen(Device); }

    engine::Camera* MakeCamera(engine::Vector2 at, float orthographicSize, engine::Color background) {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->Tag = "MainCamera";
        object->GetTransform()->SetPosition({at.x, at.y, -20.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->OrthographicSize = orthographicSize;
        camera->BackgroundColor = background;
        return camera;
    }

    // The map shown and the cover gone, as after the continent has become Active.
    static void ShowMap(CContinent& continent) {
        // A continent hides its map when it is created, so this must follow its first enable. The
        // four references are used unchecked and have to be set.
        continent.ActiveGO.Get()->SetActive(true);
        continent.CountryBordersParent.Get()->SetActive(true);
        continent.OuterCollidersParent.Get()->SetActive(true);
        continent.InactiveGO.Get()->SetActive(false);
    }

    engine::Color32 PixelAtWorld(const engine::Camera& camera, engine::Vector2 world) {
        engine::Vector3 screen = camera.WorldToScreenPoint(engine::Vector3(world, 0.0f));
        // The camera's screen y is turned into the device's own row before the read.
        return Device.ReadPixel(static_cast<int>(screen.x), static_cast<int>(engine::Screen::DeviceY(screen.y)));
    }

    engine::test::TestApp App;
    engine::RenderDevice Device;

private:
    int _width;
    int _height;
};

} // namespace game::test
