#pragma once
// Base of the 2-D colliders that physics queries test. A collider has no body and no simulation:
// it is a shape on its GameObject's Layer, placed by its Transform's world position, rotation
// and scale, and lying in the plane z = the Transform's world z (for 3-D rays from the camera).
// Enabled colliders on active objects are in Physics2D's registry; others are never hit.
// The world shape is cached and rebuilt only when the Transform's world matrix or the shape
// changes, so queries over still colliders allocate nothing.
// Subclasses describe their shape in BuildWorldShape and call MarkShapeDirty when it changes.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

// Where a cast met a collider. A cast that starts inside reports distance 0, the origin as the
// point and the reverse of the direction as the normal.
struct ColliderCast {
    float Distance = 0.0f;
    Vector2 Point;
    Vector2 Normal;
};

class Collider2D : public Component {
public:
    // Triggers are hit unless Physics2D::QueriesHitTriggers is off.
    bool IsTrigger = false;

    Vector2 GetOffset() const { return _offset; }
    void SetOffset(Vector2 offset) {
        _offset = offset;
        MarkShapeDirty();
    }

    // World-space axis-aligned bounds.
    Rect GetBounds() const;
    float WorldZ() const;
    bool OverlapPoint(Vector2 point) const;
    // Sweeps a circle of radius (0: a ray) from origin along the unit direction up to maxDistance.
    bool Cast(Vector2 origin, Vector2 direction, float radius, float maxDistance, ColliderCast& out) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // World shape: a circle, or a polygon of points in order around it (either winding; concave is fine).
    struct WorldShape {
        bool IsCircle = false;
        Vector2 Center;
        float Radius = 0.0f;
        std::vector<Vector2> Points;
    };
    virtual void BuildWorldShape(const Matrix4x4& localToWorld, Vector3 lossyScale, WorldShape& shape) const = 0;
    void MarkShapeDirty() { _shapeDirty = true; }

private:
    friend class Physics2D;
    const WorldShape& Shape() const;

    Vector2 _offset;
    mutable WorldShape _shape;
    mutable Rect _bounds;
    mutable float _z = 0.0f;
    mutable uint64_t _builtVersion = 0;
    mutable bool _shapeDirty = true;
    int _registryIndex = -1;
    uint64_t _enableOrder = 0;
};

} // namespace engine
