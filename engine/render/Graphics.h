#pragma once
// Immediate drawing for this frame. DrawMeshInstanced queues up to 1023 copies of a mesh, one per
// matrix; every camera of this frame's render draws the queue, then it empties. The matrices and
// the block's per-instance colours are copied at the call; the mesh and material are not, so they
// must live until the frame has rendered. Each call becomes one batch of triangles, transformed
// on the CPU, and sorts among the world renderers by its sorting layer and order, at the first
// matrix's z. Queue from Update or LateUpdate.
#include "engine/math/Matrix4x4.h"

#include <cstdint>

namespace engine {

class Mesh;
class Material;
class MaterialPropertyBlock;
class DrawList;
struct RenderContext;

class Graphics {
public:
    static constexpr int kMaxInstances = 1023; // as many as one instanced call may carry

    // Over kMaxInstances logs an error and draws the first kMaxInstances. layer is the GameObject
    // layer cameras filter on.
    static void DrawMeshInstanced(const Mesh& mesh, const Material& material, const Matrix4x4* matrices, int count,
                                  const MaterialPropertyBlock* properties = nullptr, int layer = 0,
                                  int sortingLayer = 0, int sortingOrder = 0);

    // Calls queued and not yet rendered (tests, diagnostics).
    static int QueuedCallCount();
    static void ClearQueue();

private:
    friend class RenderPipeline;
    struct QueuedCallInfo {
        int Layer;
        int SortingLayer;
        int SortingOrder;
        float Z;
    };
    static QueuedCallInfo QueuedCallAt(int index);
    // Appends one queued call's triangles, in device pixels, to the list.
    static void DrawQueuedCall(int index, const RenderContext& context, DrawList& list);
};

} // namespace engine
