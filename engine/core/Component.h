#pragma once
// A behaviour attached to a GameObject, with the engine's callbacks:
//   Awake        once, when the object is first active (or at once when added to an active object)
//   OnEnable     each time it becomes enabled and active;  OnDisable the reverse
//   Start        once, before its first fixed step or update
//   Update, FixedUpdate, LateUpdate   each frame / fixed step while enabled and active
//   OnDestroy    once, when destroyed (after OnDisable)
//   OnApplicationPause, OnApplicationFocus, OnApplicationQuit   application events
// A component that does not override Update, FixedUpdate or LateUpdate costs nothing per frame.
#include "engine/core/Object.h"

#include <array>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _overrides[kUpdate] = false; }
    virtual void FixedUpdate() { _overrides[kFixedUpdate] = false; }
    virtual void LateUpdate() { _overrides[kLateUpdate] = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class PlayerLoop;
    friend struct PlayerLoopAccess;

    enum LoopSlot { kUpdate = 0, kFixedUpdate = 1, kLateUpdate = 2 };

    // Called by GameObject as activity changes.
    void Activate();   // Awake if needed, then OnEnable when enabled
    void Deactivate(); // OnDisable when it was enabled and active
    void EnterLoop();
    void LeaveLoop();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false; // OnEnable was called and OnDisable not yet
    bool _destroyed = false;
    // Cleared by the base callbacks the first time they run: the loop then drops the component.
    std::array<bool, 3> _overrides{true, true, true};
    std::array<int, 3> _loopIndex{-1, -1, -1};
    int _startIndex = -1;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
} // namespace engine
