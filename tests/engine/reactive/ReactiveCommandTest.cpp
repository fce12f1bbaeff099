#include "engine/reactive/ReactiveCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ReactiveCommand, ExecuteCallsSubscribersInSubscriptionOrderWithTheParameter) {
    ReactiveCommand<int> command;
    std::vector<std::string> calls;
    command.Subscribe([&](int value) { calls.push_back("a" + std::to_string(value)); });
    command.Subscribe([&](int value) { calls.push_back("b" + std::to_string(value)); });
    EXPECT_TRUE(command.Execute(3));
    EXPECT_TRUE(command.Execute(3)); // a command is an event, repeats are not skipped
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3", "a3", "b3"}));
}

TEST(ReactiveCommand, WhileItCannotExecuteNothingIsCalled) {
    ReactiveCommand<> command;
    int executed = 0;
    command.Subscribe([&] { ++executed; });
    command.CanExecute().SetValue(false);
    EXPECT_FALSE(command.Execute());
    command.CanExecute().SetValue(true);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(executed, 1);
}

TEST(ReactiveCommand, BuiltFromABoolStreamItFollowsThatStream) {
    ReactiveProperty<int> money(0);
    int executed = 0;
    {
        ReactiveCommand<> buy(money.Select([](int value) { return value >= 10; }), false);
        std::vector<bool> canExecute;
        buy.CanExecute().Subscribe([&](bool value) { canExecute.push_back(value); });
        buy.Subscribe([&] { ++executed; });
        EXPECT_FALSE(buy.Execute());
        money.SetValue(12);
        EXPECT_TRUE(buy.Execute());
        money.SetValue(3);
        EXPECT_FALSE(buy.Execute());
        EXPECT_EQ(canExecute, (std::vector<bool>{false, true, false}));
    }
    // The dead command's stream subscription is gone with it.
    EXPECT_EQ(money.ObserverCount(), 0u);
    money.SetValue(20);
    EXPECT_EQ(executed, 1);
}

TEST(ReactiveCommand, ASubscriberMayExecuteTheCommandAgain) {
    ReactiveCommand<int> command;
    std::vector<int> calls;
    command.Subscribe([&](int value) {
        calls.push_back(value);
        if (value > 0) command.Execute(value - 1);
    });
    command.Execute(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 0}));
}

} // namespace
} // namespace engine
