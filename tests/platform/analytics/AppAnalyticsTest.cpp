/*
 * Checks AppAnalytics on its own: CheckAndFixDependenciesAsync hands back an unfinished task, and
 * one App step later it holds the status set in Config().CheckAnswer.
 */
#include "platform/analytics/AppAnalytics.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AppAnalytics, TheDependencyCheckAnswersOnALaterFrameWithTheSetStatus) {
    engine::test::TestApp app;
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailablePermission}) {
        // The state is static, so each round resets before it sets its answer. A reset also leaves
        // collection off, which the checks after the loop start from.
        AppAnalytics::Reset();
        AppAnalytics::Config().CheckAnswer = status;
        engine::Task<DependencyStatus> check = AppAnalytics::CheckAndFixDependenciesAsync();
        EXPECT_FALSE(check.IsCompleted());
        app.Step();
        ASSERT_TRUE(check.IsCompleted());
        EXPECT_EQ(check.GetResult(), status);
    }
    EXPECT_FALSE(AppAnalytics::IsAnalyticsCollectionEnabled());
    AppAnalytics::SetAnalyticsCollectionEnabled(true);
    EXPECT_TRUE(AppAnalytics::IsAnalyticsCollectionEnabled());
    AppAnalytics::Reset();
}

} // namespace
} // namespace platform
