// The canvas UI at 1080x1920 and the whole phone frame (see PhoneFrameScene.h).
// UiLabels: 200 text labels on rounded image rows, 10 of them changing every frame (or none),
// drawn through the render pipeline by the canvas's overlay pass.
// PhoneFrame: the world and the labels together. BuildAndSubmit is the CPU cost of the frame's
// draw lists: laying out the canvas, rendering the changed labels' glyphs, building every list
// and handing every batch to SDL, with everything clipped away so the rasterizer fills nothing.
// SoftwareRasterizer is the same frame filled by SDL's software renderer; the difference is what
// the rasterizer adds. Counters: label renders per frame (only changed labels render: unchanged
// ones cost no glyph work) and the pipeline's own timing of the world and the canvas pass.
// Countdown: a shop timer ("23:59:59" in Roboto Bold at 56 px, a 1080x1920 canvas) whose text
// changes every frame, drawn by its canvas; and one such line drawn into kept pixels by its
// FontFace next to the same line drawn by SDL_ttf into a new surface, which is how labels were
// drawn before FontFace.
#include "bench/PhoneFrameScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

using namespace engine;

class LabelCanvas {
public:
    static constexpr int kLabels = 200;
    static constexpr int kChangingPerFrame = 10;

    LabelCanvas() {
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
    }

    ~LabelCanvas() { FontCache::Clear(); }

    void ChangeSome(int frame) {
        for (int i = 0; i < kChangingPerFrame; ++i) {
            size_t index = static_cast<size_t>((frame * kChangingPerFrame + i) % kLabels);
            // Formatting a changed value is the game's cost, not the UI's; it happens once per change.
            Scratch = "City ";
            Scratch += std::to_string(index);
            Scratch += ": ";
            Scratch += std::to_string(2000 + frame); // never the starting "1000"
            Scratch += " $";
            Labels[index]->SetText(Scratch);
        }
    }

    Canvas* CanvasRef = nullptr;
    std::vector<Text*> Labels;
    std::string Scratch;
};

struct UiScene {
    UiScene() { RenderPipeline::DrawFrame(Phone.Device); } // the first render of every label
    bench::PhoneDevice Phone;
    LabelCanvas Ui;
};

struct PhoneFrameScene {
    PhoneFrameScene() {
        World.Queue();
        RenderPipeline::DrawFrame(Phone.Device);
    }
    bench::PhoneDevice Phone;
    bench::WorldContent World;
    LabelCanvas Ui;
};

// Label renders per frame since the scene was built.
class LabelRenders {
public:
    void Report(benchmark::State& state, int frames) const {
        double perFrame = frames > 0 ? static_cast<double>(TextRasterizer::RenderCount() - _before) / frames : 0.0;
        state.counters["label_renders_per_frame"] = perFrame;
    }

private:
    uint64_t _before = TextRasterizer::RenderCount();
};

void RunUiFrames(benchmark::State& state, bool change) {
    UiScene scene;
    LabelRenders renders;
    int frame = 0;
    double passSeconds = 0.0;
    for (auto _ : state) {
        if (change) scene.Ui.ChangeSome(frame);
        ++frame;
        RenderPipeline::DrawFrame(scene.Phone.Device);
        passSeconds += RenderPipeline::LastStats().PassSeconds;
        benchmark::DoNotOptimize(scene.Ui.CanvasRef->LastStats().Triangles);
    }
    renders.Report(state, frame);
    state.counters["canvas_pass_ms"] = frame > 0 ? passSeconds / frame * 1000.0 : 0.0;
    state.counters["graphics"] = scene.Ui.CanvasRef->LastStats().Graphics;
    state.counters["triangles"] = scene.Ui.CanvasRef->LastStats().Triangles;
}

void BM_UiLabels200Change10(benchmark::State& state) { RunUiFrames(state, true); }
void BM_UiLabels200Unchanged(benchmark::State& state) { RunUiFrames(state, false); }
BENCHMARK(BM_UiLabels200Change10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UiLabels200Unchanged)->Unit(benchmark::kMillisecond);

