/*
 * Checks how Operations::Run finds an operation by its class, hands it arguments and ties the
 * returned task to the operation's own. The operations are components sitting beside an Operations
 * component on one object, which registers them when the object becomes active. They leave a trace
 * in a vector reached through a global pointer, and the tests compare that trace, the state of the
 * task and the log. A refused call logs an error and still completes successfully, so a task
 * without a fault does not prove that something ran.
 */
#include "framework/core/Operations.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessmark {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Task;
using engine::Tasks;
using engine::test::TestApp;

// Operations are created by AddComponent without constructor arguments, so they reach the trace
// through this pointer. It must point to a live vector whenever an operation that writes to it
// runs.
std::vector<std::string>* gRuns = nullptr;

class PlainOperation : public OperationBase<> {
public:
    Task<void> Run() override {
        gRuns->push_back("plain");
        // Suspends for a frame, which lets a test see the task pending between the two entries.
        co_await Tasks::NextFrame();
        gRuns->push_back("plain done");
    }
};

struct LaunchArgs {
    // The default of -1 shows up in the trace as "launch -1" and so marks a run that was given no
    // arguments.
    int Continent = -1;
};

class LaunchOperation : public OperationBase<LaunchArgs> {
public:
    Task<void> Run(LaunchArgs args) override {
        gRuns->push_back("launch " + std::to_string(args.Continent));
        return Tasks::CompletedTask();
    }
};

class FailingOperation : public OperationBase<> {
public:
    Task<void> Run() override {
        // Turns the function into a coroutine, so the exception ends up in the task and Run itself
        // returns normally.
        co_await Tasks::CompletedTask();
        throw std::runtime_error("no continent");
    }
};

class UnusedOperation : public OperationBase<> {};

std::string Full(const char* shortName) { return std::string("tessmark::(anonymous namespace)::") + shortName; }

class OperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gRuns = &runs;
        GameObject* object = GameObject::Create("Operations");
        // The object stays inactive until the operations and the Operations component are in
        // place, so registration at activation finds the complete set.
        object->SetActive(false);
        object->AddComponent<PlainOperation>();
        object->AddComponent<LaunchOperation>();
        object->AddComponent<FailingOperation>();
        object->AddComponent<Operations>();
        object->SetActive(true);
    }
    // The vector is a member of the fixture and dies with it, so the pointer is cleared before
    // that.
    void TearDown() override { gRuns = nullptr; }

    TestApp app;
    std::vector<std::string> runs;
};

TEST_F(OperationsTest, RunAwaitsTheOperationToItsEnd) {
    Task<void> run = Operations::Run<PlainOperation>();
    EXPECT_FALSE(run.IsCompleted());
    app.Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(runs, (std::vector<std::string>{"plain", "plain done"}));
}

TEST_F(OperationsTest, ArgumentsReachTheTypedRunAndTheirAbsenceGivesTheDefault) {
    Operations::Run<LaunchOperation>(LaunchArgs{7}).Forget();
    Operations::Run<LaunchOperation>().Forget();
    // Both runs finish inside the call, because LaunchOperation does its work before returning a
    // completed task; no Step is needed.
    EXPECT_EQ(runs, (std::vector<std::string>{"launch 7", "launch -1"}));
}

TEST_F(OperationsTest, WrongArgumentsAreRefusedAndNothingRuns) {
    struct Case {
        std::any args;
    };
    // The 7 is refused although LaunchArgs holds just an int: std::any matches the exact type and
    // converts nothing. An empty std::any passed explicitly is refused too, whereas leaving the
    // argument out gives the default.
    const Case cases[] = {{std::string("seven")}, {7}, {std::any()}};
    for (const Case& c : cases) {
        app.ClearLogs();
        Task<void> run = Operations::Run<LaunchOperation>(c.args);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Operations]: operation " + Full("LaunchOperation") + " called with incorrect arguments"));
    }
    EXPECT_TRUE(runs.empty());
}

TEST_F(OperationsTest, PlainOperationRunWithArgumentsCompletesWithoutRunning) {
    Task<void> run = Operations::Run<PlainOperation>(LaunchArgs{1});
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(runs.empty());
}

TEST_F(OperationsTest, UnregisteredClassIsLoggedAndCompletesAtOnce) {
    Task<void> run = Operations::Run<UnusedOperation>();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Operations]: " + Full("UnusedOperation") + " operation is not registered"));
}

TEST_F(OperationsTest, LookupIsByExactClassNotByBase) {
    // OperationBase<> is the base of the registered PlainOperation and FailingOperation, yet
    // neither is taken in its place.
    Task<void> run = Operations::Run<OperationBase<>>();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "operation is not registered"));
}

TEST_F(OperationsTest, FailureOfTheOperationFailsTheAwaitingTask) {
    Task<void> run = Operations::Run<FailingOperation>();
    EXPECT_TRUE(run.IsFaulted());
    (void)run.GetException();
}

TEST(Operations, SecondOperationOfAClassIsRefusedAndLaterComponentsAreLeftOut) {
    TestApp app;
    GameObject* object = GameObject::Create("Operations");
    object->SetActive(false);
    object->AddComponent<PlainOperation>();
    object->AddComponent<PlainOperation>();
    // Added after the duplicate on purpose: the refusal ends the registration, so this valid
    // operation is not reached.
    object->AddComponent<LaunchOperation>();
    object->AddComponent<Operations>();
    object->SetActive(true);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Key: " + Full("PlainOperation")));
    app.ClearLogs();
    Operations::Run<LaunchOperation>().Forget();
    EXPECT_TRUE(app.HasLog(LogLevel::Error, Full("LaunchOperation") + " operation is not registered"));
}

TEST(Operations, OperationsOfADestroyedObjectAreNotRunAndANewObjectRegistersAgain) {
    TestApp app;
    std::vector<std::string> runs;
    gRuns = &runs;
    // Each round builds, uses and destroys its own object. Were the registration of round 0 still
    // present, round 1 would be refused as a duplicate and "launch 1" would be missing.
    for (int round = 0; round < 2; ++round) {
        GameObject* object = GameObject::Create("Operations");
        object->SetActive(false);
        object->AddComponent<LaunchOperation>();
        object->AddComponent<Operations>();
        object->SetActive(true);
        Operations::Run<LaunchOperation>(LaunchArgs{round}).Forget();
        engine::Object::DestroyImmediate(object);
    }
    app.ClearLogs();
    Operations::Run<LaunchOperation>().Forget();
    // The third run, made after both objects are gone, adds no entry.
    EXPECT_EQ(runs, (std::vector<std::string>{"launch 0", "launch 1"}));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "operation is not registered"));
    gRuns = nullptr;
}

} // namespace
} // namespace tessmark
