/*
 * Starts a stored coroutine body at most once, whichever way it is run. Each way first calls Take,
 * which moves the body out of the state shared by all copies of the routine. StartOn and
 * ToObservable hand the body to Drive with a cancellation source of their own, while Run passes
 * the caller's token straight to it.
 */
#include "framework/utilities/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "framework/utilities/ArgumentError.h"

#include <utility>

namespace tessmark {
namespace {

constexpr engine::LogCategory kLog{"Routine"};
// Runs the steps and reports a normal end; a stop ends the task silently, an error is logged by
// the forgotten task.
engine::Task<void> Drive(Routine::Body steps, std::shared_ptr<engine::CancellationTokenSource> source,
                         std::function<void()> onEnd) {
    // A stop or an error leaves through this co_await as an exception, so onEnd is skipped. Steps
    // and source are by-value parameters and stay alive in the coroutine frame meanwhile.
    co_await steps(source->Token());
    if (onEnd) onEnd();
}
} // namespace

Routine::Routine(Body body) : _state(std::make_shared<State>()) { _state->Steps = std::move(body); }

bool Routine::CanStart() const { return _state && !_state->Started && _state->Steps; }

Routine::Body Routine::Take(const std::shared_ptr<State>& state) {
    // Tested before Steps, because a started routine has an empty Steps as well and would
    // otherwise be reported as having nothing to start.
    if (state && state->Started) {
        engine::Log::Error(kLog, "a routine runs only once; make a new one for every use");
        return {};
    }
    if (!state || !state->Steps) {
        engine::Log::Error(kLog, "there is no routine to start");
        return {};
    }
    state->Started = true;
    return std::exchange(state->Steps, Body());
}

engine::Disposable Routine::StartOn(engine::Component* behaviour) {
    // Checked before Take, so a null behaviour does not use up the routine.
    if (behaviour == nullptr) {
        ArgumentError::Null("behaviour");
        return {};
    }
    Body steps = Take(_state);
    if (!steps) return {};
    auto source = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinked({engine::Tasks::DestroyToken(behaviour)}));
    Drive(std::move(steps), source, {}).Forget();
    return engine::Disposable::Create([source] { source->Cancel(); });
}

engine::Task<void> Routine::Run(engine::CancellationToken token) {
    Body steps = Take(_state);
    // With nothing to start, the caller gets a finished task and its co_await goes on at once.
    if (!steps) return engine::Tasks::CompletedTask();
    return steps(std::move(token));
}

engine::Observable<engine::Unit> Routine::ToObservable() const {
    return engine::Observable<engine::Unit>::Create(
        [state = _state](std::function<void(const engine::Unit&)> onNext, std::function<void()> onCompleted) {
            // Take runs per subscription, not when the stream is made. A second subscriber
            // therefore gets a logged error and a completion without a Unit.
            Body steps = Take(state);
            if (!steps) {
                onCompleted();
                return engine::Disposable();
            }
            auto source = std::make_shared<engine::CancellationTokenSource>();
            Drive(std::move(steps), source, [onNext, onCompleted] {
                onNext(engine::Unit{});
                onCompleted();
            }).Forget();
            return engine::Disposable::Create([source] { source->Cancel(); });
        });
}

} // namespace tessmark
