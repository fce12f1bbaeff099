#pragma once
// ReactiveProperty<T>: a value that tells its observers when it changes.
// SetValue skips a value equal (==) to the current one; SetValueAndForceNotify always notifies.
// A new subscriber is called with the current value before Subscribe returns.
// A value set from inside an observer reaches every observer at once, and the older value is not
// delivered to the observers that had not seen it yet: nobody sees values out of order.
// Destroying the property ends its subscriptions silently; ReadOnlyReactiveProperty views of it
// keep answering the last value. Not copyable or movable (observers and views point at it).
#include "engine/reactive/Observable.h"

namespace engine {

namespace detail {

template <class T>
class PropertyCore : public SubjectCore<T> {
public:
    explicit PropertyCore(T value) : Value(std::move(value)) {}

    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) override {
        if (this->GetState() != SubjectCore<T>::State::Active) {
            // A view of a property that is gone still tells the last value, and nothing after it.
            if (onNext) onNext(Value);
            return {};
        }
        ObserverNode<T>* node = this->AddObserver(std::move(onNext), std::move(onCompleted));
        Disposable subscription{Ref<SubscriptionNode>(node)};
        this->NotifyOne(node, Value);
        return subscription;
    }

    void Set(const T& value) {
        if (Value == value) return;
        Value = value;
        this->Notify(Value, true);
    }
    void ForceSet(const T& value) {
        Value = value;
        this->Notify(Value, true);
    }

    T Value;
};

} // namespace detail

template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initialValue) : ReactiveProperty(new detail::PropertyCore<T>(std::move(initialValue))) {}
    ~ReactiveProperty() { _core->Kill(); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _core->Value; }
    void SetValue(const T& value) { _core->Set(value); }
    void SetValueAndForceNotify(const T& value) { _core->ForceSet(value); }

    bool HasObservers() const { return _core->ObserverCount() != 0; }
    size_t ObserverCount() const { return _core->ObserverCount(); }
    Observable<T> AsObservable() const { return *this; }

private:
    template <class>
    friend class ReadOnlyReactiveProperty;

    explicit ReactiveProperty(detail::PropertyCore<T>* core)
        : Observable<T>(detail::Ref<detail::Source<T>>(core)), _core(core) {}

    detail::PropertyCore<T>* _core; // owned through the Observable's reference
};

} // namespace engine
