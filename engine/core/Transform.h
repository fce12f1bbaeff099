#pragma once
// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (parent and children) lives on GameObject; Transform reads it.
// The world matrix is cached. The cache is checked against the parent's own cache on every read,
// so moving a parent, or reparenting through GameObject::SetParent, never leaves a stale matrix.
// Reparenting: GameObject::SetParent keeps the local values (the object moves with its new parent);
// Transform::SetParent keeps the world pose unless asked not to.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

class Transform final : public Component {
public:
    Transform* GetParent() const;
    // Moves the object under parent (nullptr: the scene root). worldPositionStays keeps where it is
    // on screen; false keeps its local values instead.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 GetLocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // World scale read from the world matrix; only exact without skew (as engines say: lossy).
    Vector3 GetLossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    Vector3 Right() const { return TransformDirection(Vector3::Right()); }
    Vector3 Up() const { return TransformDirection(Vector3::Up()); }
    Vector3 Forward() const { return TransformDirection(Vector3::Forward()); }

    void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }
    // Degrees, about the object's own axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

    // Changes whenever this object's world matrix changes (renderers key caches on it).
    uint64_t GetWorldVersion() const;
    // Rises whenever any object's local pose or parent changes: a cache built over many objects'
    // world poses (the physics broad phase) holds while it has not risen, without reading them all.
    static uint64_t ChangeCount() { return _changeCount; }

private:
    friend class GameObject;
    void MarkDirty() {
        _dirty = true;
        ++_changeCount;
    }
    static inline uint64_t _changeCount = 0;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();

    mutable Matrix4x4 _world;
    mutable bool _dirty = true;
    mutable const Transform* _cachedParent = nullptr;
    mutable uint64_t _cachedParentVersion = 0;
    mutable uint64_t _worldVersion = 0;
};

} // namespace engine
