/*
 * Samples a skinned model's clips into flat vertex lists and has a compute shader write them into
 * half-float textures. Bake checks the renderer, shader and interval once, then BakeClip takes
 * each valid entry through sizing, texture creation, sampling and dispatch, and appends the result
 * to _bakedClips. InfoTexGen must be set before Bake. The pose sampled last stays on the
 * renderers, since nothing here restores the earlier one.
 */
#include "framework/utilities/VATTextureBaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tessmark {
namespace {

constexpr engine::LogCategory kLog{"VATTextureBaker"};
// Samples stay this far inside a clip's end, where the pose would wrap to the start.
constexpr float kEndMargin = 0.0001f;
// Below this height a clip would bake no frame at all, or divide its length by zero or less: four
// rows give at least two frames (start and middle looping, start and end otherwise).
constexpr int kMinHeight = 4;
} // namespace

// Gives 1 for zero or negative values, 8 for 5 and 8 for 8. Growth stops at 2^30, because one more
// shift would overflow a signed int.
int VATTextureBaker::NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value && power < (1 << 30)) power <<= 1;
    return power;
}

void VATTextureBaker::Reset() {
    const Animator* animator = GetGameObject()->GetComponent<Animator>();
    if (animator == nullptr) return;
    // The list is cleared only once an animator is found, so without one the existing entries
    // survive.
    ClipsInfos.clear();
    for (const auto& clip : animator->ControllerClips) ClipsInfos.push_back(ClipInfo{clip, true});
}

std::shared_ptr<RenderTexture> VATTextureBaker::MakeTexture(const std::string& clipName, const char* suffix, int width,
                                                            int height) const {
    auto texture = std::make_shared<RenderTexture>(width, height, 0, RenderTextureFormat::ARGBHalf);
    texture->Name = GetGameObject()->GetName() + "_" + clipName + suffix;
    // Dispatch refuses a texture without random writes, and the clear below has no effect on an
    // image that has not been created.
    texture->EnableRandomWrite = true;
    texture->Create();
    // Cleared as the active target; the previous target comes back so that nothing keeps pointing
    // at a texture the caller may drop.
    RenderTexture* previous = RenderTexture::Active;
    RenderTexture::Active = texture.get();
    ClearActiveRenderTarget(true, true, engine::Vector4{0.0f, 0.0f, 0.0f, 0.0f});
    RenderTexture::Active = previous;
    return texture;
}

void VATTextureBaker::Bake() {
    // Results of an earlier bake are dropped first, even when one of the checks below then ends
    // this one.
    _bakedClips.clear();
    const std::string& objectName = GetGameObject()->GetName();
    const SkinnedMeshRenderer* renderer = GetGameObject()->GetComponentInChildren<SkinnedMeshRenderer>();
    if (renderer == nullptr || renderer->SharedMesh == nullptr || renderer->SharedMesh->VertexCount() == 0) {
        engine::Log::Error(kLog, "no skinned mesh with vertices under '" + objectName + "'; nothing baked.");
        return;
    }
    const int vertexCount = renderer->SharedMesh->VertexCount();
    SkinnedMesh bakeMesh;
    if (ClipsInfos.empty()) return;
    if (InfoTexGen == nullptr) {
        engine::Log::Error(kLog, "'" + objectName + "' has no InfoTexGen compute shader; nothing baked.");
        return;
    }
    // Written as a negated comparison so that NaN fails too; a plain <= 0 test would let it
    // through.
    if (!(SamplingInterval > 0.0f) || !std::isfinite(SamplingInterval)) {
        engine::Log::Error(kLog, fmt::format("SamplingInterval of '{}' is {}; it must be above 0.", objectName,
                                       SamplingInterval));
        return;
    }
    for (size_t i = 0; i < ClipsInfos.size(); ++i) {
        const ClipInfo& info = ClipsInfos[i];
        if (info.Clip == nullptr) {
            engine::Log::Error(kLog, fmt::format("ClipsInfos[{}] of '{}' has no clip; skipped.", i, objectName));
            continue;
        }
        if (!(info.Clip->Length > 0.0f) || !std::isfinite(info.Clip->Length)) {
            engine::Log::Error(kLog, fmt::format("clip '{}' of '{}' has length {}; skipped.", info.Clip->Name,
                                           objectName, info.Clip->Length));
            continue;
        }
        BakeClip(info, *renderer, vertexCount, bakeMesh);
    }
}

