#pragma once
// Base of the 2-D colliders that physics queries test. A collider has no body and no simulation:
// it is a shape on its GameObject's Layer, placed by its Transform's world position, rotation
// and scale, and lying in the plane z = the Transform's world z (for 3-D rays from the camera).
// Enabled colliders on active objects are in Physics2D's registry; others are never hit.
// The world shape is cached and rebuilt only when the Transform's world matrix or the shape
// changes, so queries over still colliders allocate nothing. Queries find their candidates
// through Physics2D's broad phase, which files each collider by those cached bounds.
// Subclasses describe their shape in BuildWorldShape and call MarkShapeDirty when it changes.
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <array>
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
    void MarkShapeDirty();

private:
    friend class Physics2D;
    friend class Physics;
    friend class ColliderGrid;
    const WorldShape& Shape() const;
    // The tests on the cached shape, for queries that brought every shape up to date first.
    bool OverlapShape(Vector2 point) const;
    bool CastShape(Vector2 origin, Vector2 direction, float radius, float maxDistance, ColliderCast& out) const;

    // A polygon's edge from a point to the next, with its unit normal, kept with the world shape
    // so a cast does not take a square root per edge.
    struct Edge {
        Vector2 A;
        Vector2 B;
        Vector2 Normal;
        bool HasLength = false;
    };
    // The bounds test alone: false when the cast cannot meet this collider.
    bool BoundsMeet(Vector2 origin, Vector2 direction, float radius, float maxDistance) const;
    // The rest of CastShape, for a caller that made the bounds test already.
    bool CastPastBounds(Vector2 origin, Vector2 direction, float radius, float maxDistance, ColliderCast& out) const;

    Vector2 _offset;
    mutable WorldShape _shape;
    mutable std::vector<Edge> _edges;
    mutable Rect _bounds;
    mutable float _z = 0.0f;
    mutable uint64_t _builtVersion = 0;
    mutable bool _shapeDirty = true;
    int _registryIndex = -1;
    uint64_t _enableOrder = 0;
    // The broad phase's bookkeeping (ColliderGrid): where the collider is filed, with which bounds.
    uint8_t _gridPlace = 0;
    int _gridIndex = -1;
    std::array<int, 2> _cellColumns{0, -1};
    std::array<int, 2> _cellRows{0, -1};
    Rect _filedBounds;
    uint32_t _queryStamp = 0;
};

} // namespace engine
