/*
 * Bakes small generated models into position, normal and tangent textures and reads the texels
 * back on the CPU. The fixture builds a model whose vertex index and sample time can be recovered
 * from a texel, so the tests can compare the layout, the frame count and the sample times with
 * hand-worked numbers. Further tests cover the parts around the bake: compute dispatch, rounding
 * to the texture formats, the copy into a readable texture and the component that sets a playback
 * offset. Error paths are checked by the text they log and by what was baked in spite of them.
 */
#include "framework/utilities/RenderTextureToTexture2D.h"
#include "framework/utilities/VATGpu.h"
#include "framework/utilities/VATInfoTexGen.h"
#include "framework/utilities/VATModel.h"
#include "framework/utilities/VATOffsetSetter.h"
#include "framework/utilities/VATTextureBaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::Vector3;
using engine::Vector4;
using engine::test::TestApp;

// A model of vertexCount vertices; vertex v rests at (v, 0, 0) with normal +z and tangent +x.
// Its clip lifts every vertex by the sample time and turns the tangent's y to the time too, so each
// baked texel tells which vertex and which time it came from.
class VATTextureBakerTest : public ::testing::Test {
protected:
    // The skinned mesh sits on a child and the baker on the root, so Bake has to search below its
    // own object. Passing false for withKernel leaves InfoTexGen unset for the error test.
    VATTextureBaker* MakeModel(int vertexCount, bool withKernel = true) {
        auto mesh = std::make_shared<SkinnedMesh>();
        for (int v = 0; v < vertexCount; ++v) {
            mesh->Vertices.push_back({float(v), 0.0f, 0.0f});
            mesh->Normals.push_back({0.0f, 0.0f, 1.0f});
            // The w of -1 is not baked: the tangent texels are expected to hold 0 there.
            mesh->Tangents.push_back({1.0f, 0.0f, 0.0f, -1.0f});
        }
        engine::GameObject* root = engine::GameObject::Create("Model");
        engine::GameObject* body = engine::GameObject::Create("Body", root);
        body->AddComponent<SkinnedMeshRenderer>()->SharedMesh = mesh;
        auto* baker = root->AddComponent<VATTextureBaker>();
        if (withKernel) baker->InfoTexGen = VATInfoTexGen::Create();
        return baker;
    }

    static std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = std::move(name);
        clip->Length = length;
        clip->Deform = [](float t, SkinnedMesh& pose) {
            // The time is added to the rest position, so the pose handed in must start from rest
            // for each sample; otherwise the earlier times would pile up in y.
            for (Vector3& p : pose.Vertices) p.y += t;
            for (Vector4& tangent : pose.Tangents) tangent.y = t;
        };
        return clip;
    }

    TestApp app;
};

