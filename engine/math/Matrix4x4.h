#pragma once
// A 4x4 matrix, column-major (m[column][row]), multiplying column vectors: p' = M * p.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion q);
    // Translation * rotation * scale, as engines build object matrices.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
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
