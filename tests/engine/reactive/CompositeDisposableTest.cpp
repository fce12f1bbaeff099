/*
 * Tests CompositeDisposable as the owner of subscriptions, mostly by counting how often a callback
 * runs. Subscriptions from a Subject or from Disposable::Create are put in a bag with AddTo, and
 * then the bag is cleared, disposed, moved or destroyed.
 */
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(CompositeDisposable, ClearEndsEverythingAndTheBagCanBeUsedAgain) {
    Subject<int> subject;
    std::vector<int> received;
    CompositeDisposable bag;
    subject.Subscribe([&](int value) { received.push_back(value); }).AddTo(bag);
    subject.Subscribe([&](int value) { received.push_back(value * 10); }).AddTo(bag);
    subject.OnNext(1);
    bag.Clear();
    subject.OnNext(2);
    EXPECT_EQ(subject.ObserverCount(), 0u);

    // Subscribing again after Clear shows that Clear, unlike Dispose, leaves the bag open.
    subject.Subscribe([&](int value) { received.push_back(value * 100); }).AddTo(bag);
    subject.OnNext(3);
    bag.Clear();
    subject.OnNext(4);
    // OnNext(1) reaches two observers and gives 1 and 10, OnNext(3) reaches the new one and gives
    // 300, and 2 and 4 find nobody.
    EXPECT_EQ(received, (std::vector<int>{1, 10, 300}));
    EXPECT_FALSE(bag.IsDisposed());
}

TEST(CompositeDisposable, DisposeEndsWhatIsAddedLater) {
    CompositeDisposable bag;
    bag.Dispose();
    int ended = 0;
    // A disposed bag ends the newcomer at once and does not store it.
    bag.Add(Disposable::Create([&] { ++ended; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bag.Count(), 0u);
}

TEST(CompositeDisposable, DestroyingTheBagEndsItsSubscriptions) {
    Subject<int> subject;
    int received = 0;
    {
        CompositeDisposable bag;
        subject.Subscribe([&](int) { ++received; }).AddTo(bag);
    }
    subject.OnNext(1);
    EXPECT_EQ(received, 0);
}

TEST(CompositeDisposable, InSeveralBagsTheFirstClearEndsItAndTheOthersOnlyDropIt) {
    int ended = 0;
    CompositeDisposable first;
    CompositeDisposable second;
    // AddTo hands the subscription on, so the chain puts the same one in both bags.
    Disposable::Create([&] { ++ended; }).AddTo(first).AddTo(second);
    EXPECT_EQ(second.Count(), 1u);

    // The bag named second is cleared first here, and the later clear of the other one must not
    // run the callback again.
    second.Clear();
    EXPECT_EQ(ended, 1);
    first.Clear();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(first.Count(), 0u);
}

TEST(CompositeDisposable, AnEndingSubscriptionMayAddToTheBagBeingCleared) {
    CompositeDisposable bag;
    int laterEnded = 0;
    Disposable::Create([&] { bag.Add(Disposable::Create([&] { ++laterEnded; })); }).AddTo(bag);
    bag.Clear();
    // The one added meanwhile is kept for the next clear, not lost and not ended now.
    EXPECT_EQ(laterEnded, 0);
    EXPECT_EQ(bag.Count(), 1u);
    bag.Clear();
    EXPECT_EQ(laterEnded, 1);
}

TEST(CompositeDisposable, SubscriptionsEndedElsewhereDoNotPileUp) {
    Subject<int> subject;
    CompositeDisposable bag;
    // Each subscription is ended directly, without telling the bag, so the bag has to shed ended
    // entries while new ones are added.
    for (int i = 0; i < 1000; ++i) subject.Subscribe([](int) {}).AddTo(bag).Dispose();
    EXPECT_LT(bag.Count(), 64u);
}

TEST(CompositeDisposable, MovingHandsOverTheSubscriptions) {
    int ended = 0;
    CompositeDisposable source;
    Disposable::Create([&] { ++ended; }).AddTo(source);
    CompositeDisposable target(std::move(source));
    // The moved-from bag can still be called but no longer owns anything, so clearing it ends
    // nothing.
    source.Clear();
    EXPECT_EQ(ended, 0);
    target.Clear();
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace engine
