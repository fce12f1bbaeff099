#pragma once
// ReactiveCommand<T>: an action others can subscribe to, such as a button press. Execute(value)
// calls the subscribers in subscription order and answers true, or does nothing and answers false
// while CanExecute() is false. ReactiveCommand<> (T = Unit) is executed with no argument.
// CanExecute() is a ReactiveProperty<bool> (true by default) that the owner may set; a command
// built from a bool stream follows that stream instead. Destroying the command ends its
// subscriptions silently. Not copyable or movable.
#include "engine/reactive/ReactiveProperty.h"

namespace engine {

template <class T = Unit>
class ReactiveCommand : public Observable<T> {
public:
    ReactiveCommand() : ReactiveCommand(new detail::SubjectCore<T>()) {}
    explicit ReactiveCommand(const Observable<bool>& canExecuteSource, bool initialValue = true)
        : ReactiveCommand(new detail::SubjectCore<T>()) {
        _canExecute.SetValue(initialValue);
        _canExecuteSubscription = canExecuteSource.Subscribe([this](bool value) { _canExecute.SetValue(value); });
    }
    ~ReactiveCommand() {
        _canExecuteSubscription.Dispose();
        _core->Kill();
    }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    bool Execute(const T& parameter) {
        if (!_canExecute.Value()) return false;
        _core->Notify(parameter);
        return true;
    }
    bool Execute()
        requires std::is_same_v<T, Unit>
    {
        return Execute(Unit{});
    }

    ReactiveProperty<bool>& CanExecute() { return _canExecute; }
    const ReactiveProperty<bool>& CanExecute() const { return _canExecute; }

    size_t ObserverCount() const { return _core->ObserverCount(); }
    Observable<T> AsObservable() const { return *this; }

private:
    explicit ReactiveCommand(detail::SubjectCore<T>* core)
        : Observable<T>(detail::Ref<detail::Source<T>>(core)), _core(core), _canExecute(true) {}

    detail::SubjectCore<T>* _core; // owned through the Observable's reference
    ReactiveProperty<bool> _canExecute;
    Disposable _canExecuteSubscription;
};

} // namespace engine
