/*
 * Builds streams lazily: an operator wraps its upstream handle and its arguments in a
 * CreatedSource, and work starts when Subscribe reaches that source. The subscribe call travels up
 * the chain to the first source; values and completion come back down through nested callbacks.
 * Counters, last values and due times are created inside the subscribe function, so two
 * subscribers to one chain do not share them. The handle answered to the subscriber ends the
 * upstream subscription, and operators over several sources join their handles with
 * Disposable::Combine. Time operators compare CurrentTime with a stored due time.
 */
#pragma once
// Observable<T>: a stream of values a caller subscribes to, plus the operators the game uses.
// It is a cheap, copyable handle; Subject, ReactiveProperty and ReactiveCommand are Observables,
// so prop.Where(...).Select(...).Subscribe(...) reads left to right and a chain copies handles only.
// A chain holds its sources' cores, never their owners: when an owner dies its subscribers end
// silently (no onCompleted), and the chain simply gets no more values.
// Subscribe(onNext[, onCompleted]) answers a Disposable; onNext may take the value or nothing.
// Time operators and the static streams run in the player loop (see FrameScheduler).
// Do not subscribe to a default-constructed Observable: that is a broken precondition.
#include "engine/core/Assert.h"
#include "engine/core/DelayType.h"
#include "engine/core/Time.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/FrameScheduler.h"
#include "engine/reactive/SubjectCore.h"
#include "engine/reactive/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A declaration is enough here because ToReadOnlyReactiveProperty only names it as a return type;
// code that calls that method needs the full definition.
template <class T>
class ReadOnlyReactiveProperty;

namespace detail {

// Turns a callback into the one signature that sources take. A callable that accepts both forms
// gets the value, since that branch is tested first. The test uses Fn& because the stored copy is
// called again and again as an lvalue.
template <class T, class F>
std::function<void(const T&)> ToOnNext(F&& onNext) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_invocable_v<Fn&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(onNext));
    } else {
        static_assert(std::is_invocable_v<Fn&>, "an onNext callback takes the value (as const T&) or nothing");
        // mutable lets a callback that changes its own captures be called; without it the stored
        // copy would be const here.
        return [callback = Fn(std::forward<F>(onNext))](const T&) mutable { callback(); };
    }
}

// Seconds from a caller, made safe: negative or not finite logs an error and counts as 0.
double CheckedSeconds(double seconds, const char* what);
int CheckedCount(int count, const char* what);

} // namespace detail

// T defaults to Unit so the static streams, whose values do not depend on T, can be written as
// Observable<>::Timer(1.0).
template <class T = Unit>
class Observable {
public:
    using ValueType = T;
    using OnNextFn = std::function<void(const T&)>;
    using OnCompletedFn = std::function<void()>;
    // Gets callbacks that are never empty, answers what ends the subscription.
    using SubscribeFn = std::function<Disposable(OnNextFn onNext, OnCompletedFn onCompleted)>;

    // Leaves _source null. Merge and the vector form of CombineLatest test for such a handle when
    // the stream is built; the other operators capture it as it is, and it only shows in
    // SubscribeCore.
    Observable() = default;
    explicit Observable(detail::Ref<detail::Source<T>> source) : _source(std::move(source)) {}

    // The function runs anew for each Subscribe on the result. State made inside it belongs to one
    // subscriber; state it captures through a shared reference is common to all of them.
    static Observable Create(SubscribeFn subscribe);

    bool IsValid() const { return static_cast<bool>(_source); }

    template <class F>
    Disposable Subscribe(F&& onNext) const {
        // An empty onCompleted may be passed on: CreatedSource puts a function that does nothing
        // in its place.
        return SubscribeCore(detail::ToOnNext<T>(std::forward<F>(onNext)), {});
    }
    template <class F, class G>
    Disposable Subscribe(F&& onNext, G&& onCompleted) const {
        return SubscribeCore(detail::ToOnNext<T>(std::forward<F>(onNext)), OnCompletedFn(std::forward<G>(onCompleted)));
    }

