/*
 * Drives a component's enable and disable cycle and its membership in the PlayerLoop. Activate and
 * Deactivate are reached from SetEnabled here and from GameObject as activity changes, and
 * _running keeps OnEnable or OnDisable from being sent twice in a row. _awoken and _running are
 * changed before the callbacks they guard, so a callback that switches the component again meets
 * the new state.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

Component::~Component() { LeaveLoop(); }

Transform* Component::GetTransform() const { return _gameObject != nullptr ? _gameObject->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject != nullptr && _gameObject->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // While the object is inactive only the flag is stored; GameObject activates the component
    // later.
    if (_gameObject == nullptr || _destroyed || !_gameObject->IsActiveInHierarchy()) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Activate() {
    if (_destroyed) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
        // Awake may have disabled or destroyed us, or deactivated the object.
        if (_destroyed || !IsActiveAndEnabled()) return;
    }
    // _running can already be true here: an Awake that disables and re-enables the component runs
    // a nested Activate, which has called OnEnable.
    if (!_enabled || _running) return;
    _running = true;
    EnterLoop();
    OnEnable();
}

void Component::Deactivate() {
    if (!_running) return;
    _running = false;
    LeaveLoop();
    OnDisable();
}

void Component::EnterLoop() { PlayerLoop::Register(this); }
void Component::LeaveLoop() { PlayerLoop::Unregister(this); }

void Component::DestroyNow() {
    if (_destroyed) return;
    if (_gameObject != nullptr) _gameObject->RemoveComponentNow(this);
}

} // namespace engine
