/*
 * Stores a local pose and works out the world pose from it by going up the parents. World setters
 * convert their argument into the parent's space and then store local values. A change marks only
 * this transform dirty; children notice on their next read, when LocalToWorldMatrix compares the
 * parent pointer and version they saved with the current ones.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

constexpr LogCategory kLog{"Transform"};
// One counter for every transform, so a parent swapped for another never matches an old version.
uint64_t NextWorldVersion() {
    // The first version handed out is 1, so 0 stands for a matrix not yet built.
    static uint64_t counter = 0;
    return ++counter;
}
} // namespace

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject()->GetParent();
    return parent != nullptr ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == GetParent()) return;
    // Walks from the new parent to the root. Meeting this object, even at the first step, means a
    // cycle, which would make the parent walks endless.
    for (const Transform* p = parent; p != nullptr; p = p->GetParent()) {
        if (p == this) {
            Log::Error(kLog, "an object cannot become a child of itself or its children", this);
            return;
        }
    }
    // The world pose is read before the parent changes; afterwards these getters would answer for
    // the new parent.
    Vector3 position = GetPosition();
    Quaternion rotation = GetRotation();
    Vector3 scale = GetLossyScale();
    GetGameObject()->SetParent(parent != nullptr ? parent->GetGameObject() : nullptr);
    MarkDirty();
    if (!worldPositionStays) return;
    Vector3 parentScale = parent != nullptr ? parent->GetLossyScale() : Vector3::One();
    // World scale 6 under a parent scale of 2 gives local 3. A parent axis near zero cannot be
    // divided out, so the world value is stored as it is.
    auto divide = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
    _localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
    // Also marks the transform dirty, which covers the scale written directly above.
    SetPositionAndRotation(position, rotation);
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized so that repeated Rotate calls do not let the length drift away from 1.
    _localRotation = rotation.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = rotation.Normalized();
    MarkDirty();
}

Vector3 Transform::GetPosition() const { return LocalToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    const Transform* parent = GetParent();
    return parent != nullptr ? (parent->GetRotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = GetParent();
    // The parent's inverse goes on the left to cancel the product in GetRotation: parent *
    // (inverse parent * rotation) = rotation.
    SetLocalRotation(parent != nullptr ? parent->GetRotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    const Transform* parent = GetParent();
    if (parent == nullptr) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    SetLocalPositionAndRotation(parent->InverseTransformPoint(position), parent->GetRotation().Inverse() * rotation);
}

Vector3 Transform::GetLossyScale() const {
    const Matrix4x4& m = LocalToWorldMatrix();
    // A column's length is the size of the scale on that axis, always without sign. Local x -2
    // under a parent x of 3 gives length 6, and the signs below turn it into -6.
    auto column = [&](int c) { return Vector3{m.m[c][0], m.m[c][1], m.m[c][2]}.Magnitude(); };
    // The sign of a mirrored axis survives the matrix only through the local values.
    auto sign = [](float v) { return v < 0.0f ? -1.0f : 1.0f; };
    const Transform* parent = GetParent();
    Vector3 parentSign = Vector3::One();
    if (parent != nullptr) {
        Vector3 ps = parent->GetLossyScale();
        parentSign = {sign(ps.x), sign(ps.y), sign(ps.z)};
    }
    return {column(0) * sign(_localScale.x) * parentSign.x, column(1) * sign(_localScale.y) * parentSign.y,
            column(2) * sign(_localScale.z) * parentSign.z};
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    const Transform* parent = GetParent();
    if (parent == nullptr) {
        // A cached parent that is not null means the matrix was built under a parent that is now
        // gone, so it is rebuilt even when not dirty.
        if (_dirty || _cachedParent != nullptr) {
            _world = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
            _cachedParent = nullptr;
            _cachedParentVersion = 0;
            _worldVersion = NextWorldVersion();
            _dirty = false;
        }
        return _world;
    }
    // Must come before the version check: this call brings the parent's matrix and _worldVersion
    // up to date, and through it those of all ancestors.
    const Matrix4x4& parentWorld = parent->LocalToWorldMatrix();
    // If the parent moves from version 5 to 9, the saved 5 no longer matches and the child
    // rebuilds, though nobody marked it. Its own new version then tells its children the same.
    if (_dirty || _cachedParent != parent || _cachedParentVersion != parent->_worldVersion) {
        _world = parentWorld * Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        _cachedParent = parent;
        _cachedParentVersion = parent->_worldVersion;
        _worldVersion = NextWorldVersion();
        _dirty = false;
    }
    return _world;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

uint64_t Transform::GetWorldVersion() const {
    // Called for its side effect: without the refresh, a moved parent would not show in the
    // version.
    LocalToWorldMatrix();
    return _worldVersion;
}

Vector3 Transform::TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return GetRotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return GetRotation().Inverse() * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

} // namespace engine
