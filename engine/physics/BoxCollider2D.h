#pragma once
// A rectangle of Size centred on the offset, turned and scaled with its Transform.
#include "engine/physics/Collider2D.h"

#include <cmath>

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 GetSize() const { return _size; }
    void SetSize(Vector2 size) {
        _size = {std::fabs(size.x), std::fabs(size.y)};
        MarkShapeDirty();
    }

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Vector3 lossyScale, WorldShape& shape) const override;

private:
    Vector2 _size{1.0f, 1.0f};
};

} // namespace engine