void VATTextureBaker::BakeClip(const ClipInfo& info, const SkinnedMeshRenderer& renderer, int vertexCount,
                               SkinnedMesh& bakeMesh) {
    const AnimationClip& clip = *info.Clip;
    const int notLooping = info.Looping ? 0 : 1;
    // In single precision, as the clip lengths are kept: 1 s / 0.05 s is 20 frames, not 19.99...
    const float frameCount = std::floor(clip.Length / SamplingInterval) + static_cast<float>(notLooping);
    int width = NextPowerOfTwo(vertexCount);
    // The cap comes before the cast because converting a float beyond the int range is undefined.
    // A looping 1 s clip at 0.05 s needs 20 frames and gets 32 rows.
    int height = NextPowerOfTwo(static_cast<int>(std::min(frameCount, float(1 << 30))));
    if (height < kMinHeight) {
        engine::Log::Warning(kLog, fmt::format("clip '{}' is shorter than a few sampling intervals; baked "
                                         "with the least height, {}.",
                                         clip.Name, kMinHeight));
        height = kMinHeight;
    }
    // The unfolded height is kept because the frame count, and through it the kernel's band
    // height, depends on it and not on the folded height.
    const int h0 = height;
    if (PackTightly) {
        // Each step keeps the pixel count. 1024 x 32 becomes 512 x 64, 256 x 128, then 128 x 256,
        // which is eight bands of 32 rows with 128 vertices each.
        while (width > height) {
            height *= 2;
            width /= 2;
        }
    }

    BakedClip baked;
    baked.ClipName = clip.Name;
    baked.Position = MakeTexture(clip.Name, "_posTex", width, height);
    baked.Normal = MakeTexture(clip.Name, "_normTex", width, height);
    baked.Tangent = MakeTexture(clip.Name, "_tanTex", width, height);

    const int frames = h0 - 2;
    // With 32 rows there are 30 frames. A looping 1 s clip steps by 1/30 s and stops one step
    // short of its end, which the repeated frame 0 covers; a non-looping one steps by 1/29 s so
    // that its last frame reaches the end.
    const float dt = clip.Length / static_cast<float>(frames - notLooping);
    baked.Frames = frames;
    baked.FrameStep = dt;
    if (DebugLog) engine::Log::Info(fmt::format("---->dt:{}", dt));

    std::vector<VertInfo> infoList;
    infoList.reserve(static_cast<size_t>(frames) * static_cast<size_t>(vertexCount));
    const float lastTime = std::max(0.0f, clip.Length - kEndMargin);
    for (int j = 0; j < frames; ++j) {
        // The last frame of a non-looping clip would fall on the full length, so 1 s is sampled at
        // 0.9999 s instead.
        const float t = std::clamp(dt * static_cast<float>(j), 0.0f, lastTime);
        baked.SampleTimes.push_back(t);
        if (DebugLog) engine::Log::Info(fmt::format("{}", t / clip.Length));
        clip.SampleAnimation(GetGameObject(), t);
        renderer.BakeMesh(bakeMesh);
        // Exactly vertexCount entries are added per frame, even when a mesh array is shorter,
        // because the kernel finds a vertex at frame * VertCount + vertex. Missing values keep
        // their defaults.
        for (int v = 0; v < vertexCount; ++v) {
            VertInfo vertex;
            if (static_cast<size_t>(v) < bakeMesh.Vertices.size()) vertex.position = bakeMesh.Vertices[v];
            if (static_cast<size_t>(v) < bakeMesh.Normals.size()) vertex.normal = bakeMesh.Normals[v];
            if (static_cast<size_t>(v) < bakeMesh.Tangents.size()) {
                const engine::Vector4& tangent = bakeMesh.Tangents[v];
                vertex.tangent = {tangent.x, tangent.y, tangent.z};
            }
            infoList.push_back(vertex);
        }
    }

    ComputeBuffer buffer(static_cast<int>(infoList.size()), static_cast<int>(sizeof(VertInfo)));
    buffer.SetData(infoList);

    const int kernel = InfoTexGen->FindKernel("CSMain");
    if (kernel >= 0) {
        uint32_t gx = 1, gy = 1, gz = 1;
        InfoTexGen->GetKernelThreadGroupSizes(kernel, gx, gy, gz);
        InfoTexGen->SetInt("VertCount", vertexCount);
        InfoTexGen->SetInt("TotalFrames", frames);
        InfoTexGen->SetBool("Looping", info.Looping);
        InfoTexGen->SetBuffer(kernel, "Info", &buffer);
        InfoTexGen->SetTexture(kernel, "OutPosition", baked.Position.get());
        InfoTexGen->SetTexture(kernel, "OutNormal", baked.Normal.get());
        InfoTexGen->SetTexture(kernel, "OutTangent", baked.Tangent.get());
        // The + 1 covers sizes below one group: width 4 with groups of 8 would otherwise dispatch
        // none. Width 128 gives 17 groups, and the kernel returns early for threads past the edge.
        InfoTexGen->Dispatch(kernel, width / static_cast<int>(gx) + 1, height / static_cast<int>(gy) + 1, 1);
        // The shader keeps no pointer past the dispatch: the buffer and textures are ours.
        InfoTexGen->SetBuffer(kernel, "Info", nullptr);
        for (const char* name : {"OutPosition", "OutNormal", "OutTangent"}) InfoTexGen->SetTexture(kernel, name, nullptr);
    }
    buffer.Release();
    _bakedClips.push_back(std::move(baked));
}

} // namespace tessmark
