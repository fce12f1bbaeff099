/*
 * Checks how the pool splits its instances into instanced draw calls of at most 1023 and how it
 * answers settings outside their enumerations. The tests fill a pool, draw it and count what
 * reached the static draw queue of Graphics, while the TestApp in the fixture records the log. The
 * pools hold pointers to the mesh and material of the fixture, which outlive them.
 */
#include "framework/utilities/DrawMeshInstancedPool.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

class DrawMeshInstancedPoolTest : public ::testing::Test {
protected:
    // The queue is static, so calls left by another test would be counted here unless it is
    // emptied first.
    void SetUp() override { engine::Graphics::ClearQueue(); }
    void TearDown() override { engine::Graphics::ClearQueue(); }
    TestApp app;
    engine::Mesh mesh = engine::Mesh::Quad();
    engine::Material material;
};

TEST_F(DrawMeshInstancedPoolTest, DrawsInCallsOfAtMost1023) {
    struct Case {
        int instances;
        int calls;
    };
    DrawMeshInstancedPool pool(&mesh, &material, nullptr);
    // The largest case comes first: 2046 = 2 x 1023 grows the pool, and the smaller ones refill it
    // after Clear, so Size still reports 2046 at the end.
    for (const Case& c : {Case{2046, 2}, Case{1024, 2}, Case{1023, 1}, Case{1, 1}, Case{0, 0}}) {
        engine::Graphics::ClearQueue();
        pool.Clear();
        for (int i = 0; i < c.instances; ++i) pool.Add(engine::Matrix4x4::Translate({float(i), 0, 0}));
        pool.Draw();
        EXPECT_EQ(engine::Graphics::QueuedCallCount(), c.calls) << c.instances;
    }
    EXPECT_EQ(pool.Size(), 2046); // blocks are kept
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(DrawMeshInstancedPoolTest, InstanceLivesInItsBlockSlot) {
    DrawMeshInstancedPool pool(&mesh, &material, nullptr);
    for (int i = 0; i < 1030; ++i) pool.Add({float(i), 1, 2}, engine::Quaternion::Identity(), {1, 1, 1});
    EXPECT_EQ(pool.DrawCount(), 1030);
    // 1025 = 1023 + 2, so this reads the third slot of the second block.
    EXPECT_EQ(pool.MatrixAt(1025), engine::Matrix4x4::TRS({1025, 1, 2}, engine::Quaternion::Identity(), {1, 1, 1}));
}

TEST_F(DrawMeshInstancedPoolTest, SettingOutsideItsEnumerationIsReportedAndTakenAsOff) {
    DrawMeshInstancedPool pool(&mesh, 0, &material, nullptr, static_cast<ShadowCastingMode>(9), false, 0, nullptr,
                               static_cast<LightProbeUsage>(3));
    EXPECT_EQ(pool.GetShadowCastingMode(), ShadowCastingMode::Off);
    EXPECT_EQ(pool.GetLightProbeUsage(), LightProbeUsage::Off);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "ArgumentOutOfRangeException"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Parameter name: shadowCastingMode; actual value = 9"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Parameter name: lightProbeUsage; actual value = 3"));
}

} // namespace
} // namespace tessmark
