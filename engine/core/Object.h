#pragma once
// Base of everything that lives in a scene: a name, an instance id and a liveness flag that
// checked handles read. Destroy() is deferred to the end of the frame; DestroyImmediate() is not.
// Never keep a raw pointer to an object across frames: keep a Handle<T>.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint64_t GetInstanceId() const { return _instanceId; }
    // The readable class name of the most derived type ("MData").
    const std::string& GetTypeName() const;

    // False once the object has been destroyed; a destroyed object is gone at once after that.
    bool IsAlive() const { return _liveness->alive; }
    // True between Destroy() and the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

    // Destroys a GameObject (with its children and components) or a Component at the end of the frame.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    virtual void DestroyNow() = 0;

private:
    template <class T>
    friend class Handle;
    friend class PlayerLoop;

    std::string _name;
    uint64_t _instanceId;
    bool _destroyPending = false;
    std::shared_ptr<detail::Liveness> _liveness;

protected:
    void MarkDead() { _liveness->alive = false; }
};

} // namespace engine