TEST_F(VATTextureBakerTest, FrameCountTimeStepAndSampleTimesFollowTheClipAndItsLooping) {
    struct Case {
        float length;
        bool looping;
        int frames;
        float dt;
        float lastSample;
    };
    // At the interval of 0.05 s, F is length / 0.05, plus one if the clip does not loop. H0 is the
    // next power of two, and two of its rows are kept spare: 1 s gives 20, then 32, then 30
    // frames.
    const Case cases[] = {
        {1.0f, true, 30, 1.0f / 30.0f, 29.0f / 30.0f},    // F = 20, H0 = 32: [0, length)
        {1.0f, false, 30, 1.0f / 29.0f, 1.0f - 0.0001f},  // F = 21, H0 = 32: up to the end
        {2.0f, true, 62, 2.0f / 62.0f, 61.0f * 2.0f / 62.0f}, // F = 40, H0 = 64
        {0.8f, false, 30, 0.8f / 29.0f, 0.8f - 0.0001f},  // F = 17, H0 = 32
    };
    for (const Case& c : cases) {
        VATTextureBaker* baker = MakeModel(4);
        baker->ClipsInfos = {{Clip("Run", c.length), c.looping}};
        baker->Bake();
        ASSERT_EQ(baker->BakedClips().size(), 1u);
        const auto& baked = baker->BakedClips()[0];
        SCOPED_TRACE(testing::Message() << c.length << (c.looping ? " looping" : " once"));
        EXPECT_EQ(baked.Frames, c.frames);
        // A looping clip divides its length by the frames, since its end is its start again. One
        // that does not loop divides by frames - 1 to reach the end: 1/30 against 1/29.
        EXPECT_FLOAT_EQ(baked.FrameStep, c.dt);
        ASSERT_EQ(baked.SampleTimes.size(), size_t(c.frames));
        EXPECT_EQ(baked.SampleTimes[0], 0.0f);
        EXPECT_FLOAT_EQ(baked.SampleTimes[1], c.dt);
        // The last sample of a clip that does not loop is held 0.0001 s short of the end.
        EXPECT_FLOAT_EQ(baked.SampleTimes.back(), c.lastSample);
        EXPECT_EQ(baked.Position->Height(), c.frames + 2);
    }
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(VATTextureBakerTest, WideModelsFoldIntoTallerTexturesOnlyWhenPackingTightly) {
    struct Case {
        int vertices;
        bool pack;
        int width;
        int height;
    };
    // The width starts as the vertex count rounded up to a power of two, and a folding halves it
    // and doubles the height while it exceeds the height: 4096 x 32, 2048 x 64, 1024 x 128, 512 x
    // 256, 256 x 512.
    const Case cases[] = {
        {3000, true, 256, 512},  // four foldings of 4096 x 32
        {3000, false, 4096, 32},
        {32, true, 32, 32},      // square already
        {33, true, 32, 64},      // 64 x 32 folds once
        {5, true, 8, 32},        // narrower than tall: left as it is
    };
    for (const Case& c : cases) {
        VATTextureBaker* baker = MakeModel(c.vertices);
        baker->PackTightly = c.pack;
        baker->ClipsInfos = {{Clip("Idle", 1.0f), true}};
        baker->Bake();
        ASSERT_EQ(baker->BakedClips().size(), 1u);
        const auto& baked = baker->BakedClips()[0];
        for (const auto& texture : {baked.Position, baked.Normal, baked.Tangent}) {
            EXPECT_EQ(texture->Width(), c.width) << c.vertices << " " << c.pack;
            EXPECT_EQ(texture->Height(), c.height) << c.vertices << " " << c.pack;
            EXPECT_EQ(texture->Format(), RenderTextureFormat::ARGBHalf);
            EXPECT_EQ(texture->Depth(), 0);
            EXPECT_TRUE(texture->EnableRandomWrite);
        }
        // Folding stacks bands and adds no frames: a height of 512 is 16 bands of 32 rows, still
        // with 30 frames each.
        EXPECT_EQ(baked.Frames, 30);
    }
}

TEST_F(VATTextureBakerTest, EveryVertexOfEveryFrameIsWrittenWhereTheLayoutPutsItAlsoAfterFolding) {
    for (const bool looping : {true, false}) {
        VATTextureBaker* baker = MakeModel(3000);
        baker->ClipsInfos = {{Clip("Walk", 1.0f), looping}};
        baker->Bake();
        ASSERT_EQ(baker->BakedClips().size(), 1u);
        const auto& baked = baker->BakedClips()[0];
        const int width = baked.Position->Width();
        for (int frame : {0, 1, 17, 29}) {
            // At a width of 256, vertices 255 and 256 lie on both sides of a band edge, the last
            // column of one and the first of the next.
            for (int vertex : {0, 255, 256, 1000, 2999}) {
                const engine::Vector2Int at = VATInfoTexGen::PixelOf(vertex, frame, width, baked.Frames);
                const float t = baked.SampleTimes[frame];
                // Expected values go through the same rounding as the half-float texels. Above
                // 2048 these hold only even integers, so vertex 2999 is stored as 3000.
                EXPECT_EQ(baked.Position->GetPixel(at.x, at.y), (Vector4{RoundToHalf(float(vertex)), RoundToHalf(t), 0, 1}))
                    << vertex << "@" << frame;
                EXPECT_EQ(baked.Normal->GetPixel(at.x, at.y), (Vector4{0, 0, 1, 0}));
                EXPECT_EQ(baked.Tangent->GetPixel(at.x, at.y), (Vector4{1, RoundToHalf(t), 0, 0}));
            }
        }
        // The spare row repeats the first frame of a looping clip and the last of one that is not;
        // the row after it and the columns past the last vertex stay clear.
        const engine::Vector2Int spare = VATInfoTexGen::PixelOf(7, 29, width, baked.Frames);
        const float repeated = baked.SampleTimes[looping ? 0 : 29];
        EXPECT_EQ(baked.Position->GetPixel(spare.x, spare.y + 1), (Vector4{7, RoundToHalf(repeated), 0, 1}));
        EXPECT_EQ(baked.Position->GetPixel(spare.x, spare.y + 2), Vector4{});
        // 2999 = 11 x 256 + 183, so at a width of 256 the last band is used up to column 183 and
        // the next column must be clear.
        const engine::Vector2Int lastBand = VATInfoTexGen::PixelOf(2999, 0, width, baked.Frames);
        EXPECT_EQ(baked.Position->GetPixel(lastBand.x + 1, lastBand.y), Vector4{});
    }
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(VATTextureBakerTest, TexturesAreNamedAfterObjectAndClipAndEachClipIsBakedInOrder) {
    VATTextureBaker* baker = MakeModel(4);
    baker->ClipsInfos = {{Clip("Run", 1.0f), true}, {Clip("Jump", 0.5f), false}};
    baker->Bake();
    ASSERT_EQ(baker->BakedClips().size(), 2u);
    // The first part of the name is the object carrying the baker, not the child with the mesh.
    EXPECT_EQ(baker->BakedClips()[0].Position->Name, "Model_Run_posTex");
    EXPECT_EQ(baker->BakedClips()[0].Normal->Name, "Model_Run_normTex");
    EXPECT_EQ(baker->BakedClips()[0].Tangent->Name, "Model_Run_tanTex");
    EXPECT_EQ(baker->BakedClips()[1].Position->Name, "Model_Jump_posTex");
    EXPECT_EQ(baker->BakedClips()[1].Frames, 14); // F = 11, H0 = 16
    // The bake must not leave one of its textures set as the active render target.
    EXPECT_EQ(RenderTexture::Active, nullptr);
}

TEST_F(VATTextureBakerTest, DebugLogGivesTheStepThenEachSampleAsAFractionOfTheClip) {
    VATTextureBaker* baker = MakeModel(4);
    baker->DebugLog = true;
    baker->ClipsInfos = {{Clip("Run", 1.0f), true}};
    // Dropping earlier entries makes the indices below count from the first line of the bake.
    app.ClearLogs();
    baker->Bake();
    // One line for the step and one for each of the 30 samples.
    ASSERT_EQ(app.Logs().size(), 31u);
    // rfind from position 0 tests for a prefix, so the digits after 0.0333333 are left open.
    EXPECT_EQ(app.Logs()[0].Message.rfind("---->dt:0.0333333", 0), 0u) << app.Logs()[0].Message;
    EXPECT_EQ(app.Logs()[1].Message, "0");
    EXPECT_NEAR(std::stof(app.Logs()[30].Message), 29.0f / 30.0f, 1e-6f);

    baker->DebugLog = false;
    app.ClearLogs();
    baker->Bake();
    EXPECT_TRUE(app.Logs().empty());
}

TEST_F(VATTextureBakerTest, ResetTakesEveryClipOfTheAnimatorInOrderAsLooping) {
    VATTextureBaker* baker = MakeModel(4);
    // This entry differs in name and looping, so the second Reset must replace it and not append
    // to it.
    baker->ClipsInfos = {{Clip("Old", 1.0f), false}};
    baker->Reset(); // no animator: unchanged
    ASSERT_EQ(baker->ClipsInfos.size(), 1u);

    auto* animator = baker->GetGameObject()->AddComponent<Animator>();
    animator->ControllerClips = {Clip("Idle", 1.0f), Clip("Run", 0.5f), Clip("Die", 2.0f)};
    baker->Reset();
    ASSERT_EQ(baker->ClipsInfos.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The comparison is between pointers: the list refers to the animator's own clips and not
        // to copies.
        EXPECT_EQ(baker->ClipsInfos[i].Clip, animator->ControllerClips[i]);
        EXPECT_TRUE(baker->ClipsInfos[i].Looping);
    }
}

TEST_F(VATTextureBakerTest, ClipTooShortForTwoFramesIsBakedAtTheLeastHeightInsteadOfDividingByZero) {
    struct Case {
        bool looping;
        float secondSample;
    };
    // 0.06 s at 0.05 s: F = 1 (looping) or 2, a height of 1 or 2 that would bake nothing.
    for (const Case& c : {Case{true, 0.03f}, Case{false, 0.06f - 0.0001f}}) {
        VATTextureBaker* baker = MakeModel(4);
        baker->ClipsInfos = {{Clip("Blink", 0.06f), c.looping}};
        app.ClearLogs();
        baker->Bake();
        ASSERT_EQ(baker->BakedClips().size(), 1u);
        const auto& baked = baker->BakedClips()[0];
        EXPECT_EQ(baked.Position->Height(), 4);
        EXPECT_EQ(baked.Frames, 2);
        ASSERT_EQ(baked.SampleTimes.size(), 2u);
        EXPECT_FLOAT_EQ(baked.SampleTimes[1], c.secondSample);
        EXPECT_TRUE(std::isfinite(baked.FrameStep));
        EXPECT_TRUE(app.HasLog(LogLevel::Warning, "'Blink' is shorter than a few sampling intervals"));
    }
}

// The blocks share one log that is not cleared between them, so each looks for a text of its own.
// A missing mesh, a missing shader or a zero interval stops the whole bake, while a bad clip entry
// costs only itself.
TEST_F(VATTextureBakerTest, UsageErrorsAreLoggedAndBakeWhatCanBeBaked) {
    {
        engine::GameObject* bare = engine::GameObject::Create("Bare");
        auto* baker = bare->AddComponent<VATTextureBaker>();
        baker->InfoTexGen = VATInfoTexGen::Create();
        baker->ClipsInfos = {{Clip("Run", 1.0f), true}};
        baker->Bake();
        EXPECT_TRUE(baker->BakedClips().empty());
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "no skinned mesh with vertices under 'Bare'"));
    }
    {
        VATTextureBaker* baker = MakeModel(4);
        // The two bad entries come first, so the Run result proves that the bake went on past both
        // of them.
        baker->ClipsInfos = {{nullptr, true}, {Clip("Zero", 0.0f), true}, {Clip("Run", 1.0f), true}};
        baker->Bake();
        ASSERT_EQ(baker->BakedClips().size(), 1u);
        EXPECT_EQ(baker->BakedClips()[0].ClipName, "Run");
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "ClipsInfos[0] of 'Model' has no clip"));
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "clip 'Zero' of 'Model' has length 0"));
    }
    {
        VATTextureBaker* baker = MakeModel(4, false);
        baker->ClipsInfos = {{Clip("Run", 1.0f), true}};
        baker->Bake();
        EXPECT_TRUE(baker->BakedClips().empty());
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "has no InfoTexGen compute shader"));
    }
    {
        VATTextureBaker* baker = MakeModel(4);
        // The interval divides the clip length to give the frame count, so 0 has to be refused
        // before any sampling.
        baker->SamplingInterval = 0.0f;
        baker->ClipsInfos = {{Clip("Run", 1.0f), true}};
        baker->Bake();
        EXPECT_TRUE(baker->BakedClips().empty());
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "SamplingInterval of 'Model' is 0"));
    }
    {
        VATTextureBaker* baker = MakeModel(4);
        baker->Bake(); // nothing to bake, nothing to say
        EXPECT_TRUE(baker->BakedClips().empty());
    }
}

