#pragma once
// How a car is drawn: the rotation of its quad, its size factor and the colour set of its city.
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
    }
};

} // namespace game
