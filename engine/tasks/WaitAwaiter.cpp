#include "engine/tasks/WaitAwaiter.h"

#include "engine/core/Time.h"
#include "engine/tasks/OperationCanceledError.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {
// Frame times are sums of floats; a delay that lands within this of its target counts as over,
// so 60 frames of 1/60 s finish a 1 s delay rather than a 61st.
constexpr double kTimeSlack = 1e-6;
} // namespace

bool WaitAwaiter::await_ready() {
    if (_token.IsCancellationRequested()) {
        _outcome = Outcome::Canceled;
        return true;
    }
    _startFrame = Time::FrameCount();
    switch (_kind) {
    case Kind::Frames: _target = static_cast<double>(_startFrame) + _seconds; break;
    case Kind::ScaledDelay: _target = Time::TimeSinceStart() + _seconds; break;
    case Kind::UnscaledDelay: _target = Time::UnscaledTime() + _seconds; break;
    case Kind::RealtimeDelay: _target = Time::RealtimeSinceStartup() + _seconds; break;
    case Kind::Until:
    case Kind::While:
        // A predicate already met finishes at once, as callers of a synchronous path expect.
        if (Poll()) return true;
        return false;
    case Kind::FixedStep: return false;
    }
    // _seconds holds the frame count for Frames; both are <= 0 when there is nothing to wait for.
    if (_seconds <= 0.0) {
        _outcome = Outcome::Done;
        return true;
    }
    return false;
}

bool WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    return TaskScheduler::Add(this);
}

void WaitAwaiter::await_resume() const {
    switch (_outcome) {
    case Outcome::Canceled: throw OperationCanceledError();
    case Outcome::Faulted: std::rethrow_exception(_error);
    default: break;
    }
}

bool WaitAwaiter::Poll() {
    if (_token.IsCancellationRequested()) {
        _outcome = Outcome::Canceled;
        return true;
    }
    bool done = false;
    switch (_kind) {
    case Kind::Frames: done = static_cast<double>(Time::FrameCount()) >= _target; break;
    // Time bases only move between frames, so a delay started in this frame cannot end in it.
    case Kind::ScaledDelay: done = Time::FrameCount() > _startFrame && Time::TimeSinceStart() + kTimeSlack >= _target; break;
    case Kind::UnscaledDelay: done = Time::FrameCount() > _startFrame && Time::UnscaledTime() + kTimeSlack >= _target; break;
    case Kind::RealtimeDelay: done = Time::RealtimeSinceStartup() + kTimeSlack >= _target; break;
    case Kind::FixedStep: done = true; break;
    case Kind::Until:
    case Kind::While:
        try {
            done = _predicate() == (_kind == Kind::Until);
        } catch (...) {
            _error = std::current_exception();
            _outcome = Outcome::Faulted;
            return true;
        }
        break;
    }
    if (done) _outcome = Outcome::Done;
    return done;
}

} // namespace engine
