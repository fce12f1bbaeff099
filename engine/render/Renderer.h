#pragma once
// Base of everything a camera draws in the world. Enabled renderers are listed here; the pipeline
// sorts them per camera by SortingLayer, then SortingOrder, then z (farther first, so a smaller z
// ends on top), then by the order they were enabled. Draw appends triangles to the list in device
// pixels; it must not allocate once the list has grown (keep scratch storage in the renderer).
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;

    virtual void Draw(const RenderContext& context, DrawList& list) = 0;
    // World z used for sorting; the object's position unless a renderer knows better.
    virtual float SortingZ() const;

    static const std::vector<Renderer*>& Enabled();
    uint64_t EnableSequence() const { return _sequence; }

    void OnEnable() final;
    void OnDisable() final;

private:
    uint64_t _sequence = 0;
};

} // namespace engine
