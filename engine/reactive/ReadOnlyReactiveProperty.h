#pragma once
// ReadOnlyReactiveProperty<T>: a copyable read-only view of a property, to hand out where others
// may watch a value but not set it. A view made from a ReactiveProperty shares its value; when the
// property dies the view keeps its last value and a new subscriber gets that value and nothing more.
// stream.ToReadOnlyReactiveProperty(initial) makes a property that follows a stream: it stays
// subscribed to the stream until its last view is gone, and skips equal values like any property.
#include "engine/reactive/ReactiveProperty.h"

namespace engine {

namespace detail {

template <class T>
class FollowingPropertyCore final : public PropertyCore<T> {
public:
    explicit FollowingPropertyCore(T value) : PropertyCore<T>(std::move(value)) {}
    ~FollowingPropertyCore() override { Upstream.Dispose(); }

    Disposable Upstream;
};

} // namespace detail

template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    // An empty view: Value() is a broken precondition until a property is assigned.
    ReadOnlyReactiveProperty() = default;
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property)
        : Observable<T>(detail::Ref<detail::Source<T>>(property._core)), _core(property._core) {}

    const T& Value() const {
        static const T empty{};
        ENGINE_ASSERT(_core != nullptr, "Reactive", "Value of an empty ReadOnlyReactiveProperty", empty);
        return _core->Value;
    }

private:
    friend class Observable<T>;

    explicit ReadOnlyReactiveProperty(detail::PropertyCore<T>* core)
        : Observable<T>(detail::Ref<detail::Source<T>>(core)), _core(core) {}

    detail::PropertyCore<T>* _core = nullptr; // owned through the Observable's reference
};

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(T initialValue) const {
    auto* core = new detail::FollowingPropertyCore<T>(std::move(initialValue));
    ReadOnlyReactiveProperty<T> property(core);
    ENGINE_ASSERT(_source, "Reactive", "ToReadOnlyReactiveProperty on an empty Observable", property);
    // A plain pointer: the core ends this subscription when it dies, so it is never called late.
    core->Upstream = _source->Subscribe([core](const T& value) { core->Set(value); }, {});
    return property;
}

} // namespace engine
