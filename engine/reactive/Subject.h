#pragma once
// Subject<T>: a stream the owner pushes values into. Observers run in subscription order, each
// value depth-first (a value sent from inside a callback reaches everyone before the outer one
// goes on). After OnCompleted, OnNext does nothing and a new subscriber only hears the completion.
// Destroying the subject ends its subscriptions silently; call OnCompleted first if they must know.
// Not copyable or movable: pass it on as an Observable<T> (a handle to the same stream).
#include "engine/reactive/Observable.h"

namespace engine {

template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(new detail::SubjectCore<T>()) {}
    ~Subject() { _core->Kill(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _core->Notify(value); }
    void OnNext()
        requires std::is_same_v<T, Unit>
    {
        _core->Notify(Unit{});
    }
    void OnCompleted() { _core->Complete(); }

    bool IsCompleted() const { return _core->GetState() != detail::SubjectCore<T>::State::Active; }
    bool HasObservers() const { return _core->ObserverCount() != 0; }
    size_t ObserverCount() const { return _core->ObserverCount(); }
    Observable<T> AsObservable() const { return *this; }

private:
    explicit Subject(detail::SubjectCore<T>* core) : Observable<T>(detail::Ref<detail::Source<T>>(core)), _core(core) {}

    detail::SubjectCore<T>* _core; // owned through the Observable's reference
};

} // namespace engine
