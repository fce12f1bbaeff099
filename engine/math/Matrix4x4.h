#pragma once
// A 4x4 matrix, column-major (m[column][row]), multiplying column vectors: p' = M * p.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cmath>

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    // A quaternion of any length is read as its unit one (a zero one as no rotation).
    static Matrix4x4 Rotate(Quaternion q) { return TRS({}, q, Vector3::One()); }
    // Translation * rotation * scale, as engines build object matrices. Inline and without a square
    // root: the map builds one per car, road piece and city every frame.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        const Quaternion& q = rotation;
        const float lengthSqr = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        Matrix4x4 r;
        // 2 / |q|^2 folds the normalisation into the usual 2s of the rotation matrix. Near unit length,
        // as rotations almost always are, 2 * (2 - |q|^2) is the same to float precision (the error
        // is (|q|^2 - 1)^2) without the division.
        const float off = lengthSqr - 1.0f;
        const float s = std::fabs(off) < 2.4e-4f ? 2.0f * (1.0f - off) : lengthSqr < 1e-16f ? 0.0f : 2.0f / lengthSqr;
        const float xx = q.x * q.x * s, yy = q.y * q.y * s, zz = q.z * q.z * s;
        const float xy = q.x * q.y * s, xz = q.x * q.z * s, yz = q.y * q.z * s;
        const float wx = q.w * q.x * s, wy = q.w * q.y * s, wz = q.w * q.z * s;
        r.m[0][0] = (1.0f - (yy + zz)) * scale.x;
        r.m[0][1] = (xy + wz) * scale.x;
        r.m[0][2] = (xz - wy) * scale.x;
        r.m[1][0] = (xy - wz) * scale.y;
        r.m[1][1] = (1.0f - (xx + zz)) * scale.y;
        r.m[1][2] = (yz + wx) * scale.y;
        r.m[2][0] = (xz + wy) * scale.z;
        r.m[2][1] = (yz - wx) * scale.z;
        r.m[2][2] = (1.0f - (xx + yy)) * scale.z;
        r.m[3][0] = position.x;
        r.m[3][1] = position.y;
        r.m[3][2] = position.z;
        return r;
    }
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float Get(int row, int column) const { return m[column][row]; }
    void Set(int row, int column, float value) { m[column][row] = value; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const; // affine, no divide
    Vector3 MultiplyVector(Vector3 v) const;   // no translation
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    Matrix4x4 Inverse() const;
    bool operator==(const Matrix4x4& o) const;
};

} // namespace engine
