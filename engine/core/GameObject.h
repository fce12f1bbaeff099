#pragma once
// A named scene object: active flag, layer, parent and children, and its components.
// Every GameObject has a Transform, created with it. Objects are owned by their parent or,
// at the root, by their scene; create them with GameObject::Create and end them with Destroy.
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates a root object in the given scene, or in the active scene.
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    // Creates a child object under parent (in the parent's scene).
    static GameObject* Create(std::string name, GameObject* parent);
    ~GameObject() override;

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer = 0;
    std::string Tag;

    GameObject* GetParent() const { return _parent; }
    // Moves this object under parent (nullptr: to the root of its scene). Ownership moves with it.
    void SetParent(GameObject* parent);
    size_t GetChildCount() const { return _children.size(); }
    GameObject* GetChild(size_t index) const { return _children[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return _children; }
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    GameObject* FindChild(std::string_view name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !IsDetached(component.get()))
                return typed;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !IsDetached(component.get()))
                found.push_back(typed);
        return found;
    }

    // Depth first, this object included. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !IsDetached(component.get()))
                out.push_back(typed);
        for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent)
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return _components; }

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponentNow(Component* component);
    static bool IsDetached(const Component* component);
    // Calls Activate or Deactivate on the subtree's components after a change of activity.
    void PropagateActivity(bool nowActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    bool _activeSelf = true;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace engine

#include "engine/core/Component.h"
