#pragma once
// The awaitables game code writes with: frames, delays, conditions, fixed steps, all and any,
// cancellation helpers and fire-and-forget. Everything resumes on the loop thread (see TaskScheduler).
//
//   Task<void> Spawner::Run(CancellationToken token) {
//       while (true) {
//           co_await Tasks::Delay(2.0f, DelayType::Scaled, token);
//           SpawnCar();
//       }
//   }
//   Run(Tasks::DestroyToken(this)).Forget(); // ends when this component is destroyed
//
// A token handed to a wait ends it with OperationCanceledError thrown at the co_await. Code that
// only needs to know whether it was canceled awaits Tasks::SuppressCancellation(task) instead.
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitAwaiter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Object;

namespace detail {
// A one-shot event with one waiter: WhenAny and WithCancellation resume through it.
struct SignalState {
    bool Fired = false;
    bool Canceled = false;
    int Index = -1;
    std::exception_ptr Error;
    std::coroutine_handle<> Waiter;
    void Fire(int index, std::exception_ptr error);
};

class SignalAwaiter {
public:
    SignalAwaiter(std::shared_ptr<SignalState> state, CancellationToken token)
        : _state(std::move(state)), _token(std::move(token)) {}
    bool await_ready() const { return _state->Fired || _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    std::shared_ptr<SignalState> _state;
    CancellationToken _token;
    CancellationRegistration _registration;
};

template <class T>
Task<void> WatchForAny(Task<T> task, std::shared_ptr<SignalState> state, int index) {
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (!state->Fired) state->Fire(index, error);
}

template <class T>
struct ResultSignal : SignalState {
    std::optional<T> Value;
};
template <>
struct ResultSignal<void> : SignalState {};

template <class T>
Task<void> WatchForResult(Task<T> task, std::shared_ptr<ResultSignal<T>> state) {
    std::exception_ptr error;
    try {
        if constexpr (std::is_void_v<T>) co_await task;
        else state->Value.emplace(co_await task);
    } catch (...) {
        error = std::current_exception();
    }
    if (!state->Fired) state->Fire(0, error);
}

Task<int> AwaitAny(std::shared_ptr<SignalState> state, CancellationToken token);
} // namespace detail

class Tasks {
public:
    // Resumes at the next frame's Update.
    static WaitAwaiter NextFrame(CancellationToken token = {});
    // Resumes at the Update frames frames from now; 0 or less finishes at once.
    static WaitAwaiter Frames(int frames, CancellationToken token = {});
    // Resumes at the first Update at least seconds after now on the chosen time base; 0 or less finishes at once.
    static WaitAwaiter Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {});
    static WaitAwaiter Delay(double seconds, CancellationToken token) {
        return Delay(seconds, DelayType::Scaled, std::move(token));
    }
    // Checked now and then at every Update until it answers true (WaitUntil) or false (WaitWhile).
    static WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
    static WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
    // Resumes at the next fixed step, before the components' FixedUpdate. Fixed steps stop at time scale 0.
    static WaitAwaiter NextFixedUpdate(CancellationToken token = {});

    static Task<void> CompletedTask();
    template <class T>
    static Task<T> FromResult(T value) {
        co_return value;
    }
    static Task<void> FromCanceled();

    // Finishes when every task has; an error or cancellation of one flows out once all are awaited in order.
    template <class... Ts>
    static Task<void> WhenAll(Task<Ts>... tasks) {
        ((void)co_await tasks, ...);
    }
    static Task<void> WhenAll(std::vector<Task<void>> tasks, CancellationToken token = {});
    template <class T>
    static Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks, CancellationToken token = {}) {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (Task<T>& task : tasks) {
            token.ThrowIfCancellationRequested();
            if (token.CanBeCanceled()) results.push_back(co_await WithCancellation(std::move(task), token));
            else results.push_back(co_await task);
        }
        co_return results;
    }

    // Answers the index of the first task to finish; if it failed, its error flows out instead.
    // The other tasks run on. An empty list is an error and answers -1.
    template <class... Ts>
    static Task<int> WhenAny(Task<Ts>... tasks) {
        auto state = std::make_shared<detail::SignalState>();
        int index = 0;
        ((detail::WatchForAny(std::move(tasks), state, index++).Forget()), ...);
        return detail::AwaitAny(std::move(state), {});
    }
    template <class T>
    static Task<int> WhenAny(std::vector<Task<T>> tasks, CancellationToken token = {}) {
        auto state = std::make_shared<detail::SignalState>();
        if (tasks.empty()) ReportEmptyWhenAny(*state);
        for (size_t i = 0; i < tasks.size() && !state->Fired; ++i)
            detail::WatchForAny(std::move(tasks[i]), state, static_cast<int>(i)).Forget();
        return detail::AwaitAny(std::move(state), std::move(token));
    }

    // Awaits task, but gives up with OperationCanceledError as soon as token is canceled; the task runs on.
    template <class T>
    static Task<T> WithCancellation(Task<T> task, CancellationToken token) {
        if (!token.CanBeCanceled() || task.IsCompleted()) co_return co_await task;
        auto state = std::make_shared<detail::ResultSignal<T>>();
        detail::WatchForResult(std::move(task), state).Forget();
        co_await detail::SignalAwaiter(state, std::move(token));
        if (state->Error) std::rethrow_exception(state->Error);
        if constexpr (!std::is_void_v<T>) co_return std::move(*state->Value);
    }

    // Awaits task and answers true if it ended canceled instead of throwing; other errors still flow out.
    template <class T>
    static Task<bool> SuppressCancellation(Task<T> task) {
        try {
            co_await task;
        } catch (const OperationCanceledError&) {
            co_return true;
        }
        co_return false;
    }

    // Lets a task run by itself; an error it ends with is logged with its what(), a cancellation is not.
    template <class T>
    static void Forget(Task<T>&& task) {
        task.Forget();
    }

    // A token canceled once owner is destroyed, so waits tied to it never resume into a dead object.
    // A null owner answers a canceled token and logs an error.
    static CancellationToken DestroyToken(const Object* owner);

private:
    static void ReportEmptyWhenAny(detail::SignalState& state);
};

} // namespace engine
