#pragma once
// A stepped routine made by CorCol: created without running; the caller picks how it runs, once:
//   routine.StartOn(behaviour)   steps with the frames until it ends, the behaviour is destroyed
//                                 or the answered Disposable is disposed
//   co_await routine.Run(token)  from inside another routine or task; the token stops it
//   routine.ToObservable()       runs on subscribe, sends one Unit and completes at the end;
//                                 disposing the subscription stops it
// The first step runs at once, inside the call that starts it. A stopped routine calls nothing
// more: no final value, no onComplete. A routine runs only once; starting it again logs an error
// and does nothing. Copies are handles to the same routine. Main thread only.
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>

namespace engine {
class Component;
}

namespace tessmark {

class Routine {
public:
    // The steps, given the token that stops them; a stop ends the task with OperationCanceledError.
    using Body = std::function<engine::Task<void>(engine::CancellationToken)>;

    Routine() = default;
    explicit Routine(Body body);

    // False for a default routine and for one that has been started.
    bool CanStart() const;

    engine::Disposable StartOn(engine::Component* behaviour);
    engine::Task<void> Run(engine::CancellationToken token = {});
    engine::Observable<engine::Unit> ToObservable() const;

private:
    struct State {
        Body Steps;
        bool Started = false;
    };

    // The steps, taken out of the state; empty (and logged) when there is nothing to start.
    static Body Take(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

} // namespace tessmark