TEST(ComputeShader, DispatchRunsWholeGroupsAndRefusesTexturesWithoutRandomWrites) {
    TestApp app;
    ComputeShader shader("Test");
    int calls = 0;
    // The kernel has groups of 4 x 2 x 1 threads and only counts its calls, so the count is the
    // number of threads run.
    shader.AddKernel("Count", 4, 2, 1, [&](const ComputeShader::Bindings&, ThreadId) { ++calls; });
    EXPECT_EQ(shader.FindKernel("Missing"), -1);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Kernel 'Missing' not found in compute shader 'Test'."));
    const int kernel = shader.FindKernel("Count");
    shader.Dispatch(kernel, 3, 2, 1);
    EXPECT_EQ(calls, 48); // (3 x 4) x (2 x 2) threads

    RenderTexture plain(4, 4, 0, RenderTextureFormat::ARGBHalf);
    plain.Create();
    // EnableRandomWrite was not set on this texture. Binding it blocks the whole dispatch even
    // though the kernel never touches it, hence the count of 0 below.
    shader.SetTexture(kernel, "Out", &plain);
    calls = 0;
    shader.Dispatch(kernel, 1, 1, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "without random write access"));

    ComputeBuffer buffer(2, 36);
    buffer.SetData(std::vector<float>{1.0f, 2.0f}); // 4-byte elements into a 36-byte buffer
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "SetData of 2 elements of 4 bytes into 2 of 36 bytes."));
}

