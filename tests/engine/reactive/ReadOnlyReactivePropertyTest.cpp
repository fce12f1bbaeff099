#include "engine/reactive/ReadOnlyReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ReadOnlyReactiveProperty, AViewFollowsThePropertyAndKeepsTheLastValueAfterItDies) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    ReadOnlyReactiveProperty<int> view = *property;
    std::vector<int> received;
    Disposable subscription = view.Subscribe([&](int value) { received.push_back(value); });
    property->SetValue(2);
    EXPECT_EQ(view.Value(), 2);

    property.reset();
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(view.Value(), 2);
    std::vector<int> late;
    EXPECT_TRUE(view.Subscribe([&](int value) { late.push_back(value); }).IsDisposed());
    EXPECT_EQ(late, std::vector<int>{2});
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
}

TEST(ReadOnlyReactiveProperty, AFollowingPropertySkipsEqualValuesAndLetsGoWithItsLastView) {
    ReactiveProperty<int> money(10);
    std::vector<bool> received;
    {
        ReadOnlyReactiveProperty<bool> canAfford = money.Select([](int value) { return value >= 20; }).ToReadOnlyReactiveProperty();
        EXPECT_FALSE(canAfford.Value());
        canAfford.Subscribe([&](bool value) { received.push_back(value); });
        money.SetValue(15);
        money.SetValue(25);
        money.SetValue(30);
        EXPECT_TRUE(canAfford.Value());
        EXPECT_EQ(money.ObserverCount(), 1u);
    }
    EXPECT_EQ(money.ObserverCount(), 0u);
    EXPECT_EQ(received, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace engine