    // --- operators ---
    Observable Where(std::function<bool(const T&)> predicate) const;
    template <class F>
    auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    // A negative count is logged and becomes 0, which passes everything.
    Observable Skip(int count) const;
    // The first count values, then completes; Take(0) completes at once.
    Observable Take(int count) const;
    // The first value (that passes), then completes.
    Observable First() const { return Take(1); }
    // Where has to come before Take, so that values failing the predicate do not use up the single
    // place.
    Observable First(std::function<bool(const T&)> predicate) const { return Where(std::move(predicate)).Take(1); }
    Observable DistinctUntilChanged() const;
    // Passes a value, then drops values until seconds have passed on that clock.
    Observable ThrottleFirst(double seconds, DelayType delayType = DelayType::Scaled) const;
    // Each value (and the completion) arrives seconds later, in a later Update.
    Observable Delay(double seconds, DelayType delayType = DelayType::Scaled) const;
    // (previous, current) from the second value on.
    Observable<std::pair<T, T>> Pairwise() const;
    Observable<Unit> AsUnitObservable() const;

    // Values of all, as they come; completes when all have completed.
    template <class... Others>
    Observable Merge(const Others&... others) const {
        // Observable(others) copies just the handle out of a derived type such as a Subject, so
        // the merged stream holds the sources and not their owners.
        return Merge(std::vector<Observable>{*this, Observable(others)...});
    }
    static Observable Merge(std::vector<Observable> sources);

    // selector(latest of each) whenever any source sends, once each has sent at least once.
    // Completes when all have completed.
    template <class U, class F>
    auto CombineLatest(const Observable<U>& other, F selector) const;
    template <class U, class V, class F>
    auto CombineLatest(const Observable<U>& second, const Observable<V>& third, F selector) const;
    static Observable<std::vector<T>> CombineLatest(std::vector<Observable> sources);

    // A property that follows this stream (defined in ReadOnlyReactiveProperty.h).
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(T initialValue = T{}) const;

    // --- streams on the player loop ---
    // Sends 0 once, in the first Update at least seconds after subscribing, then completes.
    static Observable<int64_t> Timer(double seconds, DelayType delayType = DelayType::Scaled);
    // Sends 0, 1, 2... every seconds, at most once a frame (a long frame drops the ticks it missed).
    static Observable<int64_t> Interval(double seconds, DelayType delayType = DelayType::Scaled);
    // Time::FrameCount() in every Update, FixedUpdate step or LateUpdate after subscribing.
    static Observable<int64_t> EveryUpdate() { return EveryFrame(LoopTiming::Update); }
    static Observable<int64_t> EveryFixedUpdate() { return EveryFrame(LoopTiming::FixedUpdate); }
    static Observable<int64_t> EveryLateUpdate() { return EveryFrame(LoopTiming::LateUpdate); }

protected:
    // Operators call this instead of Subscribe because their callbacks already have the right
    // signature. CombineLatestOf is a free function and has to go through the public Subscribe.
    Disposable SubscribeCore(OnNextFn onNext, OnCompletedFn onCompleted) const {
        ENGINE_ASSERT(_source, "Reactive", "Subscribe on an empty Observable", Disposable());
        return _source->Subscribe(std::move(onNext), std::move(onCompleted));
    }

    static Observable<int64_t> EveryFrame(LoopTiming timing);
    // The remaining sources keep their order, which fixes the positions in the vector
    // CombineLatest sends. With one of three sources empty, that vector has two elements.
    static std::vector<Observable> WithoutEmpty(std::vector<Observable> sources) {
        std::erase_if(sources, [](const Observable& source) { return !source.IsValid(); });
        return sources;
    }

    // Shared by the copies of this handle and by the chains built on it, so the source lives as
    // long as one of them does.
    detail::Ref<detail::Source<T>> _source;
};

