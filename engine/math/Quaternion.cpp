/*
 * Builds rotations from angles or directions, turns vectors by them, blends them and reads angles
 * back. Angles go in and come out in degrees and are halved on the way, since a quaternion holds
 * the sine and cosine of half its angle. Rotating a vector and blending expect unit quaternions,
 * while Angle and EulerAngles normalise their input first.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {
// Half the angle's sine and cosine: the rotation about one axis.
void HalfAngle(float degrees, float& sine, float& cosine) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    sine = std::sin(half);
    cosine = std::cos(half);
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // A unit axis (about z, mostly, on this map) needs no square root.
    Vector3 n = axis.SqrMagnitude() == 1.0f ? axis : axis.Normalized();
    float s = 0.0f, c = 1.0f;
    HalfAngle(degrees, s, c);
    return {n.x * s, n.y * s, n.z * s, c};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    float sz = 0.0f, cz = 1.0f;
    HalfAngle(zDegrees, sz, cz);
    // About z alone (every map object): the other two factors are exactly the identity.
    if (xDegrees == 0.0f && yDegrees == 0.0f) return {0.0f, 0.0f, sz, cz};
    float sx = 0.0f, cx = 1.0f, sy = 0.0f, cy = 1.0f;
    HalfAngle(xDegrees, sx, cx);
    HalfAngle(yDegrees, sy, cy);
    // The rightmost factor acts first, giving z, then x, then y; swapping factors can change the
    // rotation.
    return Quaternion{0.0f, sy, 0.0f, cy} * Quaternion{sx, 0.0f, 0.0f, cx} * Quaternion{0.0f, 0.0f, sz, cz};
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-8f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Gives q * v * q^-1 with two cross products, valid for unit length only. For 90 degrees about
    // z and v = (1, 0, 0): t = (0, 1.414, 0), v + t * w = (1, 1, 0), and the last product adds
    // (-1, 0, 0), leaving (0, 1, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation, so flipping b picks the shorter arc.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Nearly equal rotations would divide by a sine close to zero, so they blend linearly and are
    // renormalised.
    if (cosTheta > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::fmin(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-8f) return Identity();
    Vector3 r = Vector3::Cross(upwards, f).Normalized();
    // Forward lies along upwards and the cross product vanishes; with the default up, +x is still
    // perpendicular to it.
    if (r.SqrMagnitude() < 1e-8f) r = {1, 0, 0};
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component that is large there, so s stays clear of zero.
    // Forward +z with up +y gives trace 3, s = 4 and w = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): y * x * z order.
    Quaternion q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    float ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    auto wrap = [](float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; };
    return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
}

} // namespace engine