TEST(RenderTexture, HalfChannelsRoundTo16BitFloatsAndByteChannelsTo255Steps) {
    struct Case {
        float in;
        float half;
    };
    // 2049 lies midway between 2048 and 2050 and goes to the even neighbour. 70000 is beyond the
    // largest half, 65504, and becomes infinity. 1e-7 falls in the subnormal range, where the step
    // is 2^-24, and lands on two steps.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.1f, 0.0999755859375f}, Case{2049.0f, 2048.0f}, Case{-3.3f, -3.30078125f},
                          Case{70000.0f, INFINITY}, Case{1e-7f, 1.1920928955078125e-07f}}) {
        EXPECT_EQ(RoundToHalf(c.in), c.half) << c.in;
    }
    RenderTexture bytes(1, 1, 0, RenderTextureFormat::ARGB32);
    bytes.EnableRandomWrite = true;
    bytes.Create();
    bytes.Write(0, 0, {0.5f, 2.0f, -1.0f, 1.0f});
    // 0.5 x 255 = 127.5 rounds up to 128, while 2 and -1 are clamped to 1 and 0.
    EXPECT_EQ(bytes.GetPixel(0, 0), (Vector4{128.0f / 255.0f, 1, 0, 1}));
}

TEST(RenderTextureToTexture2D, ReadableFormatFollowsTheRenderTextureAndThePixelsAreCopied) {
    TestApp app;
    struct Case {
        RenderTextureFormat from;
        TextureFormat to;
        bool warned;
    };
    // The last case is a format with no counterpart in the conversion: it falls back to ARGB32
    // with a warning and is still copied.
    const Case cases[] = {
        {RenderTextureFormat::ARGB32, TextureFormat::ARGB32, false},
        {RenderTextureFormat::ARGBHalf, TextureFormat::RGBAHalf, false},
        {RenderTextureFormat::ARGBFloat, TextureFormat::RGBAFloat, false},
        {RenderTextureFormat::ARGBInt, TextureFormat::RGBA32, false},
        {RenderTextureFormat::RFloat, TextureFormat::ARGB32, true},
    };
    for (const Case& c : cases) {
        app.ClearLogs();
        RenderTexture rt(3, 2, 0, c.from);
        rt.EnableRandomWrite = true;
        rt.Create();
        // Zeros and ones suit byte, half and float channels alike, so one comparison serves the
        // cases. The far corner of the 3 x 2 texture also exposes a flipped axis or swapped sizes.
        rt.Write(2, 1, {1.0f, 0.0f, 1.0f, 1.0f});
        std::shared_ptr<Texture2D> texture = RenderTextureToTexture2D::Convert(&rt);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Format(), c.to);
        EXPECT_EQ(texture->Width(), 3);
        EXPECT_EQ(texture->Height(), 2);
        EXPECT_FALSE(texture->HasMipChain());
        EXPECT_EQ(texture->GetPixel(2, 1), rt.GetPixel(2, 1));
        EXPECT_EQ(texture->GetPixel(0, 0), Vector4{});
        EXPECT_EQ(RenderTexture::Active, nullptr);
        EXPECT_EQ(app.HasLog(LogLevel::Warning, "Unsuported RenderTextureFormat."), c.warned);
    }
    // Null is answered with null and an error in the log.
    EXPECT_EQ(RenderTextureToTexture2D::Convert(nullptr), nullptr);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "no render texture to convert"));
}