namespace detail {

// The source behind Create and therefore behind the operators. It keeps no list of subscribers,
// only the function that connects one.
template <class T>
class CreatedSource final : public Source<T> {
public:
    explicit CreatedSource(typename Observable<T>::SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) override {
        // Calling an empty std::function throws. Filling both in here lets the operators below
        // call onNext and onCompleted without testing them.
        if (!onNext) onNext = [](const T&) {};
        if (!onCompleted) onCompleted = [] {};
        return _subscribe(std::move(onNext), std::move(onCompleted));
    }

private:
    typename Observable<T>::SubscribeFn _subscribe;
};

// State of an operator that must end its own upstream (Take) once it has seen enough.
struct SelfEnding final : RefCounted {
    // Still empty while the upstream subscribe call runs, and disposing an empty handle does
    // nothing. Done has to carry the end of the stream until the handle is stored.
    Disposable Upstream;
    // Set before the last value goes out, so whatever still arrives afterwards is ignored.
    bool Done = false;
    // How many values Take may still pass; Timer does not use it.
    int Remaining = 0;
};

// Common body of the two-source and three-source CombineLatest. The caller names R, because it is
// worked out from the selector; the source types are deduced.
template <class R, class Selector, class... Ts>
Observable<R> CombineLatestOf(Selector selector, Observable<Ts>... sources) {
    return Observable<R>::Create([selector, all = std::make_tuple(sources...)](
                                     std::function<void(const R&)> onNext, std::function<void()> onCompleted) {
        struct State final : RefCounted {
            // One slot per source, empty until that source first sends. A value of 0 or false
            // therefore still counts as sent, and the source types need no default constructor.
            std::tuple<std::optional<Ts>...> Latest;
            size_t Completed = 0;
        };
        Ref<State> state(new State());
        std::vector<Disposable> parts;
        parts.reserve(sizeof...(Ts));
        [&]<size_t... I>(std::index_sequence<I...>) {
            (parts.push_back(std::get<I>(all).Subscribe(
                 [state, selector, onNext](const auto& value) {
                     std::get<I>(state->Latest) = value;
                     const bool ready = std::apply([](const auto&... latest) { return (latest.has_value() && ...); },
                                                   state->Latest);
                     if (!ready) return;
                     onNext(std::apply([&](const auto&... latest) { return R(selector(*latest...)); }, state->Latest));
                 },
                 [state, onCompleted] {
                     // A source that ends without having sent counts as well. No combined value
                     // can follow then, yet the result still completes once the others have ended.
                     if (++state->Completed == sizeof...(Ts)) onCompleted();
                 })),
             ...);
        }(std::index_sequence_for<Ts...>{});
        return Disposable::Combine(std::move(parts));
    });
}

} // namespace detail

template <class T>
Observable<T> Observable<T>::Create(SubscribeFn subscribe) {
    ENGINE_ASSERT(subscribe, "Reactive", "Observable::Create without a subscribe function",
                  Create([](OnNextFn, OnCompletedFn) { return Disposable(); }));
    return Observable(detail::Ref<detail::Source<T>>(new detail::CreatedSource<T>(std::move(subscribe))));
}

template <class T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> predicate) const {
    ENGINE_ASSERT(predicate, "Reactive", "Where without a predicate", *this);
    // The upstream handle is captured by value, so the new stream does not depend on the lifetime
    // of the Observable it was built from.
    return Create([upstream = *this, predicate](OnNextFn onNext, OnCompletedFn onCompleted) {
        return upstream.SubscribeCore(
            [predicate, onNext](const T& value) {
                if (predicate(value)) onNext(value);
            },
            std::move(onCompleted));
    });
}

