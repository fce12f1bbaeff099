/*
 * Clicks a button by hand and steps the app's clock to see which clicks the throttled and
 * first-click streams let through. The subscriber only counts, so the tests compare that count
 * after each group of clicks.
 */
#include "framework/utilities/IObservableExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(IObservableExtension, ThrottledClicksPassOncePerWindowOfScaledTime) {
    TestApp app;
    engine::Button* button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
    int clicks = 0;
    engine::Disposable subscription = IObservableExtension::OnThrottledClickAsObservable(button, 0.5f).Subscribe([&] { ++clicks; });
    button->OnClick.Invoke();
    // With a window of 0.5 s, the click at 0.3 s is dropped and the one at 0.6 s passes.
    app.StepFor(0.3, 0.1);
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 1);
    app.StepFor(0.3, 0.1);
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 2);

    engine::Time::SetTimeScale(0.0f);
    // Two seconds of steps at scale 0 add no scaled time, so the window opened by the second
    // counted click is still open.
    app.StepFor(2.0, 0.1);
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 2); // the window does not run out while the scale is 0
    engine::Time::SetTimeScale(1.0f);
    subscription.Dispose();
}

TEST(IObservableExtension, FirstClickOnlyAndUnsubscribingLeavesTheButton) {
    TestApp app;
    engine::Button* button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
    int clicks = 0;
    // The subscription works on after its handle is discarded, and the second click must not be
    // counted.
    IObservableExtension::OnFirstClickAsObservable(button).Subscribe([&] { ++clicks; });
    button->OnClick.Invoke();
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace tessmark