// Reads the offset back from the renderer's property block, or -1 if it was never set, which no
// real offset in these tests can be. The object must have a MeshRenderer; the test adds only the
// setter, so that has to bring one along.
float OffsetOf(const engine::GameObject* object) {
    engine::MaterialPropertyBlock block;
    object->GetComponent<MeshRenderer>()->GetPropertyBlock(block);
    return block.HasFloat(VATOffsetSetter::OFFSET_PROPERTY) ? block.GetFloat(VATOffsetSetter::OFFSET_PROPERTY) : -1.0f;
}

TEST(VATOffsetSetter, EnablingSetsARandomOffsetTheGameTimeOrNothing) {
    TestApp app;
    // The seed makes the two random offsets the same on every run, so the check that they differ
    // cannot fail by chance.
    engine::Random::InitState(7);
    app.StepFor(2.0);
    auto make = [](VATOffsetSetter::OnEnableBehaviour behaviour) {
        engine::GameObject* object = engine::GameObject::Create("Instance");
        // The object is off while the behaviour is chosen, so that switching it on is the moment
        // the setter acts with the chosen value.
        object->SetActive(false);
        object->AddComponent<VATOffsetSetter>()->BehaviourOnEnabling = behaviour;
        object->SetActive(true);
        return object;
    };
    engine::GameObject* first = make(VATOffsetSetter::OnEnableBehaviour::SetRandomOffset);
    engine::GameObject* second = make(VATOffsetSetter::OnEnableBehaviour::SetRandomOffset);
    EXPECT_GE(OffsetOf(first), 0.0f);
    EXPECT_LE(OffsetOf(first), 3.0f);
    EXPECT_GE(OffsetOf(second), 0.0f);
    EXPECT_LE(OffsetOf(second), 3.0f);
    EXPECT_NE(OffsetOf(first), OffsetOf(second));

    EXPECT_EQ(OffsetOf(make(VATOffsetSetter::OnEnableBehaviour::SetCurrentTime)),
              static_cast<float>(engine::Time::TimeSinceStart()));
    // Shows that the time compared above was well away from 0, so an offset left at 0 could not
    // have passed.
    EXPECT_GT(engine::Time::TimeSinceStart(), 1.9);
    EXPECT_EQ(OffsetOf(make(VATOffsetSetter::OnEnableBehaviour::None)), -1.0f);
}

} // namespace
} // namespace tessmark
