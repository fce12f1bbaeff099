#include "engine/reactive/ReadOnlyReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ReactiveProperty, ANewSubscriberGetsTheCurrentValueBeforeSubscribeReturns) {
    ReactiveProperty<int> property(5);
    std::vector<int> received;
    property.Subscribe([&](int value) { received.push_back(value); });
    EXPECT_EQ(received, std::vector<int>{5});
    property.SetValue(6);
    EXPECT_EQ(received, (std::vector<int>{5, 6}));
    EXPECT_EQ(property.Value(), 6);
}

TEST(ReactiveProperty, EqualValuesAreSkippedAndForcedNotifyAlwaysSends) {
    struct Case {
        const char* Name;
        std::vector<std::string> Sets; // "!" in front: set with a forced notify
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"same as the initial value", {"a"}, {"a"}},
        {"repeated value", {"b", "b", "b"}, {"a", "b"}},
        {"back and forth", {"b", "a", "b"}, {"a", "b", "a", "b"}},
        {"forced equal value", {"!a", "!a"}, {"a", "a", "a"}},
        {"forced then equal", {"!b", "b"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ReactiveProperty<std::string> property("a");
        std::vector<std::string> received;
        property.Subscribe([&](const std::string& value) { received.push_back(value); });
        for (const std::string& set : c.Sets) {
            if (set[0] == '!') property.SetValueAndForceNotify(set.substr(1));
            else property.SetValue(set);
        }
        EXPECT_EQ(received, c.Expected);
    }
}

TEST(ReactiveProperty, NaNIsNeverEqualSoEverySetOfItNotifies) {
    ReactiveProperty<double> property(0.0);
    int notified = 0;
    property.Subscribe([&](double) { ++notified; });
    property.SetValue(std::nan(""));
    property.SetValue(std::nan(""));
    EXPECT_EQ(notified, 3);
}

TEST(ReactiveProperty, AValueSetFromAnObserverReachesEveryoneAndNobodySeesAnOlderOneAfterIt) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> calls;
    property.Subscribe([&](int value) {
        calls.push_back("a" + std::to_string(value));
        if (value == 1) property.SetValue(2);
    });
    property.Subscribe([&](int value) { calls.push_back("b" + std::to_string(value)); });
    calls.clear();
    property.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactiveProperty, DisposingFromTheFirstValueCallbackEndsTheSubscription) {
    ReactiveProperty<int> property(1);
    Disposable subscription;
    int received = 0;
    subscription = property.Subscribe([&](int) {
        ++received;
        subscription.Dispose(); // the handle is still empty here: Subscribe has not returned yet
    });
    property.SetValue(2);
    EXPECT_EQ(received, 2);
    subscription.Dispose();
    property.SetValue(3);
    EXPECT_EQ(received, 2);
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(ReactiveProperty, FirstTakesTheCurrentValueAndLeavesNoObserverBehind) {
    ReactiveProperty<int> property(4);
    std::vector<int> received;
    int completed = 0;
    Disposable subscription = property.First().Subscribe([&](int value) { received.push_back(value); }, [&] { ++completed; });
    property.SetValue(5);
    EXPECT_EQ(received, std::vector<int>{4});
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(property.ObserverCount(), 0u);
}

} // namespace
} // namespace engine