// The result type is decayed: a selector that answers const std::string& gives an
// Observable<std::string>, whose values are copies and not references into the sender's data.
template <class T>
template <class F>
auto Observable<T>::Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable<R>::Create(
        [upstream = *this, selector](std::function<void(const R&)> onNext, std::function<void()> onCompleted) {
            return upstream.SubscribeCore([selector, onNext](const T& value) mutable { onNext(selector(value)); },
                                          std::move(onCompleted));
        });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    count = detail::CheckedCount(count, "Skip");
    return Create([upstream = *this, count](OnNextFn onNext, OnCompletedFn onCompleted) {
        return upstream.SubscribeCore(
            [remaining = count, onNext](const T& value) mutable {
                // Skip(2) over a, b, c: a lowers remaining to 1, b lowers it to 0, and c is the
                // first to pass.
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                onNext(value);
            },
            std::move(onCompleted));
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    count = detail::CheckedCount(count, "Take");
    return Create([upstream = *this, count](OnNextFn onNext, OnCompletedFn onCompleted) {
        // The upstream is not subscribed to at all. The counting below ends only on a value or on
        // the upstream's completion, so it could not complete at once.
        if (count == 0) {
            onCompleted();
            return Disposable();
        }
        detail::Ref<detail::SelfEnding> state(new detail::SelfEnding());
        state->Remaining = count;
        Disposable subscription = upstream.SubscribeCore(
            [state, onNext, onCompleted](const T& value) {
                // Reached when the upstream goes on sending after the last value, for instance
                // from inside its subscribe call, when Upstream was still empty and could not be
                // ended.
                if (state->Done) return;
                // Take(2) over a, b, c: a lowers Remaining to 1 and passes here; b lowers it to 0
                // and falls through to the ending below, so c is not passed on.
                if (--state->Remaining > 0) {
                    onNext(value);
                    return;
                }
                // End upstream first, so a value sent from inside onNext cannot arrive after the last one.
                state->Done = true;
                state->Upstream.Dispose();
                onNext(value);
                onCompleted();
            },
            [state, onCompleted] {
                // Keeps the subscriber from being completed twice. An upstream that ends early,
                // say after one value of Take(2), completes it here.
                if (state->Done) return;
                state->Done = true;
                onCompleted();
            });
        // A source that sends on subscribe (a property) may have finished us already.
        if (state->Done) subscription.Dispose();
        else state->Upstream = subscription;
        return subscription;
    });
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Create([upstream = *this](OnNextFn onNext, OnCompletedFn onCompleted) {
        return upstream.SubscribeCore(
            [last = std::optional<T>(), onNext](const T& value) mutable {
                // last starts empty, so the first value passes whatever it is. Only neighbours are
                // compared: 1, 1, 2, 1 comes out as 1, 2, 1. T needs an operator==.
                if (last.has_value() && *last == value) return;
                // Stored before onNext, so a value sent from inside the callback is compared with
                // this one and not with the one before it.
                last = value;
                onNext(value);
            },
            std::move(onCompleted));
    });
}

template <class T>
Observable<T> Observable<T>::ThrottleFirst(double seconds, DelayType delayType) const {
    // Checked while the chain is built, so a bad value is logged once and not again for each
    // subscriber.
    seconds = detail::CheckedSeconds(seconds, "ThrottleFirst");
    return Create([upstream = *this, seconds, delayType](OnNextFn onNext, OnCompletedFn onCompleted) {
        return upstream.SubscribeCore(
            [open = true, reopensAt = 0.0, seconds, delayType, onNext](const T& value) mutable {
                const double now = CurrentTime(delayType);
                // open lets the first value through whatever the clock reads. With 0.5 seconds and
                // values at 1.0, 1.3 and 1.5, the first sets reopensAt to 1.5, the second is
                // dropped, and the third passes because 1.5 is not below 1.5.
                if (!open && now < reopensAt) return;
                open = false;
                // Counted from the value that passed, so dropped values do not lengthen the pause.
                // It is set before onNext, so the pause already holds for a value sent from inside
                // the callback.
                reopensAt = now + seconds;
                onNext(value);
            },
            std::move(onCompleted));
    });
}

template <class T>
Observable<T> Observable<T>::Delay(double seconds, DelayType delayType) const {
    seconds = detail::CheckedSeconds(seconds, "Delay");
    return Create([upstream = *this, seconds, delayType](OnNextFn onNext, OnCompletedFn onCompleted) {
        struct Pending {
            double DueAt;
            std::optional<T> Value; // empty: the completion
        };
        struct State final : detail::RefCounted {
            // Entries stand in order of arrival and share the same delay. While the clock does not
            // run backwards, DueAt never falls along the queue, so looking at the front is enough.
            std::deque<Pending> Queue;
            Disposable Ticker; // hooked only while something waits, so an idle frame costs nothing
            // Set when the completion goes out or the subscriber disposes. Nothing is queued or
            // delivered after that.
            bool Ended = false;
        };
        detail::Ref<State> state(new State());
        auto deliverDue = [state, delayType, onNext, onCompleted](const Unit&) {
            const double now = CurrentTime(delayType);
            // With Delay(0.5), a value queued at 2.0 is due at 2.5: an Update at 2.4 leaves it and
            // one at 2.6 sends it. Ended is tested in each round because onNext may dispose this
            // subscription.
            while (!state->Ended && !state->Queue.empty() && state->Queue.front().DueAt <= now) {
                // Moved out and popped before the call, because onNext may lead to a push onto
                // this queue or to its being cleared, and a reference to the front would not
                // survive that.
                Pending next = std::move(state->Queue.front());
                state->Queue.pop_front();
                if (next.Value.has_value()) {
                    onNext(*next.Value);
                } else {
                    state->Ended = true;
                    onCompleted();
                }
            }
            if (state->Queue.empty() || state->Ended) state->Ticker.Dispose();
        };
        auto enqueue = [state, seconds, delayType, deliverDue](std::optional<T> value) {
            if (state->Ended) return;
            // The completion waits in the same queue as the values, so it cannot overtake them.
            state->Queue.push_back({CurrentTime(delayType) + seconds, std::move(value)});
            // A default handle counts as disposed, so this test covers the first value as well as
            // a queue that ran dry earlier. While the ticker is live, further values only join the
            // queue.
            if (state->Ticker.IsDisposed())
                state->Ticker = detail::FrameScheduler::Stream(LoopTiming::Update)->Subscribe(deliverDue, {});
        };
        Disposable subscription = upstream.SubscribeCore([enqueue](const T& value) { enqueue(value); },
                                                         [enqueue] { enqueue(std::nullopt); });
        // Ending the upstream alone would still let waiting values arrive after Dispose. The
        // second part empties the queue and unhooks the ticker.
        return Disposable::Combine({subscription, Disposable::Create([state] {
                                        state->Ended = true;
                                        state->Queue.clear();
                                        state->Ticker.Dispose();
                                    })});
    });
}

template <class T>
Observable<std::pair<T, T>> Observable<T>::Pairwise() const {
    using Pair = std::pair<T, T>;
    return Observable<Pair>::Create(
        [upstream = *this](std::function<void(const Pair&)> onNext, std::function<void()> onCompleted) {
            return upstream.SubscribeCore(
                [previous = std::optional<T>(), onNext](const T& value) mutable {
                    // 1, 2, 3 gives (1, 2) and (2, 3). A stream of a single value sends no pair
                    // and only passes on its completion.
                    if (previous.has_value()) onNext(Pair(*previous, value));
                    previous = value;
                },
                std::move(onCompleted));
        });
}

template <class T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

template <class T>
Observable<T> Observable<T>::Merge(std::vector<Observable> sources) {
    // The filtered list meets this condition, so the inner call does not filter again. If no
    // source is left, the result completes on subscribing.
    ENGINE_ASSERT(std::ranges::all_of(sources, &Observable::IsValid), "Reactive", "Merge with an empty Observable",
                  Merge(WithoutEmpty(std::move(sources))));
    return Create([sources](OnNextFn onNext, OnCompletedFn onCompleted) {
        // Without sources no callback would ever lower the count, so the completion has to be sent
        // here.
        if (sources.empty()) {
            onCompleted();
            return Disposable();
        }
        auto remaining = detail::MakeShared<size_t>();
        // Set to the full number before the first subscribe. A source that completes while being
        // subscribed to therefore cannot bring it to zero while others are still to be joined.
        remaining->Value = sources.size();
        std::vector<Disposable> parts;
        parts.reserve(sources.size());
        for (const Observable& source : sources) {
            parts.push_back(source.SubscribeCore(onNext, [remaining, onCompleted] {
                if (--remaining->Value == 0) onCompleted();
            }));
        }
        return Disposable::Combine(std::move(parts));
    });
}

template <class T>
template <class U, class F>
auto Observable<T>::CombineLatest(const Observable<U>& other, F selector) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
    // The selector's arguments follow the order of the call: the latest value of this stream
    // first, then that of other.
    return detail::CombineLatestOf<R>(std::move(selector), *this, other);
}

