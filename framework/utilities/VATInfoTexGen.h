#pragma once
// The kernel that writes baked vertex animations into their textures ("CSMain", 8 x 8 threads per
// group), run on the CPU. Layout: the unfolded image has one column per vertex and H0 rows
// (TotalFrames + 2); row f holds frame f. When the baker folded a wide image into a taller one,
// fold k of the H0-row bands holds vertices k * width ... k * width + width - 1. Row TotalFrames
// repeats frame 0 for a looping clip (so playback blends the last frame into the first) and the
// last frame otherwise; the row after it stays clear. Positions are written with w = 1, normals and
// tangents with w = 0.
// Inputs: "VertCount", "TotalFrames", "Looping", the buffer "Info" (frame after frame, every vertex
// of a frame in order) and the random-write textures "OutPosition", "OutNormal", "OutTangent".
#include "framework/utilities/VATGpu.h"

#include <memory>

namespace tessmark {

class VATInfoTexGen {
public:
    static constexpr uint32_t GROUP_SIZE = 8;

    static std::shared_ptr<ComputeShader> Create();
    // Where vertex v of frame f lands in a texture of that width: (x, y), or (-1, -1) outside it.
    static engine::Vector2Int PixelOf(int vertex, int frame, int width, int totalFrames);
};

} // namespace tessmark
