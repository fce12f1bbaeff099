/*
 * Drives the static AdMediationSdk through time: a test sets InitConfig, subscribes to
 * OnSdkInitializedEvent, calls InitializeSdk and steps App until the start has reported or is
 * shown not to. The SDK state outlives a test, so the fixture resets it before and after each one.
 * Subscriptions are disposed before the counters they capture go out of scope.
 */
#include "platform/ads/AdMediationSdk.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class SdkStart : public ::testing::Test {
protected:
    void SetUp() override { AdMediationSdk::ResetInitialisation(); }
    void TearDown() override { AdMediationSdk::ResetInitialisation(); }
    engine::test::TestApp App;
};

TEST_F(SdkStart, ReportsOnceAfterItsDelayAndASecondStartChangesNothing) {
    AdMediationSdk::InitConfig().InitDelaySeconds = 0.3;
    int reports = 0;
    engine::Disposable subscription = AdMediationSdk::OnSdkInitializedEvent().Subscribe([&](const SdkConfiguration&) { ++reports; });
    AdMediationSdk::InitializeSdk();
    AdMediationSdk::InitializeSdk();
    // 0.2 seconds fall short of the 0.3 set above; the second step makes 0.4, so the one report
    // lies between the two groups of checks.
    App.StepFor(0.2);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(AdMediationSdk::IsInitialized());
    App.StepFor(0.2);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(AdMediationSdk::IsInitialized());
    AdMediationSdk::InitializeSdk();
    App.StepFor(1.0);
    EXPECT_EQ(reports, 1);
    subscription.Dispose();
}

TEST_F(SdkStart, ANegativeDelayNeverReportsAndAResetDropsAPendingStart) {
    int reports = 0;
    engine::Disposable subscription = AdMediationSdk::OnSdkInitializedEvent().Subscribe([&](const SdkConfiguration&) { ++reports; });
    AdMediationSdk::InitConfig().InitDelaySeconds = -1.0;
    AdMediationSdk::InitializeSdk();
    App.StepFor(5.0);
    EXPECT_EQ(reports, 0);

    AdMediationSdk::ResetInitialisation();
    // A start under -1.0 would stay silent by itself, so the reset above has to end that setting
    // before this half can show that a reset drops a pending start.
    AdMediationSdk::InitializeSdk(); // default delay
    AdMediationSdk::ResetInitialisation();
    App.StepFor(1.0);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(AdMediationSdk::IsInitialized());
    subscription.Dispose();
}

TEST_F(SdkStart, ConsentAndAgeFlagsAreKeptUntilReset) {
    AdMediationSdk::SetHasUserConsent(true);
    AdMediationSdk::SetIsAgeRestrictedUser(true);
    EXPECT_TRUE(AdMediationSdk::HasUserConsent());
    EXPECT_TRUE(AdMediationSdk::IsAgeRestrictedUser());
    AdMediationSdk::ResetInitialisation();
    EXPECT_FALSE(AdMediationSdk::HasUserConsent());
    EXPECT_FALSE(AdMediationSdk::IsAgeRestrictedUser());
}

} // namespace
} // namespace platform
