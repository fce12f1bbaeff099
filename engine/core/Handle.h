/*
 * Pairs a raw pointer with a shared hold on its object's liveness flag, so the flag can still be
 * read once the object's memory is gone. Get() tests the flag before giving out the pointer, and
 * dereferencing and comparison go through it.
 */
#pragma once
// A checked reference to an object that may die: Get() answers nullptr once it is destroyed.
#include "engine/core/Object.h"

#include <memory>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object != nullptr) {
            _liveness = static_cast<const Object*>(object)->_liveness;
            _object = object;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _liveness && _liveness->alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Handles to two different dead objects compare equal, since both read as nullptr.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _liveness.reset();
        _object = nullptr;
    }

private:
    std::shared_ptr<detail::Liveness> _liveness;
    T* _object = nullptr;
};

} // namespace engine
