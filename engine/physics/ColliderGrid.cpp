/*
 * Moves colliders through four places: nowhere, a pending list, the cells their bounds touch, or
 * the wide list. Add only queues a collider; Refresh then has its shape brought up to date and
 * files it, so cells and z range are current only after Refresh. When a collider does not fit the
 * area, Refresh falls back on Rebuild, which picks a new area and cell size and files everything
 * again. NextStamp and ClipToArea serve the query template in the header: one marks colliders
 * already visited, the other limits the path to the area.
 */
#include "engine/physics/ColliderGrid.h"

#include "engine/core/Transform.h"

#include <limits>

namespace engine {
namespace {

// A collider covering more cells than this is looked at by every query instead: filing it would
// cost more than the bounds test it saves.
constexpr int kMostCellsFiled = 16;
// The grid's cells stay within this many per side and about this many per collider.
constexpr int kMostCellsPerSide = 1024;
constexpr float kCellsPerCollider = 1.0f;

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

} // namespace

// A second Add is ignored. The bounds are not read here, since the shape may not be built until
// the next Refresh; _gridIndex records the slot in _pending so that Remove needs no search.
void ColliderGrid::Add(Collider2D* collider) {
    if (collider->_gridPlace != kNowhere) return;
    collider->_gridPlace = kPending;
    collider->_gridIndex = static_cast<int>(_pending.size());
    _pending.push_back(collider);
}

void ColliderGrid::Remove(Collider2D* collider) {
    if (collider->_gridPlace == kPending) {
        const size_t index = static_cast<size_t>(collider->_gridIndex);
        // The last pending collider takes the freed slot and learns its new index: removing A from
        // [A, B, C] leaves [C, B] with C at 0. If the collider is itself the last, this assigns it
        // to itself, and its index is reset below.
        _pending[index] = _pending.back();
        _pending[index]->_gridIndex = static_cast<int>(index);
        _pending.pop_back();
    } else {
        Unfile(collider);
    }
    collider->_gridPlace = kNowhere;
    collider->_gridIndex = -1;
}

// Fills the gap with the last element, so the order of the list changes. That is harmless because
// queries order their hits by distance and enable order, not by position here.
void ColliderGrid::EraseFrom(std::vector<Collider2D*>& list, Collider2D* collider) {
    auto it = std::find(list.begin(), list.end(), collider);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

void ColliderGrid::EraseFrom(std::vector<Entry>& cell, Collider2D* collider) {
    auto it = std::find_if(cell.begin(), cell.end(), [collider](const Entry& e) { return e.Collider == collider; });
    if (it == cell.end()) return;
    *it = cell.back();
    cell.pop_back();
}

// Relies on the cell ranges saved by File and on the same _columns as at that time; Rebuild keeps
// this true by emptying the cells and filing every collider again whenever it changes the layout.
// Pending colliders are not handled here but by the callers.
void ColliderGrid::Unfile(Collider2D* collider) {
    if (collider->_gridPlace == kWide) {
        EraseFrom(_wide, collider);
    } else if (collider->_gridPlace == kInCells) {
        for (int row = collider->_cellRows[0]; row <= collider->_cellRows[1]; ++row)
            for (int column = collider->_cellColumns[0]; column <= collider->_cellColumns[1]; ++column)
                EraseFrom(_cells[static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column)], collider);
    }
    collider->_gridPlace = kNowhere;
}

bool ColliderGrid::File(Collider2D* collider) {
    const Rect bounds = collider->_bounds;
    collider->_filedBounds = bounds;
    // The span is counted in floats, because huge or non-finite bounds could not be converted to
    // int. With cells of 2 and the area starting at 0, bounds from 1 to 5 give floor(2.5) -
    // floor(0.5) + 1 = 3 columns; with 6 rows that makes 18 cells, over the limit of 16, so the
    // collider goes to the wide list.
    const float spanColumns = std::floor((bounds.XMax() - _area.x) / _cellSize) - std::floor((bounds.XMin() - _area.x) / _cellSize) + 1.0f;
    const float spanRows = std::floor((bounds.YMax() - _area.y) / _cellSize) - std::floor((bounds.YMin() - _area.y) / _cellSize) + 1.0f;
    if (_columns == 0 || !Finite(bounds) || spanColumns * spanRows > static_cast<float>(kMostCellsFiled)) {
        collider->_gridPlace = kWide;
        _wide.push_back(collider);
        return true;
    }
    // Column and Row clamp, so a collider outside the area would land in an edge cell, while
    // queries clip their path to the area and could miss it. Returning false makes Refresh rebuild
    // instead.
    if (bounds.XMin() < _area.XMin() || bounds.YMin() < _area.YMin() || bounds.XMax() > _area.XMax() ||
        bounds.YMax() > _area.YMax())
        return false;
    collider->_gridPlace = kInCells;
    collider->_cellColumns = {Column(bounds.XMin()), Column(bounds.XMax())};
    collider->_cellRows = {Row(bounds.YMin()), Row(bounds.YMax())};
    for (int row = collider->_cellRows[0]; row <= collider->_cellRows[1]; ++row)
        for (int column = collider->_cellColumns[0]; column <= collider->_cellColumns[1]; ++column)
            _cells[static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column)].push_back(
                {bounds.XMin(), bounds.YMin(), bounds.XMax(), bounds.YMax(), collider});
    return true;
}

