/*
 * Looks up named animation curves, first from the shipped assets and then from a test's own folder
 * that lacks the curves file or holds a single preset. The curves are reached through static
 * calls, so their state outlives a test. The fixture therefore resets them before and after each
 * test and also drops the folder override.
 */
#include "game/config/Curves.h"

#include "game/config/ConfigAssets.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

class NamedCurves : public ::testing::Test {
protected:
    NamedCurves() { Curves::Reset(); }
    // This body runs before the member app is destroyed, so the static state is put back while the
    // app still exists.
    ~NamedCurves() override {
        Curves::Reset();
        ConfigAssets::SetAssetsFolderOverride({});
    }
    // An assets folder of the test's own, with or without a curves file.
    void UseFolder(const char* curvesText) {
        // With a null text the config folder is created but stays empty, which gives the case of
        // an assets folder without a curves file.
        const auto folder = app.DataFolder() / "assets";
        std::filesystem::create_directories(folder / "config");
        if (curvesText != nullptr) std::ofstream(folder / "config" / "CurvesConfig.json") << curvesText;
        ConfigAssets::SetAssetsFolderOverride(folder);
    }

    TestApp app;
};

TEST_F(NamedCurves, TheShippedPresetsEaseFromZeroToOneAndTheOvershootsPassOne) {
    const AnimationCurve* presets[] = {Curves::EaseInOut(), Curves::SlowIn(), Curves::FastIn(), Curves::Overshoot(),
                                       Curves::BouncyOvershoot()};
    for (const AnimationCurve* curve : presets) {
        ASSERT_NE(curve, nullptr);
        EXPECT_NEAR(curve->Evaluate(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(curve->Evaluate(1.0f), 1.0f, 1e-5f);
    }
    float highest = 0.0f;
    // The overshoot peaks somewhere between the ends, so the curve is sampled about every 0.01 and
    // the highest value kept.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) highest = std::max(highest, Curves::Overshoot()->Evaluate(t));
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(Curves::SlowIn()->Evaluate(0.3f), Curves::FastIn()->Evaluate(0.3f));
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(NamedCurves, WithoutAnAssetEveryCallLogsBothErrorsAndTriesAgainNextTime) {
    UseFolder(nullptr);
    for (int call = 0; call < 2; ++call) {
        app.ClearLogs();
        EXPECT_EQ(Curves::Overshoot(), nullptr);
        EXPECT_TRUE(app.HasLog(LogLevel::Error,
                               "[Curves]: Couldn't initialize values! No instance of CurvesConfig found in project."));
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Curves]: Preset Overshoot is not stated in config."));
    }
    // There is no Reset after the failed calls, so this passes only if a failure is not
    // remembered. Key 0 is EaseInOut, the one preset given.
    UseFolder(R"({"CurvePresets": [{"Key": 0, "Value": {"Keys": [{"Time": 1, "Value": 1}, {"Time": 0, "Value": 0}]}}]})");
    ASSERT_NE(Curves::EaseInOut(), nullptr);
    EXPECT_NEAR(Curves::EaseInOut()->Evaluate(0.5f), 0.5f, 1e-5f) << "keys listed out of order are sorted";
    app.ClearLogs();
    EXPECT_EQ(Curves::GetPreset(CurveType::BouncyOvershoot), nullptr);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Curves]: Preset BouncyOvershoot is not stated in config."));
    // The file did load this time, so only the error about the missing preset may appear.
    EXPECT_FALSE(app.HasLog(LogLevel::Error, "Couldn't initialize values"));
}

} // namespace
} // namespace game
