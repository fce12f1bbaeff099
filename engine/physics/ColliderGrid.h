#pragma once
// The broad phase of the 2-D queries: every registered collider's world bounds filed in a uniform
// grid, so a cast looks only at the colliders in the cells its path crosses instead of at all of
// them. It answers candidates, never hits: the queries still test each candidate exactly, and sort
// their hits themselves, so what a query answers does not depend on the grid.
// Colliders are filed at the next Refresh after they are enabled, and leave at once when disabled.
// Refresh brings the world shapes and the cells up to date: it costs one comparison while no
// Transform anywhere changed, no shape changed and no collider arrived; otherwise it reads every
// collider's cached shape once and moves those whose bounds changed. A collider that no longer
// fits the grid's area (or twice as many colliders as it was sized for) makes it build again.
// Colliders wider than a few cells, or with bounds that are not finite, sit in one list that every
// query looks at. Main thread only.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

class ColliderGrid {
public:
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    // A collider's shape changed without its Transform changing.
    void MarkShapesChanged() { _shapesChanged = true; }
    void Refresh(const std::vector<Collider2D*>& colliders);

    // Each collider, once, whose bounds may meet a circle of radius swept from origin along
    // origin + delta * t for t in [0, tMax] (tMax may be infinite when delta is not zero; a zero
    // delta asks about the circle at origin). Call Refresh first.
    template <class Visit>
    void ForEachAlong(Vector2 origin, Vector2 delta, float tMax, float radius, Visit&& visit);

    // The lowest and highest world z of the colliders (3-D rays cross only that slab).
    float MinZ() const { return _minZ; }
    float MaxZ() const { return _maxZ; }

private:
    enum Place : uint8_t { kNowhere, kPending, kInCells, kWide };

    void Rebuild(const std::vector<Collider2D*>& colliders);
    // False when the collider's bounds leave the grid's area (the grid must be built again).
    bool File(Collider2D* collider);
    void Unfile(Collider2D* collider);
    static void EraseFrom(std::vector<Collider2D*>& list, Collider2D* collider);
    // The column or row of the cell holding x or y, clamped to the grid.
    int Column(float x) const { return Clamped(std::floor((x - _area.x) / _cellSize), _columns); }
    int Row(float y) const { return Clamped(std::floor((y - _area.y) / _cellSize), _rows); }
    static int Clamped(float cell, int count) {
        if (!(cell > 0.0f)) return 0;
        return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
    }
    uint32_t NextStamp();
    // The part [t0, t1] of the path inside the area grown by radius; false when it misses.
    bool ClipToArea(Vector2 origin, Vector2 delta, float tMax, float radius, float& t0, float& t1) const;
    // A collider filed in a cell, with the bounds it was filed by (its bounds since the last Refresh).
    struct Entry {
        float XMin, YMin, XMax, YMax;
        Collider2D* Collider;
    };
    // A query's path as a slab test: origin + delta * t for t in [T0, T1], grown by Grow. It only
    // turns candidates away, so it multiplies by the inverse of delta (the exact test divides).
    struct PathBox {
        Vector2 Origin;
        float InverseX, InverseY; // 0 for an axis the path does not move along
        bool StillX, StillY;
        float T0, T1, Grow;

        PathBox(Vector2 origin, Vector2 delta, float t0, float t1, float grow)
            : Origin(origin), InverseX(delta.x != 0.0f ? 1.0f / delta.x : 0.0f),
              InverseY(delta.y != 0.0f ? 1.0f / delta.y : 0.0f), StillX(delta.x == 0.0f), StillY(delta.y == 0.0f),
              T0(t0), T1(t1), Grow(grow) {}

