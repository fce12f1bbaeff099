// The canvas UI at 1080x1920: 200 text labels on image rows, 10 of them changing every frame.
// Each iteration draws the frame through the render pipeline (the canvas's overlay pass builds its
// draw list and submits it to the software renderer). Counters: label renders per frame (only the
// changed labels render; unchanged ones cost no glyph work) and the CPU seconds the canvas pass took.
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

class UiBenchScene {
public:
    static constexpr int kLabels = 200;
    static constexpr int kChangingPerFrame = 10;

    UiBenchScene() {
        RenderDeviceOptions options;
        options.Width = 1080;
        options.Height = 1920;
        options.Headless = true;
        Device.Open(options);
        RenderPipeline::Reset();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        CanvasRef = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        for (int i = 0; i < kLabels; ++i) {
            GameObject* row = GameObject::Create("Row", root);
            auto* rect = row->AddComponent<RectTransform>();
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition({static_cast<float>(i % 4) * 270.0f, -static_cast<float>(i / 4) * 38.0f});
            rect->SetSizeDelta({260, 34});
            auto* background = row->AddComponent<Image>();
            background->SetColor(Color(0.1f, 0.2f, 0.3f));
            background->CornerRadius = 8.0f;
            GameObject* labelObject = GameObject::Create("Label", row);
            labelObject->AddComponent<RectTransform>()->Stretch();
            auto* label = labelObject->AddComponent<Text>();
            label->SetFontSize(24);
            label->SetText("City " + std::to_string(i) + ": 1000 $");
            Labels.push_back(label);
        }
        RenderPipeline::DrawFrame(Device); // first renders of every label
    }

    ~UiBenchScene() {
        RenderPipeline::Reset();
        FontCache::Clear();
    }

    void ChangeSome(int frame) {
        for (int i = 0; i < kChangingPerFrame; ++i) {
            size_t index = static_cast<size_t>((frame * kChangingPerFrame + i) % kLabels);
            // Formatting a changed value is the game's cost, not the UI's; it happens once per change.
            Scratch = "City ";
            Scratch += std::to_string(index);
            Scratch += ": ";
            Scratch += std::to_string(1000 + frame);
            Scratch += " $";
            Labels[index]->SetText(Scratch);
        }
    }

    test::TestApp App;
    RenderDevice Device;
    Canvas* CanvasRef = nullptr;
    std::vector<Text*> Labels;
    std::string Scratch;
};

void RunFrames(benchmark::State& state, bool change) {
    UiBenchScene scene;
    int frame = 0;
    uint64_t rendersBefore = TextRasterizer::RenderCount();
    double passSeconds = 0.0;
    for (auto _ : state) {
        if (change) scene.ChangeSome(frame);
        ++frame;
        RenderPipeline::DrawFrame(scene.Device);
        passSeconds += RenderPipeline::LastStats().PassSeconds;
        benchmark::DoNotOptimize(scene.CanvasRef->LastStats().Triangles);
    }
    double frames = frame > 0 ? static_cast<double>(frame) : 1.0;
    state.counters["label_renders_per_frame"] = static_cast<double>(TextRasterizer::RenderCount() - rendersBefore) / frames;
    state.counters["canvas_pass_ms"] = passSeconds / frames * 1000.0;
    state.counters["graphics"] = scene.CanvasRef->LastStats().Graphics;
    state.counters["triangles"] = scene.CanvasRef->LastStats().Triangles;
}

void BM_UiLabels200Change10(benchmark::State& state) { RunFrames(state, true); }
void BM_UiLabels200Unchanged(benchmark::State& state) { RunFrames(state, false); }

} // namespace

BENCHMARK(BM_UiLabels200Change10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiLabels200Unchanged)->Unit(benchmark::kMillisecond);
