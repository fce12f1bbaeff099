#pragma once
// A scene: a name and the root objects it owns. Scenes are built by code: a builder registered
// under the scene's name creates its objects when the scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    size_t GetRootCount() const { return _roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string _name;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
