/*
 * Checks how an orthographic camera converts between world, viewport and screen points, which
 * camera counts as the main one, and how the screen's safe area behaves. The fixture puts one
 * camera at z = -10 over a 540x960 screen, and the tests then move it, resize the screen or add a
 * second camera. Screen is static state shared between tests, so it is reset before and after each
 * test here.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraConversions : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Screen::SetSize(540, 960);
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        Cam = object->AddComponent<Camera>();
        // Half the visible height: 16 units over 960 px is 60 px a unit, so 540 px show 9 units
        // across.
        Cam->OrthographicSize = 8.0f;
    }
    void TearDown() override { Screen::Reset(); }
    TestApp App;
    Camera* Cam = nullptr;
};

TEST_F(CameraConversions, KnownPointsLandWhereTheScreenSaysTheyShould) {
    // The z of a screen point is the distance in front of the camera: 0 - (-10) = 10.
    ExpectNear(Cam->WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
    ExpectNear(Cam->WorldToScreenPoint({0, 8, 0}), {270, 960, 10}); // half height up is the top edge
    ExpectNear(Cam->WorldToViewportPoint({4.5f, -8, 5}), {1.0f, 0.0f, 15}); // aspect 9:16 gives 4.5 to the side
    ExpectNear(Cam->ScreenToWorldPoint({0, 0, 10}), {-4.5f, -8, 0});
    EXPECT_FLOAT_EQ(Cam->Aspect(), 540.0f / 960.0f);
}

TEST_F(CameraConversions, ConversionsRoundTripForMovedTurnedAndPartialCameras) {
    struct Case {
        const char* Name;
        Vector3 Position;
        float RollDegrees;
        float Size;
        Rect Viewport;
    };
    const Case cases[] = {
        {"moved", {12.0f, -3.0f, -10.0f}, 0.0f, 8.0f, {0, 0, 1, 1}},
        {"rolled", {1.0f, 2.0f, -5.0f}, 30.0f, 3.0f, {0, 0, 1, 1}},
        {"viewport", {0, 0, -10}, 0.0f, 20.0f, {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {3.5f, -7.25f, 0}, {-100, 40, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Cam->GetTransform()->SetPositionAndRotation(c.Position, Quaternion::Euler(0, 0, c.RollDegrees));
        Cam->OrthographicSize = c.Size;
        Cam->ViewportRect = c.Viewport;
        for (const Vector3& p : points) {
            ExpectNear(Cam->ScreenToWorldPoint(Cam->WorldToScreenPoint(p)), p, 2e-3f);
            ExpectNear(Cam->ViewportToWorldPoint(Cam->WorldToViewportPoint(p)), p, 2e-3f);
            Vector3 screen{100.0f, 700.0f, 4.0f};
            // Looser than the world checks because this error is in pixels: at size 3 a unit is
            // 960 / 6 = 160 px, which magnifies rounding.
            ExpectNear(Cam->WorldToScreenPoint(Cam->ScreenToWorldPoint(screen)), screen, 2e-2f);
            ExpectNear(Cam->ViewportToScreenPoint(Cam->ScreenToViewportPoint(screen)), screen, 1e-3f);
        }
    }
}

TEST_F(CameraConversions, RayStartsUnderThePointAndLooksAlongTheCamera) {
    Cam->GetTransform()->SetPosition({2.0f, 1.0f, -10.0f});
    Ray ray = Cam->ScreenPointToRay(Vector2{270.0f, 480.0f});
    // The ray starts on the near plane, not at the camera, so the checks below subtract
    // NearClipPlane to reach z = 0.
    ExpectNear(ray.Origin, {2.0f, 1.0f, -10.0f + Cam->NearClipPlane});
    ExpectNear(ray.Direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(10.0f - Cam->NearClipPlane), {2.0f, 1.0f, 0.0f});
    Ray corner = Cam->ScreenPointToRay(Vector2{0.0f, 960.0f});
    // The top-left corner of the screen is 4.5 units left of x = 2 and 8 above y = 1.
    ExpectNear(corner.GetPoint(10.0f - Cam->NearClipPlane), {2.0f - 4.5f, 9.0f, 0.0f});
}

TEST_F(CameraConversions, ResizeKeepsTheVerticalSizeAndChangesTheWidth) {
    Rect before = Cam->VisibleWorldRect();
    Screen::SetSize(1080, 960);
    Rect after = Cam->VisibleWorldRect();
    EXPECT_NEAR(after.height, before.height, 1e-4f);
    // The aspect goes from 0.5625 to 1.125 at the same height, so 9 units across become 18.
    EXPECT_NEAR(after.width, before.width * 2.0f, 1e-3f);
}

TEST_F(CameraConversions, MainPrefersTheTaggedCameraAndFallsBackToTheFirst) {
    EXPECT_EQ(Camera::Main(), Cam);
    GameObject* other = GameObject::Create("Other");
    auto* tagged = other->AddComponent<Camera>();
    // Without the tag a second camera does not take over from the first.
    EXPECT_EQ(Camera::Main(), Cam);
    other->Tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), tagged);
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), Cam);
    Cam->SetEnabled(false);
    // Both are out now: the tagged camera's object is inactive and the first camera is disabled.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Screen, SafeAreaIsTheWholeScreenUntilANotchIsSimulated) {
    Screen::Reset();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeArea({0, 40, 540, 880});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 540, 880}));
    Screen::SetSize(600, 1000);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 540, 880})) << "a simulated notch stays put";
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 600, 1000}));
    // Screen y counts up from the bottom and device y down from the top, so y = 0 maps to the full
    // height of 1000.
    EXPECT_FLOAT_EQ(Screen::DeviceY(0.0f), 1000.0f);
    Screen::Reset();
}

} // namespace
} // namespace engine::test
