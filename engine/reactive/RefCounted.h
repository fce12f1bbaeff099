#pragma once
// Intrusive, non-atomic reference counting for the reactive library's internal nodes.
// The library is single-threaded by design: a count is a plain integer, so keeping a node alive
// across a callback costs an increment, not an atomic. Never share these objects across threads.
#include <cstdint>
#include <utility>

namespace engine::detail {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void AddRef() { ++_refs; }
    void Release() {
        if (--_refs == 0) delete this;
    }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    uint32_t _refs = 0;
};

// A strong reference to a RefCounted object; the object dies with its last Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* object) : _object(object) {
        if (_object != nullptr) _object->AddRef();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() { Reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    void Reset() {
        if (_object != nullptr) std::exchange(_object, nullptr)->Release();
    }

    T* Get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }

private:
    T* _object = nullptr;
};

// A counted box for state that several callbacks of one subscription share.
template <class V>
struct Shared final : RefCounted {
    V Value{};
};

template <class V>
Ref<Shared<V>> MakeShared() {
    return Ref<Shared<V>>(new Shared<V>());
}

} // namespace engine::detail
