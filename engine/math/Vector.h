/*
 * Plain value types behind the positions, directions, sizes and scales of the maths and physics
 * code. Vector2 and Vector3 carry arithmetic, length and interpolation, while Vector4 and
 * Vector2Int only hold and compare components. Operators return new values except the compound
 * assignments, which change the object in place. Lengths run through Magnitude, and the squared
 * form avoids the square root where a comparison is enough.
 */
#pragma once
// Vectors: Vector2 (screen and map plane), Vector3 (world, z is depth), Vector4, Vector2Int.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor isn't checked; a zero yields infinities or NaN, so test it first as Normalized
    // does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Vectors no longer than 1e-5 become zero rather than a direction made of rounding noise,
        // so callers must be ready for a zero result. (3, 4) has length 5 and gives (0.6, 0.8).
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // t is held to 0..1, so t = 1.5 gives the same as t = 1.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    // Runs past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a map-plane value can't turn into a world one with depth 0 unnoticed.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // Same cut-off as Vector2. Quaternion::LookRotation relies on the zero result to detect a
        // missing or parallel direction.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: Right x Up is Forward, and swapping the arguments flips the sign. Parallel
    // inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        Vector3 delta = target - current;
        float distance = delta.Magnitude();
        // Landing exactly on target prevents overshoot, and the second test keeps the division
        // below away from zero. From x = 0 towards 10 with a step of 3 the result is 3; from 8 it
        // is 10.
        if (distance <= maxDistance || distance < 1e-6f) return target;
        return current + delta / distance * maxDistance;
    }
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    // w starts at 0, so a point that should pick up a matrix's translation needs w = 1, as
    // MultiplyPoint passes.
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace engine
