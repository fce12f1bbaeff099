#pragma once
// Draws the frame at LoopTiming::Render with the current RenderDevice: clears with the first
// camera's background, draws every enabled camera's renderers and instanced meshes sorted (see
// Renderer), then runs the overlay passes by order (equal orders in the order they were added),
// then presents. The canvas UI adds its canvases as passes.
// It hooks the player loop itself the first time it is needed, and again after a loop reset.
// Passes added or removed while the frame draws take effect from the next frame.
#include "engine/render/DrawList.h"

#include <functional>

namespace engine {

class Camera;
class RenderDevice;

struct PipelineStats {
    int Cameras = 0;
    int Renderers = 0;
    int InstancedCalls = 0;
    int Triangles = 0;
    // CPU seconds spent building and submitting the world's draw lists, and in the overlay passes.
    double WorldSeconds = 0.0;
    double PassSeconds = 0.0;
};

class RenderPipeline {
public:
    using Pass = std::function<void(RenderDevice& device)>;

    static int AddPass(int order, Pass pass);
    static void RemovePass(int id);

    // The whole frame, presenting at the end; what the loop hook runs. Nothing without a device.
    static void RenderFrame();
    // The frame without Present (benchmarks time the two apart).
    static void DrawFrame(RenderDevice& device);

    // One camera's sorted world triangles in device pixels, without drawing them.
    static void BuildWorldList(const Camera& camera, DrawList& out);

    // Hooks the loop when its generation changed; modules call it when they start drawing.
    static void EnsureHooked();
    static bool IsHooked();

    static const PipelineStats& LastStats();
    // Forgets passes and the hook (tests).
    static void Reset();
};

} // namespace engine
