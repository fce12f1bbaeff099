#pragma once
// Task<T>: the result of a coroutine, awaited with co_await from another task.
// A task starts at once and runs until its first real suspension, so a task whose awaited things
// are all done is IsCompleted() right after the call. Its result or exception flows to the awaiter;
// OperationCanceledError marks it canceled rather than faulted. Dropping a running task does not
// stop it: it runs on and frees itself when done, and an error nobody saw is logged. Forget() says
// so on purpose. Single-threaded: create, await and drop tasks on the loop thread only.
// A task may be awaited by one awaiter at a time; do not await a task from inside itself.
#include "engine/core/Assert.h"
#include "engine/tasks/OperationCanceledError.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

// Logs the exception unless it is a cancellation; where names the situation ("forgotten task").
void ReportTaskError(const std::exception_ptr& error, const char* where);

// What a misused task hands out in place of a result: a value-initialised T (nothing for void).
template <class T>
T SafeTaskValue() {
    if constexpr (!std::is_void_v<T>) return T{};
}
template <class T>
decltype(auto) SafeTaskResult() {
    if constexpr (std::is_void_v<T>) {
        return;
    } else {
        static T value;
        value = T{};
        return static_cast<T&>(value);
    }
}

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            TaskPromiseBase& promise = handle.promise();
            promise.Finished = true;
            if (promise.Continuation) return promise.Continuation;
            if (promise.Detached) {
                if (promise.Status == TaskStatus::Faulted) ReportTaskError(promise.Error, "a task nobody awaits");
                handle.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        Error = std::current_exception();
        try {
            throw;
        } catch (const OperationCanceledError&) {
            Status = TaskStatus::Canceled;
        } catch (...) {
            Status = TaskStatus::Faulted;
        }
    }

    void RethrowIfFailed() {
        Observed = true;
        if (Error) std::rethrow_exception(Error);
    }

    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;
    TaskStatus Status = TaskStatus::Pending;
    bool Finished = false; // suspended at the final point: the frame may be destroyed
    bool Detached = false; // no Task object owns the frame any more: it frees itself when done
    bool Observed = false; // someone saw the outcome: an error need not be logged
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        Value.emplace(std::forward<U>(value));
        Status = TaskStatus::Succeeded;
    }
    std::optional<T> Value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept { Status = TaskStatus::Succeeded; }
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // False for a default or moved-from task.
    bool IsValid() const { return static_cast<bool>(_handle); }
    TaskStatus Status() const { return _handle ? _handle.promise().Status : TaskStatus::Pending; }
    // Finished in any way: succeeded, faulted or canceled.
    bool IsCompleted() const { return _handle && _handle.promise().Finished; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return IsCompleted() && Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return IsCompleted() && Status() == TaskStatus::Canceled; }
    std::exception_ptr GetException() const {
        if (!IsCompleted()) return nullptr;
        _handle.promise().Observed = true;
        return _handle.promise().Error;
    }

    // The result of a completed task; a faulted or canceled task throws its exception here.
    // Asking a running task is a programming error (an engine assert; a shipped build answers a
    // value-initialised result).
    decltype(auto) GetResult() {
        ENGINE_ASSERT(IsCompleted(), "Tasks", "GetResult on a task that has not completed", detail::SafeTaskResult<T>());
        _handle.promise().RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return static_cast<T&>(*_handle.promise().Value);
    }

    // Lets the task run on by itself; an error it ends with is logged, a cancellation is not.
    void Forget() {
        if (!_handle) return;
        Release();
    }

    // Awaiting an empty task, or a task another coroutine already awaits, is a programming error
    // (an engine assert): the misplaced awaiter goes on at once with a value-initialised result and
    // the first awaiter keeps its place.
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().Finished; }
        bool await_suspend(std::coroutine_handle<> awaiting) const noexcept {
            ENGINE_ASSERT(!handle.promise().Continuation, "Tasks", "a task is awaited by two coroutines at once", false);
            handle.promise().Continuation = awaiting;
            return true;
        }
        T await_resume() const {
            ENGINE_ASSERT(handle, "Tasks", "co_await on an empty task", detail::SafeTaskValue<T>());
            promise_type& promise = handle.promise();
            // The second awaiter of a running task, reported in await_suspend, goes on empty-handed.
            if (!promise.Finished) return detail::SafeTaskValue<T>();
            promise.Continuation = nullptr;
            promise.RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) return std::move(*promise.Value);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{_handle}; }

private:
    void Release() {
        if (!_handle) return;
        promise_type& promise = _handle.promise();
        if (promise.Finished) {
            if (promise.Status == TaskStatus::Faulted && !promise.Observed)
                detail::ReportTaskError(promise.Error, "a task nobody awaits");
            _handle.destroy();
        } else {
            promise.Detached = true;
        }
        _handle = nullptr;
    }

    Handle _handle;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
} // namespace detail

} // namespace engine
