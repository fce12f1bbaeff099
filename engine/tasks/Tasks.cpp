/*
 * Builds the waits and the one-shot signal that coroutines suspend on. The factories fill in a
 * WaitAwaiter and start nothing: frame and time targets are worked out when it is awaited. With a
 * signal, SignalAwaiter parks the coroutine in Waiter, and either Fire or the token's callback
 * takes it out and resumes it. The first of the two sets its flag, and the other then returns
 * without effect.
 */
#include "engine/tasks/Tasks.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tasks/TaskScheduler.h"

#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {
constexpr LogCategory kLog{"Tasks"};
} // namespace

namespace detail {

void SignalState::Fire(int index, std::exception_ptr error) {
    if (Fired || Canceled) return;
    Fired = true;
    Index = index;
    Error = std::move(error);
    // Index and Error are set by now, since the waiter may read them inside this call. Waiter is
    // emptied first so that nothing can resume the same handle again. Without a waiter the flag
    // stays, and await_ready sees it.
    if (std::coroutine_handle<> waiter = std::exchange(Waiter, nullptr)) waiter.resume();
}

void SignalAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _state->Waiter = handle;
    if (!_token.CanBeCanceled()) return;
    // Cancel() runs this at once; a deadline or dead owner (watched since it was set) at the next Update poll.
    // The registration lives in this awaiter, so it is gone by the time the frame moves on.
    std::weak_ptr<SignalState> weak = _state;
    _registration = _token.Register([weak] {
        auto state = weak.lock();
        if (!state || state->Fired || state->Canceled) return;
        state->Canceled = true;
        if (std::coroutine_handle<> waiter = std::exchange(state->Waiter, nullptr)) waiter.resume();
    });
}

void SignalAwaiter::await_resume() const {
    // Tests Fired, not Canceled, because await_ready skips the suspension for a token canceled
    // beforehand and leaves Canceled unset.
    if (!_state->Fired) throw OperationCanceledError();
}

Task<int> AwaitAny(std::shared_ptr<SignalState> state, CancellationToken token) {
    co_await SignalAwaiter(state, std::move(token));
    if (state->Error) std::rethrow_exception(state->Error);
    co_return state->Index;
}

} // namespace detail

namespace {
// A NaN target would never be reached, as every >= comparison with NaN is false, so the wait would
// go on until canceled.
double Checked(double value, const char* what) {
    if (std::isnan(value)) {
        Log::Error(kLog, std::string(what) + ": the time is NaN; waiting 0 s instead");
        return 0.0;
    }
    return value;
}
} // namespace

WaitAwaiter Tasks::NextFrame(CancellationToken token) { return Frames(1, std::move(token)); }

WaitAwaiter Tasks::Frames(int frames, CancellationToken token) {
    WaitAwaiter wait(WaitAwaiter::Kind::Frames, std::move(token));
    // The frame count travels in _seconds: Frames(3) awaited at frame 100 gets the target 103.
    wait._seconds = frames;
    return wait;
}

WaitAwaiter Tasks::Delay(double seconds, DelayType type, CancellationToken token) {
    WaitAwaiter::Kind kind = WaitAwaiter::Kind::ScaledDelay;
    if (type == DelayType::Unscaled) kind = WaitAwaiter::Kind::UnscaledDelay;
    if (type == DelayType::Realtime) kind = WaitAwaiter::Kind::RealtimeDelay;
    WaitAwaiter wait(kind, std::move(token));
    wait._seconds = Checked(seconds, "Delay");
    return wait;
}

WaitAwaiter Tasks::WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    ENGINE_ASSERT(predicate, "Tasks", "WaitUntil: the predicate is empty; the wait ends at once",
                  WaitUntil([] { return true; }, std::move(token)));
    WaitAwaiter wait(WaitAwaiter::Kind::Until, std::move(token));
    wait._predicate = std::move(predicate);
    return wait;
}

WaitAwaiter Tasks::WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    ENGINE_ASSERT(predicate, "Tasks", "WaitWhile: the predicate is empty; the wait ends at once",
                  WaitWhile([] { return false; }, std::move(token)));
    WaitAwaiter wait(WaitAwaiter::Kind::While, std::move(token));
    wait._predicate = std::move(predicate);
    return wait;
}

WaitAwaiter Tasks::NextFixedUpdate(CancellationToken token) {
    return WaitAwaiter(WaitAwaiter::Kind::FixedStep, std::move(token));
}

Task<void> Tasks::CompletedTask() { co_return; }

Task<void> Tasks::FromCanceled() {
    // The co_return below makes this a coroutine, so the exception goes to the task; a plain
    // function would throw at the caller.
    throw OperationCanceledError();
    co_return;
}

Task<void> Tasks::WhenAll(std::vector<Task<void>> tasks, CancellationToken token) {
    for (Task<void>& task : tasks) {
        token.ThrowIfCancellationRequested();
        if (token.CanBeCanceled()) co_await WithCancellation(std::move(task), token);
        else co_await task;
    }
}

void Tasks::ReportEmptyWhenAny(detail::SignalState& state) {
    Log::Error(kLog, "WhenAny: no tasks to wait for; answering -1");
    // Nobody waits yet, so this only records the result; AwaitAny then finds Fired set and answers
    // -1 without suspending.
    state.Fire(-1, nullptr);
}

CancellationToken Tasks::DestroyToken(const Object* owner) {
    if (owner == nullptr || !owner->IsAlive()) {
        Log::Error(kLog, "DestroyToken: the owner is null or destroyed already; the token is canceled");
        return CancellationToken::Canceled();
    }
    auto state = std::make_shared<detail::CancellationState>();
    state->HasOwner = true;
    state->Owner = Handle<Object>(const_cast<Object*>(owner));
    // The scheduler's poll is what notices a dead owner and fires the token's callbacks, so the
    // state must be watched.
    TaskScheduler::Watch(state);
    return CancellationToken(std::move(state));
}

} // namespace engine