template <class T>
template <class U, class V, class F>
auto Observable<T>::CombineLatest(const Observable<U>& second, const Observable<V>& third, F selector) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&, const V&>>;
    return detail::CombineLatestOf<R>(std::move(selector), *this, second, third);
}

template <class T>
Observable<std::vector<T>> Observable<T>::CombineLatest(std::vector<Observable> sources) {
    using Values = std::vector<T>;
    ENGINE_ASSERT(std::ranges::all_of(sources, &Observable::IsValid), "Reactive",
                  "CombineLatest with an empty Observable", CombineLatest(WithoutEmpty(std::move(sources))));
    return Observable<Values>::Create(
        [sources](std::function<void(const Values&)> onNext, std::function<void()> onCompleted) {
            struct State final : detail::RefCounted {
                std::vector<std::optional<T>> Latest;
                // How many slots of Latest are still empty; kept as a number so that a new value
                // does not need a scan of them all.
                size_t Missing = 0;
                size_t Completed = 0;
                Values Out;
            };
            if (sources.empty()) {
                onCompleted();
                return Disposable();
            }
            detail::Ref<State> state(new State());
            state->Latest.resize(sources.size());
            state->Missing = sources.size();
            std::vector<Disposable> parts;
            parts.reserve(sources.size());
            for (size_t i = 0; i < sources.size(); ++i) {
                parts.push_back(sources[i].SubscribeCore(
                    [state, i, onNext](const T& value) {
                        // Only a source's first value lowers Missing. With three sources, two
                        // values from source 0 take it from 3 to 2, and nothing is sent until
                        // sources 1 and 2 have sent as well.
                        if (!state->Latest[i].has_value()) --state->Missing;
                        state->Latest[i] = value;
                        if (state->Missing != 0) return;
                        // Built anew for each send. If onNext makes a source send again, the
                        // nested call fills its own vector and this one stays as it was.
                        Values out;
                        out.reserve(state->Latest.size());
                        // Missing is 0 here, so each slot holds a value and may be dereferenced.
                        // Element i comes from sources[i].
                        for (const auto& latest : state->Latest) out.push_back(*latest);
                        onNext(out);
                    },
                    [state, count = sources.size(), onCompleted] {
                        // A source that has completed keeps its last value in Latest, and the
                        // others go on combining with it.
                        if (++state->Completed == count) onCompleted();
                    }));
            }
            return Disposable::Combine(std::move(parts));
        });
}

