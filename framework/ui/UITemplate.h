#pragma once
// A template of a UI entity or transition, built by code: the UI manager makes an inactive object
// named Name, lets Build add its components and children, then activates it, so every component
// exists before any Awake runs (as instantiating a prefab does). An empty Build means no template.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace tessmark {

struct UITemplate {
    std::string Name;
    std::function<void(engine::GameObject& root)> Build;

    explicit operator bool() const { return static_cast<bool>(Build); }
};

} // namespace tessmark
