#pragma once
// A headless device on a virtual clock with one camera: 200x400 pixels showing 10 units of height,
// so one unit is 40 pixels and the world origin sits at device pixel (100, 200).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace engine::test {

inline constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};

inline bool Near(Color32 a, Color32 b) {
    constexpr int tolerance = 3; // the software rasterizer rounds colour maths slightly differently
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        TextureCache::Clear();
        RenderPipeline::Reset();
        RenderDeviceOptions options;
        options.Width = 200;
        options.Height = 400;
        options.Headless = true;
        ASSERT_TRUE(Device.Open(options));
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->Tag = "MainCamera";
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        MainCamera = cameraObject->AddComponent<Camera>();
        MainCamera->OrthographicSize = 5.0f;
        MainCamera->BackgroundColor = kBackground;
    }

    void TearDown() override {
        RenderPipeline::Reset();
        Device.Close();
    }

    SpriteRenderer* AddSquare(Vector3 position, Color color, float size = 1.0f) {
        GameObject* object = GameObject::Create("Square");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale({size, size, 1.0f});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetColor(color);
        return renderer;
    }

    // Device pixel under a world point, for this fixture's camera.
    Color32 PixelAtWorld(Vector2 world) {
        Vector3 screen = MainCamera->WorldToScreenPoint(Vector3(world, 0.0f));
        return Device.ReadPixel(static_cast<int>(screen.x), static_cast<int>(Screen::DeviceY(screen.y)));
    }

    TestApp App;
    RenderDevice Device;
    Camera* MainCamera = nullptr;
};

} // namespace engine::test
