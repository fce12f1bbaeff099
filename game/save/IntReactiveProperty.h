#pragma once
// A reactive int that a save record can hold: stored as an object with one member, {"value":n}.
// Copying takes the value only; the copy has no subscribers of its own. Reading a record sets the
// value through SetValue, so subscribers of a live record hear a change.
#include "engine/reactive/ReactiveProperty.h"

namespace game {

class IntReactiveProperty : public engine::ReactiveProperty<int> {
public:
    IntReactiveProperty() = default;
    explicit IntReactiveProperty(int value) : engine::ReactiveProperty<int>(value) {}
    IntReactiveProperty(const IntReactiveProperty& other) : engine::ReactiveProperty<int>(other.Value()) {}
    IntReactiveProperty& operator=(const IntReactiveProperty& other) {
        SetValue(other.Value());
        return *this;
    }

    template <class V>
    void VisitFields(V& v) const {
        int value = Value();
        v("value", value);
    }
    template <class V>
    void VisitFields(V& v) {
        int value = Value();
        v("value", value);
        SetValue(value);
    }
};

} // namespace game
