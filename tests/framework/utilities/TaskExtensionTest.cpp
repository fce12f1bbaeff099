/*
 * Starts tasks without awaiting them and steps the app to see that a failure reaches the log and a
 * cancellation does not.
 */
#include "framework/utilities/TaskExtension.h"

#include "engine/tasks/Tasks.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(TaskExtension, RunParallelReturnsAtOnceAndLogsAFailureButNotACancellation) {
    TestApp app;
    bool finished = false;
    auto work = [](bool& flag) -> engine::Task<void> {
        co_await engine::Tasks::NextFrame();
        flag = true;
        throw std::runtime_error("tween target gone");
    };
    // The work waits for the next frame, so control is back here before the flag is set or the
    // exception thrown.
    TaskExtension::RunParallel(work(finished));
    EXPECT_FALSE(finished);
    TaskExtension::RunParallel(engine::Tasks::FromCanceled());
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
    app.Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "tween target gone"));
}

} // namespace
} // namespace tessmark