void ColliderGrid::Rebuild(const std::vector<Collider2D*>& colliders) {
    _wide.clear();
    // The cells must be emptied before the resize below, which keeps the contents of those that
    // remain. Clearing also lets them keep their capacity for refilling.
    for (std::vector<Entry>& cell : _cells) cell.clear();
    float lowX = std::numeric_limits<float>::infinity(), lowY = lowX, highX = -lowX, highY = -lowX;
    size_t filed = 0;
    for (Collider2D* collider : colliders) {
        collider->_gridPlace = kNowhere;
        const Rect& b = collider->_bounds;
        // Non-finite bounds would spoil the area's limits; File puts such colliders in the wide
        // list.
        if (!Finite(b)) continue;
        lowX = std::min(lowX, b.XMin());
        lowY = std::min(lowY, b.YMin());
        highX = std::max(highX, b.XMax());
        highY = std::max(highY, b.YMax());
        ++filed;
    }
    _columns = _rows = 0;
    if (filed > 0) {
        // Room around the colliders, so ones that move a little stay inside without a rebuild.
        const float width = highX - lowX, height = highY - lowY;
        // The lower limit gives the area a size even when all the bounds are a single point. For
        // bounds spanning 80 by 40 the margin is 10 and the area 100 by 60; 60 colliders then get
        // cells of sqrt(6000 / 60) = 10, in 10 columns and 6 rows.
        const float margin = std::max(std::max(width, height) * 0.125f, 1e-3f);
        _area = Rect::MinMax({lowX - margin, lowY - margin}, {highX + margin, highY + margin});
        const float cells = std::max(static_cast<float>(filed) * kCellsPerCollider, 1.0f);
        _cellSize = std::sqrt(_area.width * _area.height / cells);
        _cellSize = std::max({_cellSize, _area.width / kMostCellsPerSide, _area.height / kMostCellsPerSide});
        // If the cell size is unusable, _columns stays 0 and File puts every collider in the wide
        // list.
        if (std::isfinite(_cellSize) && _cellSize > 0.0f) {
            _columns = std::min(static_cast<int>(std::ceil(_area.width / _cellSize)), kMostCellsPerSide);
            _rows = std::min(static_cast<int>(std::ceil(_area.height / _cellSize)), kMostCellsPerSide);
            _columns = std::max(_columns, 1);
            _rows = std::max(_rows, 1);
        }
    }
    _cells.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
    for (Collider2D* collider : colliders) File(collider);
    _builtFor = colliders.size();
}

