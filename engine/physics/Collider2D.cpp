/*
 * Keeps each collider's world shape cached and answers point and swept-circle queries against it.
 * Shape() rebuilds outline, bounds, edges and depth together when the Transform's version changes
 * or the shape is marked dirty. OverlapPoint and Cast refresh that cache first; OverlapShape,
 * CastShape and CastPastBounds read it as it stands, so Shape() must have run since the last
 * change. A cast goes from the cheap bounds test to a start-inside test and then to exact
 * contacts, of which the nearest wins. Directions must be unit length, as distances are read
 * straight from the ray parameter.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kParallel = 1e-9f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Ray from origin (outside the circle) to the circle's surface. False when it misses or runs away.
bool RayCircle(Vector2 origin, Vector2 direction, Vector2 center, float radius, float& t) {
    Vector2 m = origin - center;
    // With a unit direction the quadratic's leading factor is 1 and drops out. From (-5, 0) along
    // +x to a unit circle at the origin: b = -5, c = 24, discriminant 1, t = 4.
    float b = Vector2::Dot(m, direction);
    float c = Vector2::Dot(m, m) - radius * radius;
    if (b > 0.0f) return false;
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    return true;
}

// Ray against segment a-b; t along the ray. Parallel rays miss.
bool RaySegment(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b, float& t) {
    Vector2 edge = b - a;
    // Solves origin + direction * along = a + edge * u; the cross product is zero when the two are
    // parallel.
    float denominator = Cross(direction, edge);
    if (std::fabs(denominator) < kParallel) return false;
    Vector2 toA = a - origin;
    float along = Cross(toA, edge) / denominator;
    float u = Cross(toA, direction) / denominator;
    if (along < 0.0f || u < 0.0f || u > 1.0f) return false;
    t = along;
    return true;
}

// Crossing count: works for concave outlines of either winding.
bool PointInPolygon(const std::vector<Vector2>& points, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2& a = points[i];
        const Vector2& b = points[j];
        // The first test counts a vertex shared by two edges for just one of them when the outline
        // passes through it, and rules out a zero b.y - a.y in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 edge = b - a;
    float lengthSqr = edge.SqrMagnitude();
    float u = lengthSqr > 0.0f ? std::clamp(Vector2::Dot(p - a, edge) / lengthSqr, 0.0f, 1.0f) : 0.0f;
    return (a + edge * u - p).SqrMagnitude();
}

// A circle of radius r swept along the ray against one edge: the capsule around the edge.
// Keeps the nearest contact in bestT / point / normal.
template <class Edge>
void SweepEdge(Vector2 origin, Vector2 direction, float r, const Edge& edge, float& bestT, Vector2& point,
               Vector2& normal) {
    if (!edge.HasLength) return;
    const Vector2 a = edge.A, b = edge.B;
    Vector2 n = edge.Normal;
    if (Vector2::Dot(n, direction) > 0.0f) n = -n; // the face the ray comes at
    float t = 0.0f;
    // Moving the edge out by r lets the circle's centre be traced as a plain ray; subtracting
    // shift again gives the contact on the real edge.
    Vector2 shift = n * r;
    if (RaySegment(origin, direction, a + shift, b + shift, t) && t < bestT) {
        bestT = t;
        point = origin + direction * t - shift;
        normal = n;
    }
    // A bare ray needs no rounded ends; this also avoids dividing by zero below.
    if (r <= 0.0f) return;
    for (Vector2 corner : {a, b}) {
        if (RayCircle(origin, direction, corner, r, t) && t < bestT) {
            bestT = t;
            point = corner;
            normal = (origin + direction * t - corner) / r;
        }
    }
}

// Slab test of the ray against the bounds grown by r.
bool RayHitsBounds(const Rect& bounds, Vector2 origin, Vector2 direction, float r, float maxDistance) {
    // Starting enter at 0 rejects bounds behind the origin, and leave caps the reach.
    float enter = 0.0f, leave = maxDistance;
    const float lo[2] = {bounds.XMin() - r, bounds.YMin() - r};
    const float hi[2] = {bounds.XMax() + r, bounds.YMax() + r};
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {direction.x, direction.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray along the slab never crosses its sides, so it only has to start between them.
        if (std::fabs(d[axis]) < kParallel) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

} // namespace

void Collider2D::OnEnable() { Physics2D::Register(this); }

void Collider2D::MarkShapeDirty() {
    _shapeDirty = true;
    Physics2D::ShapeChanged();
}

void Collider2D::OnDisable() { Physics2D::Unregister(this); }

const Collider2D::WorldShape& Collider2D::Shape() const {
    const Transform* transform = GetTransform();
    uint64_t version = transform->GetWorldVersion();
    // Both conditions are needed: the version covers Transform changes, the flag covers size,
    // radius and similar setters.
    if (!_shapeDirty && version == _builtVersion) return _shape;
    const Matrix4x4& world = transform->LocalToWorldMatrix();
    _shape.Points.clear(); // keeps its capacity
    BuildWorldShape(world, transform->GetLossyScale(), _shape);
    if (_shape.IsCircle) {
        _bounds = Rect(_shape.Center.x - _shape.Radius, _shape.Center.y - _shape.Radius, 2.0f * _shape.Radius,
                       2.0f * _shape.Radius);
    } else if (_shape.Points.empty()) {
        _bounds = Rect();
    } else {
        Vector2 lo = _shape.Points[0], hi = _shape.Points[0];
        for (Vector2 p : _shape.Points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        _bounds = Rect::MinMax(lo, hi);
    }
    _edges.clear();
    if (!_shape.IsCircle) {
        for (size_t i = 0; i < _shape.Points.size(); ++i) {
            Edge edge{_shape.Points[i], _shape.Points[(i + 1) % _shape.Points.size()], {}, false};
            Vector2 along = edge.B - edge.A;
            float length = along.Magnitude();
            // The direction turned a quarter: along (2, 0) gives normal (0, 1). Which side it
            // faces depends on winding, so SweepEdge flips it towards the ray.
            if (length > 0.0f) edge = {edge.A, edge.B, {-along.y / length, along.x / length}, true};
            _edges.push_back(edge);
        }
    }
    _z = world.GetPosition().z;
    _builtVersion = version;
    _shapeDirty = false;
    return _shape;
}

bool Collider2D::BoundsMeet(Vector2 origin, Vector2 direction, float radius, float maxDistance) const {
    return RayHitsBounds(_bounds, origin, direction, radius, maxDistance);
}

Rect Collider2D::GetBounds() const {
    Shape();
    return _bounds;
}

float Collider2D::WorldZ() const {
    Shape();
    return _z;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    Shape();
    return OverlapShape(point);
}

bool Collider2D::OverlapShape(Vector2 point) const {
    const WorldShape& shape = _shape;
    if (shape.IsCircle) return (point - shape.Center).SqrMagnitude() <= shape.Radius * shape.Radius;
    // The cheap bounds test comes before the walk over the outline; fewer than three points
    // enclose nothing.
    return shape.Points.size() >= 3 && _bounds.Contains(point) && PointInPolygon(shape.Points, point);
}

bool Collider2D::Cast(Vector2 origin, Vector2 direction, float radius, float maxDistance, ColliderCast& out) const {
    Shape();
    return CastShape(origin, direction, radius, maxDistance, out);
}

bool Collider2D::CastShape(Vector2 origin, Vector2 direction, float radius, float maxDistance, ColliderCast& out) const {
    return BoundsMeet(origin, direction, radius, maxDistance) && CastPastBounds(origin, direction, radius, maxDistance, out);
}

bool Collider2D::CastPastBounds(Vector2 origin, Vector2 direction, float radius, float maxDistance, ColliderCast& out) const {
    const WorldShape& shape = _shape;
    if (!shape.IsCircle && shape.Points.size() < 3) return false;

    bool startsInside = false;
    if (shape.IsCircle) {
        float reach = shape.Radius + radius;
        // Strictly less, so a circle just touching from outside is not inside and goes on to the
        // sweep.
        startsInside = (origin - shape.Center).SqrMagnitude() < reach * reach;
    } else {
        startsInside = _bounds.Contains(origin) && PointInPolygon(shape.Points, origin);
        // The origin may be outside while the circle already reaches an edge, so its distance is
        // measured against the radius as well.
        for (size_t i = 0; !startsInside && radius > 0.0f && i < shape.Points.size(); ++i)
            startsInside = SqrDistanceToSegment(origin, shape.Points[i], shape.Points[(i + 1) % shape.Points.size()]) <
                           radius * radius;
    }
    if (startsInside) {
        // An overlap at the start is a hit at distance 0, with a normal facing back along the ray
        // as no surface was crossed.
        out = {0.0f, origin, -direction};
        return true;
    }

    float bestT = std::numeric_limits<float>::infinity();
    Vector2 point, normal;
    if (shape.IsCircle) {
        float t = 0.0f;
        if (RayCircle(origin, direction, shape.Center, shape.Radius + radius, t)) {
            bestT = t;
            Vector2 centroid = origin + direction * t;
            normal = (centroid - shape.Center).Normalized();
            // The contact lies on the collider's own rim, not the grown circle used for the ray.
            point = shape.Center + normal * shape.Radius;
        }
    } else {
        for (const Edge& edge : _edges) SweepEdge(origin, direction, radius, edge, bestT, point, normal);
    }
    // Infinity means nothing was hit. The range is tested again since the bounds can be within
    // reach while the outline isn't.
    if (!std::isfinite(bestT) || bestT > maxDistance) return false;
    out = {bestT, point, normal};
    return true;
}

} // namespace engine
