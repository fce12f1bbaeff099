#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Subject, ObserversAreCalledInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> calls;
    for (const char* name : {"a", "b", "c"})
        subject.Subscribe([&calls, name](int value) { calls.push_back(name + std::to_string(value)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

TEST(Subject, AValueSentFromACallbackReachesEveryoneBeforeTheOuterOneGoesOn) {
    Subject<int> subject;
    std::vector<std::string> calls;
    subject.Subscribe([&](int value) {
        calls.push_back("a" + std::to_string(value));
        if (value == 1) subject.OnNext(2);
    });
    subject.Subscribe([&](int value) { calls.push_back("b" + std::to_string(value)); });
    subject.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

// Three observers a, b, c; during the first value one of them changes the list.
struct ChangeDuringNotification {
    const char* Name;
    char Actor;           // who acts when it gets the first value
    char Target;          // whose subscription it disposes ('n' subscribes a new observer instead)
    const char* Expected; // calls over two values
};

class SubjectDuringNotification : public testing::TestWithParam<ChangeDuringNotification> {};

TEST_P(SubjectDuringNotification, DisposedObserversAreNotCalledAgainAndNewOnesWaitForTheNextValue) {
    const ChangeDuringNotification& change = GetParam();
    Subject<int> subject;
    std::string calls;
    Disposable subscriptions[3];
    for (int i = 0; i < 3; ++i) {
        const char name = static_cast<char>('a' + i);
        subscriptions[i] = subject.Subscribe([&, name](int value) {
            calls += name;
            if (value != 1 || name != change.Actor) return;
            if (change.Target == 'n') subject.Subscribe([&](int) { calls += 'n'; });
            else subscriptions[change.Target - 'a'].Dispose();
        });
    }
    subject.OnNext(1);
    calls += '|';
    subject.OnNext(2);
    EXPECT_EQ(calls, change.Expected);
}

INSTANTIATE_TEST_SUITE_P(Subject, SubjectDuringNotification,
                         testing::Values(ChangeDuringNotification{"Itself", 'b', 'b', "abc|ac"},
                                         ChangeDuringNotification{"ALaterOne", 'a', 'c', "ab|ab"},
                                         ChangeDuringNotification{"AnEarlierOne", 'c', 'a', "abc|bc"},
                                         ChangeDuringNotification{"LastDisposesItself", 'c', 'c', "abc|ab"},
                                         ChangeDuringNotification{"SubscribesANewOne", 'a', 'n', "abc|abcn"}),
                         [](const testing::TestParamInfo<ChangeDuringNotification>& param) { return std::string(param.param.Name); });

TEST(Subject, ClearingABagFromACallbackStopsTheRestOfThatValue) {
    Subject<int> subject;
    CompositeDisposable bag;
    std::string calls;
    subject.Subscribe([&](int) {
        calls += 'a';
        bag.Clear();
    }).AddTo(bag);
    subject.Subscribe([&](int) { calls += 'b'; }).AddTo(bag);
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Subject, CompletionIsSentOnceAndLateSubscribersOnlyHearTheCompletion) {
    Subject<int> subject;
    std::vector<int> values;
    int completed = 0;
    Disposable subscription = subject.Subscribe([&](int value) { values.push_back(value); }, [&] { ++completed; });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnCompleted();
    subject.OnNext(2);
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_TRUE(subject.IsCompleted());

    int lateValues = 0;
    int lateCompleted = 0;
    Disposable late = subject.Subscribe([&](int) { ++lateValues; }, [&] { ++lateCompleted; });
    EXPECT_EQ(lateValues, 0);
    EXPECT_EQ(lateCompleted, 1);
    EXPECT_TRUE(late.IsDisposed());
}

TEST(Subject, DisposingLetsGoOfTheCallbackAtOnce) {
    Subject<int> subject;
    auto captured = std::make_shared<int>(0);
    Disposable subscription = subject.Subscribe([captured](int) {});
    EXPECT_EQ(captured.use_count(), 2);
    subscription.Dispose();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Subject, ACallbackThatDisposesItselfStaysUsableUntilItReturns) {
    Subject<int> subject;
    std::vector<int> seen;
    auto captured = std::make_shared<std::vector<int>>(std::vector<int>{7, 8, 9});
    // The callback owns its own handle, as self-ending code does; nothing outside keeps it.
    auto self = std::make_shared<Disposable>();
    std::weak_ptr<Disposable> watch = self;
    *self = subject.Subscribe([self, captured, &seen](int) {
        self->Dispose();
        seen = *captured; // still alive: the callback is released only when the pass ends
    });
    self.reset();
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_TRUE(watch.expired());
}

TEST(Subject, DyingEndsSubscriptionsSilentlyAndReleasesTheirCallbacks) {
    auto captured = std::make_shared<int>(0);
    int completed = 0;
    Disposable subscription;
    Observable<int> stream;
    {
        Subject<int> subject;
        stream = subject;
        subscription = subject.Subscribe([captured](int) {}, [&] { ++completed; });
    }
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(captured.use_count(), 1);
    // The stream handle outlived the subject: subscribing to it is harmless and ends at once.
    EXPECT_TRUE(stream.Subscribe([](int) {}).IsDisposed());
}

TEST(Subject, DestroyedByItsOwnObserverTheRestAreNotCalled) {
    auto subject = std::make_unique<Subject<int>>();
    std::string calls;
    Disposable first = subject->Subscribe([&](int) {
        calls += 'a';
        subject.reset();
    });
    Disposable second = subject->Subscribe([&](int) { calls += 'b'; });
    subject->OnNext(1);
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(first.IsDisposed());
    EXPECT_TRUE(second.IsDisposed());
}

TEST(Subject, UnitSubjectsSendWithoutAnArgumentAndCallbacksMayTakeNone) {
    Subject<> subject;
    int received = 0;
    subject.Subscribe([&] { ++received; });
    subject.OnNext();
    EXPECT_EQ(received, 1);
}

} // namespace
} // namespace engine
