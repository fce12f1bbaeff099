#pragma once
// A circle of Radius around the offset. Under uneven scale it stays a circle, sized by the larger
// of the x and y scales (as engines do), so a squashed sprite keeps a generous hit area.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius > 0.0f ? radius : 0.0f;
        MarkShapeDirty();
    }

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Vector3 lossyScale, WorldShape& shape) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
