/*
 * Checks the matrices built by TRS and Rotate, element by element, against a separately written
 * reference that normalises the quaternion first, so a quaternion whose length is not 1 must still
 * give a pure rotation.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The rotation matrix the long way: normalise first, then the textbook formula.
Matrix4x4 ReferenceTRS(Vector3 t, Quaternion q, Vector3 s) {
    // A zero quaternion would divide by zero here, so that case is compared with the identity
    // instead of this reference.
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    q = {q.x / length, q.y / length, q.z / length, q.w / length};
    Matrix4x4 r;
    r.m[0][0] = 1 - 2 * (q.y * q.y + q.z * q.z);
    r.m[0][1] = 2 * (q.x * q.y + q.w * q.z);
    r.m[0][2] = 2 * (q.x * q.z - q.w * q.y);
    r.m[1][0] = 2 * (q.x * q.y - q.w * q.z);
    r.m[1][1] = 1 - 2 * (q.x * q.x + q.z * q.z);
    r.m[1][2] = 2 * (q.y * q.z + q.w * q.x);
    r.m[2][0] = 2 * (q.x * q.z + q.w * q.y);
    r.m[2][1] = 2 * (q.y * q.z - q.w * q.x);
    r.m[2][2] = 1 - 2 * (q.x * q.x + q.y * q.y);
    // m is indexed column first, so this scales whole columns, which means scale acts before
    // rotation. The bottom row is not written and relies on a default Matrix4x4 being the identity
    // there.
    for (int row = 0; row < 3; ++row) {
        r.m[0][row] *= s.x;
        r.m[1][row] *= s.y;
        r.m[2][row] *= s.z;
    }
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a.m[c][r], b.m[c][r], 1e-5f) << "column " << c << " row " << r;
}

TEST(Matrix4x4, TrsReadsAQuaternionOfAnyLengthAsItsUnitRotation) {
    struct Case {
        const char* what;
        Quaternion q;
    };
    const Case cases[] = {
        {"about z", Quaternion::AngleAxis(30, {0, 0, 1})},
        {"tilted", Quaternion::Euler(20, -35, 80)},
        {"three times too long", {0.3f, -0.6f, 1.2f, 2.1f}},
        {"far too short", {1e-4f, 2e-4f, -1e-4f, 3e-4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(Matrix4x4::TRS({1, -2, 3}, c.q, {2, 0.5f, -1}), ReferenceTRS({1, -2, 3}, c.q, {2, 0.5f, -1}));
        ExpectNear(Matrix4x4::Rotate(c.q), ReferenceTRS({}, c.q, Vector3::One()));
    }
    EXPECT_EQ(Matrix4x4::Rotate({0, 0, 0, 0}), Matrix4x4::Identity()) << "no rotation at all";
    EXPECT_EQ(Matrix4x4::TRS({}, {}, Vector3::One()), Matrix4x4::Identity());
}

} // namespace
} // namespace engine
