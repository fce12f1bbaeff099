/*
 * Keeps the object tree: a scene's root list or a parent's child list owns each GameObject, which
 * in turn owns its components, while the raw pointers handed out own nothing. Activity is worked
 * out by walking up the parents, and a change flows down through PropagateActivity, which
 * activates or deactivates the enabled components. Destruction sends its callbacks first and lets
 * go of the owning pointer last.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {
namespace {
constexpr LogCategory kLog{"GameObject"};
} // namespace


GameObject::GameObject(std::string name) { SetName(std::move(name)); }

// Freeing by itself sends no OnDisable or OnDestroy; DestroyNow sends those beforehand.
GameObject::~GameObject() {
    // Children first, then our own components, while the hierarchy is still whole.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (scene == nullptr) scene = SceneManager::GetActiveScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->_scene = scene;
    scene->_roots.push_back(std::move(object));
    // Comes last because Attach may run Awake at once, when the object must already have its scene
    // and owner.
    raw->_transform = raw->AddComponent<Transform>();
    return raw;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // The cast picks the Scene overload; a bare nullptr would fit both and not compile.
    if (parent == nullptr) return Create(std::move(name), static_cast<Scene*>(nullptr));
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->_scene = parent->_scene;
    raw->_parent = parent;
    parent->_children.push_back(std::move(object));
    raw->_transform = raw->AddComponent<Transform>();
    return raw;
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent)
        if (!object->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive()) return;
    bool wasActive = IsActiveInHierarchy();
    _activeSelf = active;
    bool nowActive = IsActiveInHierarchy();
    // Under an inactive parent the effective state is false before and after, so only the flag
    // changes and no callback runs.
    if (wasActive != nowActive) PropagateActivity(nowActive);
}

void GameObject::PropagateActivity(bool nowActive) {
    Handle<GameObject> self(this);
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < _components.size() && self; ++i) {
        Component* component = _components[i].get();
        if (component->_destroyed || !component->_enabled) continue;
        if (nowActive)
            component->Activate();
        else
            component->Deactivate();
        // A callback may have switched this object again; stop spreading a stale change.
        if (IsActiveInHierarchy() != nowActive) return;
    }
    for (size_t i = 0; i < _children.size() && self; ++i) {
        GameObject* child = _children[i].get();
        // A child switched off by itself was inactive before and stays so, and its subtree with
        // it.
        if (child->_activeSelf) child->PropagateActivity(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before Activate, since Awake may ask for the object or its other components.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (IsActiveInHierarchy()) raw->Activate();
}

bool GameObject::IsDetached(const Component* component) { return component->_destroyed; }

void GameObject::RemoveComponentNow(Component* component) {
    if (component == _transform) {
        Log::Error(kLog, "a Transform cannot be destroyed; destroy its GameObject instead", this);
        return;
    }
    component->Deactivate();
    // Set before OnDestroy, so a DestroyNow on the component from inside that callback returns at
    // once.
    component->_destroyed = true;
    if (component->_awoken) component->OnDestroy();
    component->MarkDead();
    // Searched only now, because the callbacks may have added or removed components and so moved
    // the entries.
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it != _components.end()) _components.erase(it);
}

void GameObject::DestroyNow() {
    if (!IsAlive()) return;
    Handle<GameObject> self(this);
    if (_activeSelf && IsActiveInHierarchy()) {
        // Switching off first sends OnDisable through the active subtree before the first
        // OnDestroy, and those callbacks already see the object as inactive.
        _activeSelf = false;
        PropagateActivity(false);
        if (!self) return;
    }
    // Children go first, as their parent is still there for their OnDestroy.
    while (!_children.empty() && self) {
        GameObject* child = _children.back().get();
        // The child takes itself out of _children through DetachFromOwner, which is what ends this
        // loop. Working from the back means no other entries have to shift.
        child->DestroyNow();
    }
    if (!self) return;
    for (auto& component : _components) {
        if (component->_destroyed) continue;
        component->Deactivate();
        component->_destroyed = true;
        if (component->_awoken) component->OnDestroy();
        component->MarkDead();
    }
    MarkDead();
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    // owned goes out of scope here and frees this object.
}

// Hands over the owning pointer, or null when the list does not hold the object. The caller must
// keep or place it, as dropping it frees this object. _parent and _scene are left unchanged.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto take = [this](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& owned) { return owned.get() == this; });
        if (it == list.end()) return nullptr;
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (_parent != nullptr) return take(_parent->_children);
    if (_scene != nullptr) return take(_scene->_roots);
    return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // Walks up from the new parent. Meeting this object would mean a cycle, cut off from its
    // scene, in which IsActiveInHierarchy could climb without end.
    for (GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            Log::Error(kLog, "cannot parent an object under itself or its child", this);
            return;
        }
    }
    bool wasActive = IsActiveInHierarchy();
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (!owned) return;
    ++Transform::_changeCount; // the world pose follows the new parent
    _parent = parent;
    if (parent != nullptr) {
        // A parent in another scene takes the whole subtree there; a null parent makes the object
        // a root of its present scene.
        if (parent->_scene != _scene) SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(owned));
    } else {
        _scene->_roots.push_back(std::move(owned));
    }
    bool nowActive = IsActiveInHierarchy();
    // Moving an active object under an inactive parent disables its subtree here, and moving it
    // back out enables it.
    if (wasActive != nowActive && _activeSelf) PropagateActivity(nowActive);
}

size_t GameObject::GetSiblingIndex() const {
    const auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// The index is the final position. With A, B, C, D, moving A to 2 first leaves B, C, D and then
// inserts at 2, giving B, C, A, D. An index past the end means last.
void GameObject::SetSiblingIndex(size_t index) {
    auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
    size_t current = GetSiblingIndex();
    if (index >= list.size()) index = list.size() - 1;
    if (current == index) return;
    std::unique_ptr<GameObject> owned = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

// Looks at direct children only, inactive ones included; with equal names the first sibling wins.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->GetName() == name) return child.get();
    return nullptr;
}

} // namespace engine
