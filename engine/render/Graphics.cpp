/*
 * Queues instanced mesh draws during the frame and turns each into CPU-transformed triangles when
 * asked. DrawMeshInstanced checks the mesh, copies matrices and colours into one shared queue and
 * records where they start. QueuedCallAt then gives the values a call is sorted by, and
 * DrawQueuedCall writes its triangles into a DrawList without removing it, so several cameras can
 * draw the same queue until ClearQueue empties it. Mesh and material are held by pointer and read
 * again at draw time.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderPipeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr LogCategory kLog{"Graphics"};
// One DrawMeshInstanced call. Matrices and colours are found by offset rather than by pointer,
// because the shared vectors may move their storage as later calls append to them.
struct QueuedCall {
    const Mesh* MeshRef;
    const Material* MaterialRef;
    int MatrixOffset;
    int Count;
    int ColorOffset; // into the instance colours, or -1 for one colour for all
    // Read when ColorOffset is -1. It starts as the material's colour at the time of queuing, so
    // changing that colour afterwards does not affect the call.
    Color SharedColor;
    int Layer;
    int SortingLayer;
    int SortingOrder;
};

// Grown to the busiest frame, then reused: queuing allocates nothing in steady play.
struct Queue {
    std::vector<QueuedCall> Calls;
    std::vector<Matrix4x4> Matrices;
    std::vector<Color> Colors;
};

// Built on first use and kept for the life of the program. There is no lock around the queue, so
// calls must come from one thread at a time.
Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// Multiplies channels as fractions of 255, rounding to nearest: 128 by 128 is (16384 + 127) / 255
// = 64, and 255 leaves the other factor unchanged.
Color32 Multiply(Color32 a, Color32 b) {
    auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}
} // namespace

void Graphics::DrawMeshInstanced(const Mesh& mesh, const Material& material, const Matrix4x4* matrices, int count,
                                 const MaterialPropertyBlock* properties, int layer, int sortingLayer, int sortingOrder) {
    // Tested before the queue is touched, so a queued call has at least one matrix; QueuedCallAt
    // relies on that when it reads the first one.
    if (matrices == nullptr || count <= 0) return;
    if (count > kMaxInstances) {
        Log::Error(kLog, fmt::format("DrawMeshInstanced got {} instances; only the first {} are drawn", count,
                               kMaxInstances));
        count = kMaxInstances;
    }
    // A bad index would read past the vertices while drawing: refuse the mesh here instead.
    if (std::string reason; !mesh.Validate(&reason)) {
        Log::Error(kLog, fmt::format("mesh '{}' cannot be drawn: {}", mesh.Name, reason));
        return;
    }
    // The mesh is not checked again when drawn, so its arrays must stay as they are until the
    // queue is cleared.
    Queue& queue = TheQueue();
    QueuedCall call{&mesh, &material, static_cast<int>(queue.Matrices.size()), count, -1, material.GetColor(),
                    layer, sortingLayer, sortingOrder};
    queue.Matrices.insert(queue.Matrices.end(), matrices, matrices + count);
    if (properties != nullptr) {
        if (const std::vector<Color>* colors = properties->GetColorArray("_Color")) {
            call.ColorOffset = static_cast<int>(queue.Colors.size());
            // Writes exactly count colours, so DrawQueuedCall can index them by instance. A short
            // array is filled up with white: with three instances and two colours, the third shows
            // the material's colour. Surplus colours are ignored.
            for (int i = 0; i < count; ++i)
                queue.Colors.push_back(call.SharedColor * (static_cast<size_t>(i) < colors->size() ? (*colors)[i] : Color::White()));
        } else if (properties->HasColor("_Color")) {
            call.SharedColor = properties->GetColor("_Color");
        }
    }
    queue.Calls.push_back(call);
    RenderPipeline::EnsureHooked();
}

int Graphics::QueuedCallCount() { return static_cast<int>(TheQueue().Calls.size()); }

// Clears all three vectors together, since the offsets in Calls mean nothing without the other
// two. Clearing keeps their capacity for the next frame.
void Graphics::ClearQueue() {
    Queue& queue = TheQueue();
    queue.Calls.clear();
    queue.Matrices.clear();
    queue.Colors.clear();
}

// The index must lie in 0..QueuedCallCount() - 1; it is not checked here or in DrawQueuedCall.
Graphics::QueuedCallInfo Graphics::QueuedCallAt(int index) {
    const Queue& queue = TheQueue();
    const QueuedCall& call = queue.Calls[static_cast<size_t>(index)];
    return {call.Layer, call.SortingLayer, call.SortingOrder, queue.Matrices[static_cast<size_t>(call.MatrixOffset)].GetPosition().z};
}

void Graphics::DrawQueuedCall(int index, const RenderContext& context, DrawList& list) {
    const Queue& queue = TheQueue();
    const QueuedCall& call = queue.Calls[static_cast<size_t>(index)];
    const Mesh& mesh = *call.MeshRef;
    const Material& material = *call.MaterialRef;
    int vertexCount = static_cast<int>(mesh.Vertices.size());
    int indexCount = static_cast<int>(mesh.Indices.size());
    if (vertexCount == 0 || indexCount == 0) return;

    // Without a texture the colour is drawn untextured: SDL fills it far faster than it samples a white texel.
    list.SetTexture(material.MainTexture ? material.MainTexture.get() : nullptr);
    list.SetBlendMode(material.Blend);
    // One reservation covers all instances, laid out one after another, so the whole call shares
    // one texture and blend mode.
    DrawList::Span span = list.Reserve(vertexCount * call.Count, indexCount * call.Count);
    bool hasUv = mesh.Uv.size() == mesh.Vertices.size();
    bool hasColors = mesh.Colors.size() == mesh.Vertices.size();
    Color32 shared = call.SharedColor.ToColor32();

    for (int instance = 0; instance < call.Count; ++instance) {
        // One matrix product per instance; each vertex then costs an affine 2-D transform.
        Matrix4x4 m = context.WorldToDevice * queue.Matrices[static_cast<size_t>(call.MatrixOffset + instance)];
        // The matrix is indexed column first, with the translation in column 3. Only the x and y
        // rows are needed, as device positions are flat.
        float a = m.m[0][0], b = m.m[1][0], c = m.m[2][0], d = m.m[3][0];
        float e = m.m[0][1], f = m.m[1][1], g = m.m[2][1], h = m.m[3][1];
        Color32 tint = call.ColorOffset >= 0 ? queue.Colors[static_cast<size_t>(call.ColorOffset + instance)].ToColor32() : shared;
        Vertex* out = span.Vertices + static_cast<size_t>(instance) * vertexCount;
        for (int v = 0; v < vertexCount; ++v) {
            const Vector3& p = mesh.Vertices[static_cast<size_t>(v)];
            out[v].Position = {a * p.x + b * p.y + c * p.z + d, e * p.x + f * p.y + g * p.z + h};
            out[v].Color = hasColors ? Multiply(mesh.Colors[static_cast<size_t>(v)], tint) : tint;
            out[v].Uv = hasUv ? mesh.Uv[static_cast<size_t>(v)] : Vector2{};
        }
        int* indices = span.Indices + static_cast<size_t>(instance) * indexCount;
        // Mesh indices count from 0 and must be moved to this instance's vertices. With BaseVertex
        // 10 and a four-vertex mesh, instance 2 starts at 18, so mesh index 3 becomes 21.
        int base = span.BaseVertex + instance * vertexCount;
        for (int i = 0; i < indexCount; ++i) indices[i] = base + mesh.Indices[static_cast<size_t>(i)];
    }
}

} // namespace engine
