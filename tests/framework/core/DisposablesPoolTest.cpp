/*
 * Checks that a pool grows when empty and that giving a bag back ends what was added to it.
 */
#include "framework/core/DisposablesPool.h"

#include "engine/reactive/Disposable.h"

#include <gtest/gtest.h>

namespace tessmark {
namespace {

TEST(DisposablesPool, ReturnedBagEndsItsSubscriptionsAndThePoolDoublesWhenDry) {
    DisposablesPool pool(1);
    engine::CompositeDisposable* first = pool.GetDisposable();
    bool ended = false;
    first->Add(engine::Disposable::Create([&] { ended = true; }));
    engine::CompositeDisposable* second = pool.GetDisposable();
    EXPECT_NE(first, second);
    // The single bag is already out, so the second request doubles the capacity from 1 to 2.
    EXPECT_EQ(pool.Capacity(), 2);
    pool.ReturnDisposable(first);
    EXPECT_TRUE(ended);
    EXPECT_EQ(pool.GetDisposable(), first); // reused, not newly made
}

} // namespace
} // namespace tessmark
