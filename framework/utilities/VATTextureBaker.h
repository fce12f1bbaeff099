#pragma once
// Bakes the clips of a skinned, animated model into vertex-animation textures: per clip three
// render textures (positions, normals, tangents; four 16-bit float channels) that a playback shader
// reads by vertex and time instead of skinning. A content tool: run Bake() on the model's object,
// then keep BakedClips()' textures. Per clip, in order:
//   F = whole (length / SamplingInterval), + 1 when the clip does not loop; width = next power of
//   two >= vertex count; height = H0 = next power of two >= F (4 at least, see Bake); PackTightly
//   folds width into height while width > height; H0 - 2 frames are sampled dt apart,
//   dt = length / (H0 - 2 - (0 looping, 1 not)), and the InfoTexGen kernel "CSMain" writes them.
// A missing renderer, clip or kernel is logged and that bake (or entry) is skipped.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/utilities/VATGpu.h"
#include "framework/utilities/VATModel.h"

#include <memory>
#include <string>
#include <vector>

namespace tessmark {

class VATTextureBaker : public engine::Component {
public:
    struct ClipInfo {
        std::shared_ptr<const AnimationClip> Clip;
        bool Looping = false;
    };

    // One vertex of one frame as the kernel receives it: 36 bytes, no padding.
    struct VertInfo {
        engine::Vector3 position;
        engine::Vector3 normal;
        engine::Vector3 tangent; // x, y, z of the mesh tangent
    };

    // What one clip's bake left behind; keeping the textures as assets is the caller's business.
    struct BakedClip {
        std::string ClipName;
        int Frames = 0;         // H0 - 2
        float FrameStep = 0.0f; // dt, seconds
        std::vector<float> SampleTimes;
        std::shared_ptr<RenderTexture> Position;
        std::shared_ptr<RenderTexture> Normal;
        std::shared_ptr<RenderTexture> Tangent;
    };

    std::shared_ptr<ComputeShader> InfoTexGen;
    std::string PlayShader; // the playback shader's asset name; baking does not use it
    std::vector<ClipInfo> ClipsInfos;
    float SamplingInterval = 0.05f; // seconds between baked frames
    bool PackTightly = true;
    bool GenerateTangents = false; // kept for the asset; baking does not use it
    bool DebugLog = false;

    // What the editor does on reset: one looping entry per clip of the object's animator.
    void Reset();
    void Bake();

    const std::vector<BakedClip>& BakedClips() const { return _bakedClips; }

    static int NextPowerOfTwo(int value);

private:
    void BakeClip(const ClipInfo& info, const SkinnedMeshRenderer& renderer, int vertexCount, SkinnedMesh& bakeMesh);
    std::shared_ptr<RenderTexture> MakeTexture(const std::string& clipName, const char* suffix, int width, int height) const;

    std::vector<BakedClip> _bakedClips;
};

static_assert(sizeof(VATTextureBaker::VertInfo) == 36, "the kernel reads 36-byte vertices");

} // namespace tessmark
