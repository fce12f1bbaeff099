#pragma once
// A template of a scene object, built by code: the pool makes an inactive object named Name, lets
// Build add its components and children, then activates it, so every component exists before any
// Awake runs. Templates are told apart by Name: two templates of one name share their instances.
// An empty Build means no template.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct ObjectTemplate {
    std::string Name;
    std::function<void(engine::GameObject& root)> Build;

    explicit operator bool() const { return static_cast<bool>(Build) && !Name.empty(); }
};

} // namespace game