        bool Meets(const Entry& e) const {
            float enter = T0, leave = T1;
            if (StillX) {
                if (Origin.x < e.XMin - Grow || Origin.x > e.XMax + Grow) return false;
            } else {
                float a = (e.XMin - Grow - Origin.x) * InverseX, b = (e.XMax + Grow - Origin.x) * InverseX;
                enter = std::max(enter, std::min(a, b));
                leave = std::min(leave, std::max(a, b));
            }
            if (StillY) {
                if (Origin.y < e.YMin - Grow || Origin.y > e.YMax + Grow) return false;
            } else {
                float a = (e.YMin - Grow - Origin.y) * InverseY, b = (e.YMax + Grow - Origin.y) * InverseY;
                enter = std::max(enter, std::min(a, b));
                leave = std::min(leave, std::max(a, b));
            }
            return enter <= leave;
        }
    };
    template <class Visit>
    void VisitCell(int column, int row, const PathBox& path, uint32_t stamp, Visit& visit);
    static void EraseFrom(std::vector<Entry>& cell, Collider2D* collider);

    std::vector<Collider2D*> _pending;
    std::vector<Collider2D*> _wide;
    std::vector<std::vector<Entry>> _cells; // row-major, _columns x _rows
    Rect _area;
    float _cellSize = 1.0f;
    int _columns = 0;
    int _rows = 0;
    size_t _builtFor = 0;
    uint64_t _seenTransformChanges = ~uint64_t{0};
    bool _shapesChanged = true;
    uint32_t _stamp = 0;
    float _minZ = 0.0f;
    float _maxZ = 0.0f;
};

} // namespace engine

#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class Visit>
void ColliderGrid::VisitCell(int column, int row, const PathBox& path, uint32_t stamp, Visit& visit) {
    for (const Entry& entry : _cells[static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column)]) {
        // The bounds beside the pointer: most entries are turned away without reading the collider.
        if (!path.Meets(entry)) continue;
        if (entry.Collider->_queryStamp == stamp) continue;
        entry.Collider->_queryStamp = stamp;
        visit(entry.Collider);
    }
}

template <class Visit>
void ColliderGrid::ForEachAlong(Vector2 origin, Vector2 delta, float tMax, float radius, Visit&& visit) {
    const uint32_t stamp = NextStamp();
    for (Collider2D* collider : _wide) {
        collider->_queryStamp = stamp;
        visit(collider);
    }
    float t0 = 0.0f, t1 = 0.0f;
    if (_columns == 0 || !ClipToArea(origin, delta, tMax, radius, t0, t1)) return;
    const Vector2 a = origin + delta * t0;
    const Vector2 b = origin + delta * t1;
    // A little more than the radius, so rounding at cell edges never drops a collider.
    const float grow = radius + _cellSize * 1e-3f;
    const PathBox path{origin, delta, t0, t1, grow};
    const int firstRow = Row(std::min(a.y, b.y) - grow);
    const int lastRow = Row(std::max(a.y, b.y) + grow);
    const float dy = b.y - a.y;
    for (int row = firstRow; row <= lastRow; ++row) {
        // The stretch of the path whose points lie within grow of this row's band, in x.
        float xLow = std::min(a.x, b.x), xHigh = std::max(a.x, b.x);
        if (std::fabs(dy) > 1e-12f) {
            const float bandLow = _area.y + static_cast<float>(row) * _cellSize - grow;
            const float bandHigh = bandLow + _cellSize + 2.0f * grow;
            float s0 = (bandLow - a.y) / dy, s1 = (bandHigh - a.y) / dy;
            if (s0 > s1) std::swap(s0, s1);
            s0 = std::max(s0, 0.0f);
            s1 = std::min(s1, 1.0f);
            if (s0 > s1) continue;
            const float x0 = a.x + (b.x - a.x) * s0, x1 = a.x + (b.x - a.x) * s1;
            xLow = std::min(x0, x1);
            xHigh = std::max(x0, x1);
        }
        const int lastColumn = Column(xHigh + grow);
        for (int column = Column(xLow - grow); column <= lastColumn; ++column) VisitCell(column, row, path, stamp, visit);
    }
}

} // namespace engine
