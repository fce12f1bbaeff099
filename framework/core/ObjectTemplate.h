#pragma once
// A template of a scene object, built by code: whoever instantiates it (the UI manager, the object
// pool) makes an inactive object named Name, lets Build add its components and children, then
// activates it, so every component exists before any Awake runs (as instantiating a prefab does).
// An empty Build means no template. The pool tells templates apart by Name, so it refuses one
// without a name; two templates of one name share their pooled instances.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace tessmark {

struct ObjectTemplate {
    std::string Name;
    std::function<void(engine::GameObject& root)> Build;

    explicit operator bool() const { return static_cast<bool>(Build); }
};

} // namespace tessmark