void BM_PhoneFrameBuildAndSubmit(benchmark::State& state) {
    PhoneFrameScene scene;
    RenderDevice& device = scene.Phone.Device;
    LabelRenders renders;
    int frame = 0;
    for (auto _ : state) {
        scene.Ui.ChangeSome(frame++);
        device.PushClipRect({0, 0, 0, 0});
        scene.World.BuildAndSubmit(device);
        scene.Ui.CanvasRef->Render(device);
        device.PopClipRect();
    }
    renders.Report(state, frame);
    state.counters["world_triangles"] = scene.World.List.TriangleCount();
    state.counters["ui_triangles"] = scene.Ui.CanvasRef->LastStats().Triangles;
}
BENCHMARK(BM_PhoneFrameBuildAndSubmit)->Unit(benchmark::kMillisecond);

void BM_PhoneFrameSoftwareRasterizer(benchmark::State& state) {
    PhoneFrameScene scene;
    LabelRenders renders;
    int frame = 0;
    double worldSeconds = 0.0;
    double passSeconds = 0.0;
    for (auto _ : state) {
        scene.Ui.ChangeSome(frame++);
        scene.World.Queue();
        RenderPipeline::DrawFrame(scene.Phone.Device);
        scene.Phone.Device.Present();
        worldSeconds += RenderPipeline::LastStats().WorldSeconds;
        passSeconds += RenderPipeline::LastStats().PassSeconds;
    }
    renders.Report(state, frame);
    state.counters["world_ms"] = frame > 0 ? worldSeconds / frame * 1000.0 : 0.0;
    state.counters["canvas_pass_ms"] = frame > 0 ? passSeconds / frame * 1000.0 : 0.0;
}
BENCHMARK(BM_PhoneFrameSoftwareRasterizer)->Unit(benchmark::kMillisecond);

// The countdown's text for a frame: a second less each time.
const char* CountdownText(int frame, char (&buffer)[16]) {
    int left = 86399 - frame % 86400;
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    return buffer;
}

void BM_CountdownLabelRerender(benchmark::State& state) {
    bench::PhoneDevice phone;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject* labelObject = GameObject::Create("Timer", root);
    auto* rect = labelObject->AddComponent<RectTransform>();
    rect->SetSizeDelta({400, 80});
    auto* label = labelObject->AddComponent<Text>();
    label->SetFont(FontCache::kRobotoBold);
    label->SetFontSize(56);
    label->SetAlignment(TextAnchor::MiddleCenter);
    char buffer[16];
    label->SetText(CountdownText(0, buffer));
    RenderPipeline::DrawFrame(phone.Device);
    LabelRenders renders;
    int frame = 1;
    for (auto _ : state) {
        label->SetText(CountdownText(frame++, buffer));
        canvas->Render(phone.Device);
    }
    renders.Report(state, frame - 1);
    Object::DestroyImmediate(root);
    FontCache::Clear();
}
BENCHMARK(BM_CountdownLabelRerender)->Unit(benchmark::kMicrosecond);

void BM_CountdownLineFontFace(benchmark::State& state) {
    TTF_Font* font = FontCache::Get(FontCache::kRobotoBold, 56);
    FontFace* face = FontCache::FaceOf(font);
    std::vector<Color32> pixels(400 * 80);
    char buffer[16];
    int frame = 0;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), Color32{255, 255, 255, 0});
        benchmark::DoNotOptimize(face->Draw(CountdownText(frame++, buffer), 0, 0, pixels.data(), 400, 80));
    }
    FontCache::Clear();
}
BENCHMARK(BM_CountdownLineFontFace)->Unit(benchmark::kMicrosecond);

void BM_CountdownLineSdlTtf(benchmark::State& state) {
    TTF_Font* font = FontCache::Get(FontCache::kRobotoBold, 56);
    char buffer[16];
    int frame = 0;
    for (auto _ : state) {
        // A surface per line, converted to RGBA and copied into a new picture, as labels did.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, CountdownText(frame++, buffer), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
        const auto* source = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) pixels[static_cast<size_t>(y * rgba->w + x)].a = source[y * rgba->pitch + x * 4 + 3];
        SDL_FreeSurface(rgba);
        benchmark::DoNotOptimize(pixels.data());
    }
    FontCache::Clear();
}
BENCHMARK(BM_CountdownLineSdlTtf)->Unit(benchmark::kMicrosecond);

} // namespace
