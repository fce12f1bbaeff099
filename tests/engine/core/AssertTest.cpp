/*
 * Checks that a failed ENGINE_ASSERT logs "[category]: message" as an error and leaves the calling
 * function, with the given value or, in a void function, with none. With SetStopOnFailure(true) it
 * ends the program instead.
 */
#include "engine/core/Assert.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

int Halve(int value) {
    ENGINE_ASSERT(value % 2 == 0, "Halving", "an odd value cannot be halved", -1);
    return value / 2;
}

int calls = 0;
void Count(bool allowed) {
    ENGINE_ASSERT(allowed, "Counting", "counting is not allowed now");
    ++calls;
}

TEST(EngineAssert, ABrokenPreconditionIsLoggedUnderItsCategoryAndTheSafeResultReturned) {
    test::TestApp app;
    EXPECT_EQ(Halve(8), 4);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
    EXPECT_EQ(Halve(7), -1);
    Count(false);
    Count(true);
    // Count(false) returned before the increment, so only Count(true) was counted.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(app.CountLogs(LogLevel::Error), 2u);
    EXPECT_EQ(app.Logs()[0].Message, "[Halving]: an odd value cannot be halved");
    EXPECT_EQ(app.Logs()[1].Message, "[Counting]: counting is not allowed now");
}

TEST(EngineAssertDeathTest, WhenFailuresStopTheProgramItEndsThereNamingTheFault) {
    test::TestApp app;
    Assert::SetStopOnFailure(true);
    // The death test runs the statement in a child process, so this one survives to reset the
    // flag.
    EXPECT_DEATH(Halve(3), "an odd value cannot be halved");
    Assert::SetStopOnFailure(false);
}

TEST(EngineAssert, FailuresStopTheProgramExactlyInADevelopmentBuild) {
    // The default, read before any test app changes it, follows the build's development flag.
    EXPECT_EQ(Assert::StopsOnFailure(), Log::IsDevelopmentBuild());
}

} // namespace