void ColliderGrid::Refresh(const std::vector<Collider2D*>& colliders) {
    // Read before the shapes are updated and stored at the end, so a Transform change made in
    // between still counts as new at the next Refresh.
    const uint64_t transformChanges = Transform::ChangeCount();
    const bool moved = _shapesChanged || transformChanges != _seenTransformChanges;
    if (!moved && _pending.empty()) return;
    // Only the colliders that may have changed: all when anything moved, else the arrivals.
    const std::vector<Collider2D*>& changed = moved ? colliders : _pending;
    // A grid built for 100 colliders is rebuilt once there are more than 216; the constant 16
    // keeps small scenes from rebuilding at every few arrivals.
    bool rebuild = _columns == 0 || colliders.size() > 2 * _builtFor + 16;
    // The z range restarts only when all colliders are read again. Arrivals alone can just widen
    // it, and a removal leaves it as it is, so it may be too wide but still covers the remaining
    // planes.
    if (moved) {
        _minZ = std::numeric_limits<float>::infinity();
        _maxZ = -_minZ;
    }
    for (Collider2D* collider : changed) {
        // Called for its effect on the cached _bounds and _z. All changed colliders go through
        // this before any is filed, because Rebuild reads everyone's bounds and the filing loop
        // may stop early.
        collider->Shape();
        _minZ = std::min(_minZ, collider->_z);
        _maxZ = std::max(_maxZ, collider->_z);
    }
    for (size_t i = 0; i < changed.size() && !rebuild; ++i) {
        Collider2D* collider = changed[i];
        if (collider->_gridPlace != kPending && collider->_bounds == collider->_filedBounds) continue;
        // Has to come before File, which overwrites the cell ranges that Unfile reads.
        if (collider->_gridPlace != kPending) Unfile(collider);
        if (!File(collider)) rebuild = true;
    }
    if (rebuild) Rebuild(colliders);
    for (Collider2D* collider : _pending) collider->_gridIndex = -1;
    _pending.clear();
    _seenTransformChanges = transformChanges;
    _shapesChanged = false;
}

uint32_t ColliderGrid::NextStamp() {
    // Zero is skipped because it is the stamp a collider starts with, which would make it look
    // already visited.
    if (++_stamp == 0) {
        // Wrapped after four billion queries: no collider may keep a stamp that looks current.
        for (std::vector<Entry>& cell : _cells)
            for (Entry& entry : cell) entry.Collider->_queryStamp = 0;
        for (Collider2D* collider : _wide) collider->_queryStamp = 0;
        _stamp = 1;
    }
    return _stamp;
}

// Narrows [t0, t1] by the entry and exit times of each axis. With x from 0 to 10, radius 1, origin
// x -5 and delta x 2, the path enters at (-1 + 5) / 2 = 2 and leaves at (11 + 5) / 2 = 8.
bool ColliderGrid::ClipToArea(Vector2 origin, Vector2 delta, float tMax, float radius, float& t0, float& t1) const {
    const bool still = delta.x == 0.0f && delta.y == 0.0f;
    t0 = 0.0f;
    t1 = still ? 0.0f : tMax;
    const float low[2] = {_area.XMin() - radius, _area.YMin() - radius};
    const float high[2] = {_area.XMax() + radius, _area.YMax() + radius};
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {delta.x, delta.y};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without movement cannot be divided by; the path is either between its limits
        // throughout or misses.
        if (d[axis] == 0.0f) {
            if (o[axis] < low[axis] || o[axis] > high[axis]) return false;
            continue;
        }
        float enter = (low[axis] - o[axis]) / d[axis];
        float leave = (high[axis] - o[axis]) / d[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return false;
    }
    // tMax may be infinite, and a moving axis normally cuts it to a finite exit. The caller
    // multiplies delta by t1, where infinity times a zero component would give NaN.
    return std::isfinite(t1);
}

} // namespace engine
