// The UI framework's own costs, on the headless test app.
// ShowHidePanel: one show and one hide of a registered panel without animations, through the UI
// manager (shown list, sibling order, the entity's lifecycle hooks and commands, canvas switches).
// Frame40Entities6Shown: one player-loop frame with 40 created entities (each with two buttons and
// a rounded press button), a window, four panels and a pop-up shown: the UI work of a frame
// (every button follows its state, the frame's tasks resume), without the canvas passes.
// Passes40Entities6Shown: the same scene's canvas passes at 1080x1920 (the canvases of the six shown
// entities and of the fade image laid out, their draw lists built and handed to SDL), with the
// rasterizer clipped away as in the phone frame bench. The two together are the UI's share of a
// frame.
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPopUpPanel.h"
#include "framework/ui/UIWindow.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace {

using namespace tessmark;
using engine::GameObject;

template <class B, int Id>
class BenchEntity : public B {
public:
    using Base = B;
};

ObjectTemplate Template(std::string name, std::function<void(GameObject&)> addEntity) {
    return {name, [addEntity](GameObject& root) {
                root.AddComponent<engine::RectTransform>()->Stretch();
                root.AddComponent<engine::Canvas>();
                root.AddComponent<engine::GraphicRaycaster>();
                root.AddComponent<engine::CanvasGroup>();
                root.AddComponent<engine::CanvasRenderer>();
                root.AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.2f, 0.3f));
                for (int i = 0; i < 2; ++i) {
                    GameObject* button = GameObject::Create("Button", &root);
                    button->AddComponent<engine::RectTransform>();
                    button->AddComponent<engine::Image>()->CornerRadius = 12.0f;
                    button->AddComponent<engine::Button>();
                }
                GameObject* press = GameObject::Create("PressButton", &root);
                press->SetActive(false);
                press->AddComponent<engine::RectTransform>();
                auto* pi = press->AddComponent<PIButton>();
                pi->MainPartPI = press->AddComponent<engine::Image>();
                press->SetActive(true);
                addEntity(root);
            }};
}

template <class T>
ObjectTemplate TemplateOf(std::string name) {
    return Template(std::move(name), [](GameObject& root) { root.AddComponent<T>(); });
}

struct UiHost {
    explicit UiHost(UIConfig config) : Manager(UIManager::CreateRoot("UI", std::move(config))) {
        Manager->FadeOut(0.0f).Forget();
    }
    engine::test::TestApp App;
    UIManager* Manager;
};

using Panel = BenchEntity<UIPopUpPanel, 0>;

void BM_FrameworkUiShowHidePanel(benchmark::State& state) {
    UIConfig config;
    config.UIEntities.push_back({TemplateOf<Panel>("Panel"), true});
    config.UIEntities.push_back({TemplateOf<BenchEntity<UIPopUpPanel, 1>>("Other"), true});
    UiHost host(std::move(config));
    auto* panel = host.Manager->ResolveUIEntity<Panel>();
    for (auto _ : state) {
        host.Manager->ShowPanel(panel, false).Forget();
        host.Manager->HidePanel(panel, false).Forget();
    }
    benchmark::DoNotOptimize(panel->IsOpen.Value());
}
BENCHMARK(BM_FrameworkUiShowHidePanel)->Unit(benchmark::kMicrosecond);

template <int... N>
void AddEntities(UIConfig& config, std::integer_sequence<int, N...>) {
    // One window, four window-dependent panels, then pop-ups.
    (config.UIEntities.push_back(
         {N == 0   ? TemplateOf<BenchEntity<UIWindow, N>>("Entity" + std::to_string(N))
          : N <= 4 ? TemplateOf<BenchEntity<UIWindowDependentPanel, N>>("Entity" + std::to_string(N))
                   : TemplateOf<BenchEntity<UIPopUpPanel, N>>("Entity" + std::to_string(N)),
          true}),
     ...);
}

struct ShownScene {
    ShownScene() : Host(Config()) {
        UIManager* manager = Host.Manager;
        manager->ShowWindow(manager->ResolveUIEntity<BenchEntity<UIWindow, 0>>(), false).Forget();
        manager->ShowPanel<BenchEntity<UIWindowDependentPanel, 1>>(false).Forget();
        manager->ShowPanel<BenchEntity<UIWindowDependentPanel, 2>>(false).Forget();
        manager->ShowPanel<BenchEntity<UIWindowDependentPanel, 3>>(false).Forget();
        manager->ShowPanel<BenchEntity<UIWindowDependentPanel, 4>>(false).Forget();
        manager->ShowPanel<BenchEntity<UIPopUpPanel, 5>>(false).Forget();
        Host.App.StepFrames(10);
    }
    static UIConfig Config() {
        UIConfig config;
        AddEntities(config, std::make_integer_sequence<int, 40>{});
        return config;
    }
    // The shown entities' canvases, in draw order.
    std::vector<engine::Canvas*> ShownCanvases() const {
        std::vector<engine::Canvas*> canvases;
        for (engine::Canvas* canvas : Host.Manager->GetGameObject()->GetComponentsInChildren<engine::Canvas>(false))
            if (canvas->IsEnabled() && canvas->GetGameObject() != Host.Manager->GetGameObject()) canvases.push_back(canvas);
        return canvases;
    }
    UiHost Host;
};

void BM_FrameworkUiFrame40Entities6Shown(benchmark::State& state) {
    ShownScene scene;
    for (auto _ : state) scene.Host.App.Step();
    state.counters["shown"] = static_cast<double>(scene.Host.Manager->ShowedPanels().size() + 1);
}
BENCHMARK(BM_FrameworkUiFrame40Entities6Shown)->Unit(benchmark::kMillisecond);

void BM_FrameworkUiPasses40Entities6Shown(benchmark::State& state) {
    ShownScene scene;
    engine::RenderDevice device;
    engine::RenderDeviceOptions options;
    options.Width = 1080;
    options.Height = 1920;
    options.Headless = true;
    device.Open(options);
    const std::vector<engine::Canvas*> canvases = scene.ShownCanvases();
    for (auto _ : state) {
        device.PushClipRect({0, 0, 0, 0});
        for (engine::Canvas* canvas : canvases) canvas->Render(device);
        device.PopClipRect();
    }
    state.counters["canvases"] = static_cast<double>(canvases.size());
    engine::RenderPipeline::Reset();
}
BENCHMARK(BM_FrameworkUiPasses40Entities6Shown)->Unit(benchmark::kMillisecond);

} // namespace
