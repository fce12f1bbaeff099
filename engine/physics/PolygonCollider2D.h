#pragma once
// An outline of points (in order around it, either winding, concave allowed), moved by the offset
// and placed by its Transform. Fewer than three points hit nothing.
#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& GetPoints() const { return _points; }
    void SetPoints(std::vector<Vector2> points) {
        _points = std::move(points);
        MarkShapeDirty();
    }

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Vector3 lossyScale, WorldShape& shape) const override;

private:
    std::vector<Vector2> _points;
};

} // namespace engine