template <class T>
Observable<int64_t> Observable<T>::Timer(double seconds, DelayType delayType) {
    seconds = detail::CheckedSeconds(seconds, "Timer");
    return Observable<int64_t>::Create(
        [seconds, delayType](std::function<void(const int64_t&)> onNext, std::function<void()> onCompleted) {
            detail::Ref<detail::SelfEnding> state(new detail::SelfEnding());
            // Read on subscribing and not when Timer is called, so a stored timer waits its full
            // time for each subscriber.
            const double dueAt = CurrentTime(delayType) + seconds;
            Disposable subscription = detail::FrameScheduler::Stream(LoopTiming::Update)
                                          ->Subscribe(
                                              [state, dueAt, delayType, onNext, onCompleted](const Unit&) {
                                                  // Timer(2.0) subscribed to at 5.0 is due at 7.0: an
                                                  // Update at 6.9 returns here and one at 7.1 sends.
                                                  if (state->Done || CurrentTime(delayType) < dueAt) return;
                                                  state->Done = true;
                                                  // Only this subscription leaves; the shared Update
                                                  // stream stays hooked for its other subscribers.
                                                  // Leaving comes before onNext, so the timer is
                                                  // already over when the callback runs.
                                                  state->Upstream.Dispose();
                                                  onNext(0);
                                                  onCompleted();
                                              },
                                              {});
            // The frame stream is notified from the player loop and not while subscribing, so the
            // handle is in place before the first tick needs it.
            state->Upstream = subscription;
            return subscription;
        });
}

template <class T>
Observable<int64_t> Observable<T>::Interval(double seconds, DelayType delayType) {
    seconds = detail::CheckedSeconds(seconds, "Interval");
    return Observable<int64_t>::Create(
        [seconds, delayType](std::function<void(const int64_t&)> onNext, std::function<void()>) {
            // The completion callback is left unnamed because an interval has no last tick.
            return detail::FrameScheduler::Stream(LoopTiming::Update)
                ->Subscribe(
                    [dueAt = CurrentTime(delayType) + seconds, tick = int64_t{0}, seconds, delayType,
                     onNext](const Unit&) mutable {
                        const double now = CurrentTime(delayType);
                        if (now < dueAt) return;
                        // Adding to the old due time keeps the rhythm when a frame comes slightly
                        // late. With 1 second, subscribed at 10.0, an Update at 11.25 sends 0 and
                        // sets 12.0.
                        dueAt += seconds;
                        // After a long frame the rhythm starts over from now. Continuing that
                        // example, an Update at 14.5 moves 12.0 to 13.0, which is already past, so
                        // the next tick is due at 15.5.
                        if (dueAt <= now) dueAt = now + seconds;
                        // tick counts what was sent and not the periods that went by, so the
                        // numbers have no gaps after a long frame.
                        onNext(tick++);
                    },
                    {});
        });
}

template <class T>
Observable<int64_t> Observable<T>::EveryFrame(LoopTiming timing) {
    return Observable<int64_t>::Create([timing](std::function<void(const int64_t&)> onNext, std::function<void()>) {
        // The shared stream carries only Unit, so the frame number is read at the moment of each
        // tick. No completion is sent.
        return detail::FrameScheduler::Stream(timing)->Subscribe(
            [onNext](const Unit&) { onNext(Time::FrameCount()); }, {});
    });
}

} // namespace engine
