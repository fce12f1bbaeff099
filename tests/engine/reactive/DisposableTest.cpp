#include "engine/reactive/Disposable.h"

#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Disposable, DisposeRunsOnceThroughAnyCopyAndAnEmptyHandleCountsAsDisposed) {
    int ended = 0;
    Disposable first = Disposable::Create([&] { ++ended; });
    Disposable copy = first;
    EXPECT_FALSE(copy.IsDisposed());
    copy.Dispose();
    first.Dispose();
    copy.Dispose();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(first.IsDisposed());

    Disposable empty;
    EXPECT_TRUE(empty.IsDisposed());
    empty.Dispose(); // nothing to end, and no crash
}

TEST(Disposable, DroppingTheHandleKeepsTheSubscription) {
    Subject<int> subject;
    int received = 0;
    { subject.Subscribe([&](int) { ++received; }); }
    subject.OnNext(1);
    EXPECT_EQ(received, 1);
}

TEST(Disposable, CombineEndsEveryPartOnce) {
    int ended = 0;
    Disposable a = Disposable::Create([&] { ++ended; });
    Disposable both = Disposable::Combine({a, Disposable::Create([&] { ++ended; })});
    a.Dispose(); // one part ended early: the whole ends only the other
    both.Dispose();
    both.Dispose();
    EXPECT_EQ(ended, 2);
}

} // namespace
} // namespace engine
