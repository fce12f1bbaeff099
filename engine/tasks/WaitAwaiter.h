#pragma once
// What Tasks::NextFrame, Frames, Delay, WaitUntil, WaitWhile and NextFixedUpdate answer: co_await it.
// It finishes at once when there is nothing to wait for (0 frames, a delay of 0 or less, a predicate
// already met); otherwise the scheduler resumes it from the loop's Update (or FixedUpdate) callback.
// A canceled token ends the await with OperationCanceledError; a throwing predicate ends it with that error.
// Await it right away, once: the scheduler keeps a pointer to it while it waits.
#include "engine/core/DelayType.h"
#include "engine/tasks/CancellationToken.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class WaitAwaiter {
public:
    enum class Kind : uint8_t { Frames, ScaledDelay, UnscaledDelay, RealtimeDelay, Until, While, FixedStep };
    enum class Outcome : uint8_t { Pending, Done, Canceled, Faulted };

    WaitAwaiter(Kind kind, CancellationToken token) : _token(std::move(token)), _kind(kind) {}

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

private:
    friend class Tasks;
    friend class TaskScheduler;

    // True when the wait is over; the scheduler calls it once per tick and sets the outcome.
    bool Poll();

    CancellationToken _token;
    std::function<bool()> _predicate;
    std::exception_ptr _error;
    std::coroutine_handle<> _handle;
    double _target = 0.0; // the frame count, or the time on this wait's time base, to wait for
    double _seconds = 0.0;
    int64_t _startFrame = 0;
    Kind _kind;
    Outcome _outcome = Outcome::Pending;
};

} // namespace engine
