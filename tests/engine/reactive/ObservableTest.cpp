#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Everything one subscriber heard.
template <class T>
struct Recorder {
    std::vector<T> Values;
    int Completed = 0;
    Disposable Subscription;

    void Listen(const Observable<T>& stream) {
        Subscription = stream.Subscribe([this](const T& value) { Values.push_back(value); }, [this] { ++Completed; });
    }
};

TEST(Observable, OperatorsOnASubject) {
    struct Case {
        const char* Name;
        std::function<Observable<int>(const Observable<int>&)> Build;
        std::vector<int> Input;
        std::vector<int> Expected;
        bool CompletesEarly; // before the source completes
    };
    const Case cases[] = {
        {"Where", [](auto& s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, {2, 4}, false},
        {"Select", [](auto& s) { return s.Select([](int v) { return v * 10; }); }, {1, 2}, {10, 20}, false},
        {"Skip", [](auto& s) { return s.Skip(2); }, {1, 2, 3, 4}, {3, 4}, false},
        {"Skip more than sent", [](auto& s) { return s.Skip(5); }, {1, 2}, {}, false},
        {"Take", [](auto& s) { return s.Take(2); }, {1, 2, 3}, {1, 2}, true},
        {"Take more than sent", [](auto& s) { return s.Take(5); }, {1, 2}, {1, 2}, false},
        {"Take none", [](auto& s) { return s.Take(0); }, {1, 2}, {}, true},
        {"First", [](auto& s) { return s.First(); }, {7, 8}, {7}, true},
        {"First that passes", [](auto& s) { return s.First([](int v) { return v > 7; }); }, {7, 8, 9}, {8}, true},
        {"DistinctUntilChanged", [](auto& s) { return s.DistinctUntilChanged(); }, {1, 1, 2, 2, 1, 3, 3}, {1, 2, 1, 3}, false},
        {"Chain", [](auto& s) { return s.Skip(1).Where([](int v) { return v > 0; }).Select([](int v) { return -v; }).Take(2); },
         {5, -1, 6, 0, 7, 8}, {-6, -7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Subject<int> subject;
        Recorder<int> recorder;
        recorder.Listen(c.Build(subject));
        for (int value : c.Input) subject.OnNext(value);
        EXPECT_EQ(recorder.Values, c.Expected);
        EXPECT_EQ(recorder.Completed, c.CompletesEarly ? 1 : 0);
        // An operator that completed early must have let go of its source.
        if (c.CompletesEarly) {
            EXPECT_EQ(subject.ObserverCount(), 0u);
        }
        subject.OnCompleted();
        EXPECT_EQ(recorder.Completed, 1);
    }
}

TEST(Observable, TakeStopsEvenWhenTheLastValueSendsAnotherFromItsCallback) {
    Subject<int> subject;
    std::vector<int> received;
    subject.Take(2).Subscribe([&](int value) {
        received.push_back(value);
        subject.OnNext(value + 100);
    });
    subject.OnNext(1);
    EXPECT_EQ(received, (std::vector<int>{1, 101}));
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Observable, EachSubscriptionOfAChainHasItsOwnState) {
    Subject<int> subject;
    Observable<int> skipOne = subject.Skip(1);
    Recorder<int> early;
    early.Listen(skipOne);
    subject.OnNext(1);
    Recorder<int> late;
    late.Listen(skipOne);
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(early.Values, (std::vector<int>{2, 3}));
    EXPECT_EQ(late.Values, std::vector<int>{3});
}

TEST(Observable, DisposingAChainLeavesTheSourceWithoutObservers) {
    ReactiveProperty<int> property(1);
    Disposable subscription =
        property.Where([](int v) { return v > 0; }).Select([](int v) { return v * 2; }).DistinctUntilChanged().Subscribe([](int) {});
    EXPECT_EQ(property.ObserverCount(), 1u);
    subscription.Dispose();
    EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(Observable, AChainWhoseSourceDiesEndsWithoutCallingIt) {
    auto subject = std::make_unique<Subject<int>>();
    Observable<int> chain = subject->Select([](int v) { return v + 1; }).Skip(0);
    auto captured = std::make_shared<int>(0);
    int calls = 0;
    Disposable subscription = chain.Subscribe([&calls, captured](int) { ++calls; });
    subject.reset();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(captured.use_count(), 1);
    subscription.Dispose();
}

TEST(Observable, PairwiseSendsPreviousAndCurrent) {
    Subject<int> subject;
    std::vector<std::pair<int, int>> received;
    subject.Pairwise().Subscribe([&](const std::pair<int, int>& pair) { received.push_back(pair); });
    for (int value : {1, 2, 3}) subject.OnNext(value);
    EXPECT_EQ(received, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
}

TEST(Observable, MergeInterleavesAndCompletesWhenAllHave) {
    Subject<int> a;
    Subject<int> b;
    ReactiveProperty<int> c(100);
    Recorder<int> recorder;
    recorder.Listen(a.Merge(b, c));
    a.OnNext(1);
    b.OnNext(2);
    a.OnNext(3);
    c.SetValue(101);
    EXPECT_EQ(recorder.Values, (std::vector<int>{100, 1, 2, 3, 101}));
    a.OnCompleted();
    b.OnCompleted();
    EXPECT_EQ(recorder.Completed, 0);
    b.OnNext(4); // completed sources send nothing more
    recorder.Subscription.Dispose();
    EXPECT_EQ(c.ObserverCount(), 0u);
    EXPECT_EQ(recorder.Values.size(), 5u);
}

TEST(Observable, CombineLatestWaitsForEverySourceThenSendsOnEachChange) {
    ReactiveProperty<int> money(5);
    Subject<std::string> label;
    Recorder<std::string> recorder;
    recorder.Listen(money.CombineLatest(label, [](int m, const std::string& l) { return l + std::to_string(m); }));
    EXPECT_TRUE(recorder.Values.empty());
    label.OnNext("$");
    money.SetValue(6);
    label.OnNext("€");
    EXPECT_EQ(recorder.Values, (std::vector<std::string>{"$5", "$6", "€6"}));
    label.OnCompleted();
    EXPECT_EQ(recorder.Completed, 0);
    money.SetValue(7); // a completed source keeps its latest value
    EXPECT_EQ(recorder.Values.back(), "€7");
    recorder.Subscription.Dispose();
    EXPECT_EQ(money.ObserverCount(), 0u);
}

TEST(Observable, CombineLatestOfThreeAndOfAList) {
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(2);
    ReactiveProperty<int> c(3);
    std::vector<int> sums;
    a.CombineLatest(b, c, [](int x, int y, int z) { return x + y + z; }).Subscribe([&](int sum) { sums.push_back(sum); });
    std::vector<std::vector<int>> lists;
    Observable<int>::CombineLatest({a, b, c}).Subscribe([&](const std::vector<int>& list) { lists.push_back(list); });
    b.SetValue(20);
    EXPECT_EQ(sums, (std::vector<int>{6, 24}));
    EXPECT_EQ(lists, (std::vector<std::vector<int>>{{1, 2, 3}, {1, 20, 3}}));

    Subject<int> x;
    Subject<int> y;
    Recorder<std::vector<int>> both;
    both.Listen(Observable<int>::CombineLatest({x, y}));
    x.OnCompleted();
    y.OnCompleted();
    EXPECT_EQ(both.Completed, 1);
    EXPECT_TRUE(both.Values.empty());
}

TEST(Observable, BadCountsAndSecondsAreLoggedAndCountAsZero) {
    test::TestApp app;
    Subject<int> subject;
    Recorder<int> skip;
    skip.Listen(subject.Skip(-3));
    Recorder<int> take;
    take.Listen(subject.Take(-1));
    subject.OnNext(1);
    EXPECT_EQ(skip.Values, std::vector<int>{1});
    EXPECT_EQ(take.Completed, 1);
    Observable<>::Timer(std::nan(""));
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 3u);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Skip"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Timer"));
}

TEST(ObservableMisuse, SubscribingToAnEmptyObservableIsLoggedAndAnswersAnEndedSubscription) {
    test::TestApp app;
    Observable<int> empty;
    EXPECT_TRUE(empty.Subscribe([](int) {}).IsDisposed());
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Reactive]: Subscribe on an empty Observable"));
}

} // namespace
} // namespace engine
