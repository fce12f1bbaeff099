#pragma once
// How a car is drawn: the rotation of its quad, its size factor and the colour set of its city. Set
// the rotation through SetRotation, which keeps its matrix columns with it.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace game {

struct LCCarView {
    engine::Quaternion Rotation;
    float CurrentScale = 0.0f;
    int ColorIndex = 0; // a SpriteSetColor value

    // Faces the quad along the direction of travel (a unit vector, or zero for no direction): the
    // quad looks along the world's forward axis with its up axis a quarter turn clockwise from it.
    void SetRotation(engine::Vector3 forwardVector) {
        const engine::Vector3 up{forwardVector.y, -forwardVector.x, 0.0f};
        Rotation = engine::Quaternion::LookRotation(engine::Vector3{0.0f, 0.0f, 1.0f}, up);
        const engine::Matrix4x4 r = engine::Matrix4x4::TRS({}, Rotation, engine::Vector3::One());
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k) RotationColumns[c][k] = r.m[c][k];
    }

    // The rotation's matrix columns (as Matrix4x4::TRS makes them from Rotation), kept by
    // SetRotation so that drawing a car only scales them.
    float RotationColumns[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

} // namespace game
