#pragma once
// How a car is drawn: the rotation of its quad and the colour set of its city. Set the rotation
// through SetRotation, which keeps its cosine and sine with it: the quad only ever turns about the
// view axis, so those two rebuild its matrix exactly. Half a cache line, so the movement, which
// lists the cars to draw, reads two cars' views a line.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace game {

struct alignas(32) LCCarView {
    engine::Quaternion Rotation;
    // The first column of Rotation's matrix (as Matrix4x4::TRS makes it): (Cos, Sin, 0); the
    // second is (-Sin, Cos, 0) and the third (0, 0, 1).
    float Cos = 1.0f;
    float Sin = 0.0f;
    int ColorIndex = 0; // a SpriteSetColor value

    // Faces the quad along the direction of travel (a unit vector, or zero for no direction): the
    // quad looks along the world's forward axis with its up axis a quarter turn clockwise from it.
    void SetRotation(engine::Vector3 forwardVector) {
        const engine::Vector3 up{forwardVector.y, -forwardVector.x, 0.0f};
        Rotation = engine::Quaternion::LookRotation(engine::Vector3{0.0f, 0.0f, 1.0f}, up);
        const engine::Matrix4x4 r = engine::Matrix4x4::TRS({}, Rotation, engine::Vector3::One());
        Cos = r.m[0][0];
        Sin = r.m[0][1];
    }
};

} // namespace game
