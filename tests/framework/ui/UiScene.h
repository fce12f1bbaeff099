#pragma once
// A headless 200x400 device with a UI manager built the way the main scene builds it, and fixture
// entities that write every hook, animation step and manager command into one journal, so a test
// can compare the exact order of a show, a hide or a window change.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IWindowDependentPanel.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UITCrossFade.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIDefaultPanel.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIOnTopOfEverythingPanel.h"
#include "framework/ui/UIOnTopPanel.h"
#include "framework/ui/UIPopUpPanel.h"
#include "framework/ui/UISelfDependentPanel.h"
#include "framework/ui/UIUnderWindowPanel.h"
#include "framework/ui/UIWindow.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "framework/utilities/CorCol.h"
#include "platform/ads/AdBanner.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/engine/ui/UiFixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessmark::test {

using engine::Color;
using engine::GameObject;
using engine::Task;
using engine::Vector2;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
// The journal so far, emptied, so each step of a test reads its own lines.
inline std::vector<std::string> Take() {
    std::vector<std::string> lines = std::move(Journal());
    Journal().clear();
    return lines;
}

inline std::string NameOf(const engine::Component* component) { return component->GetGameObject()->GetName(); }

// An open or close animation that lasts Duration seconds of unscaled time and notes each step.
class ProbeAnimation : public UIAnimation {
public:
    std::string Tag;
    float Duration = 0.0f;

    Task<void> OnCreation() override {
        Note(Tag + ".OnCreation");
        return engine::Tasks::CompletedTask();
    }
    void BeforeStart() override { Note(Tag + ".BeforeStart"); }
    void ResetDefaultState() override { Note(Tag + ".Reset"); }
    Task<void> Play(engine::CancellationToken ct) override {
        Note(Tag + ".Play");
        co_await CorCol::Delay(Duration, TimeScaleType::UNSCALED).Run(ct);
        Note(Tag + ".Played");
    }
};

// A fixture entity of kind B; Id only makes each alias its own class.
template <class B, int Id>
class Probe : public B {
public:
    using Base = B;
    // Frames that OnCreation waits before it completes (a slow screen).
    int CreationFrames = 0;

    void Awake() override {
        B::Awake();
        bool first = true;
        _isOpen = this->IsOpen.Subscribe([this, first](bool open) mutable {
            if (!first) Note(NameOf(this) + (open ? ".IsOpen=true" : ".IsOpen=false"));
            first = false;
        });
    }
    void OnDestroy() override {
        _isOpen.Dispose();
        B::OnDestroy();
    }

protected:
    Task<void> OnCreation() override {
        Note(NameOf(this) + ".OnCreation");
        if (CreationFrames > 0) co_await engine::Tasks::Frames(CreationFrames);
    }
    void OnShowBegin() override { Note(NameOf(this) + ".OnShowBegin"); }
    Task<void> ShowAnimation(engine::CancellationToken) override {
        Note(NameOf(this) + ".ShowAnimation");
        return engine::Tasks::CompletedTask();
    }
    void OnShowEnd() override { Note(NameOf(this) + ".OnShowEnd"); }
    void OnHideBegin() override { Note(NameOf(this) + ".OnHideBegin"); }
    Task<void> HideAnimation(engine::CancellationToken) override {
        Note(NameOf(this) + ".HideAnimation");
        return engine::Tasks::CompletedTask();
    }
    void OnHideEnd() override { Note(NameOf(this) + ".OnHideEnd"); }

private:
    engine::Disposable _isOpen;
};

using WindowA = Probe<UIWindow, 1>;
using WindowB = Probe<UIWindow, 2>;
using WindowC = Probe<UIWindow, 3>;
using HudPanel = Probe<UIWindowDependentPanel, 10>;
using HudPanelB = Probe<UIWindowDependentPanel, 11>;
using PopupPanel = Probe<UIPopUpPanel, 20>;
using PopupPanelB = Probe<UIPopUpPanel, 21>;
using OnTopPanel = Probe<UIOnTopPanel, 22>;
using UnderPanel = Probe<UIUnderWindowPanel, 23>;
using TopMostPanel = Probe<UIOnTopOfEverythingPanel, 24>;
using SelfPanel = Probe<UISelfDependentPanel, 25>;
using DefaultPanel = Probe<UIDefaultPanel, 26>;
// Neither a window nor a panel.
class StrayEntity : public UIEntity {};

struct AnimationSpec {
    float Duration = 0.0f;
    bool StartWithDelay = false;
    float Delay = 0.0f;
};

struct EntitySpec {
    Color Colour = Color::White();
    // Where the entity's coloured face lies, as anchors of the screen.
    Vector2 AnchorMin{0.0f, 0.0f};
    Vector2 AnchorMax{1.0f, 1.0f};
    std::vector<AnimationSpec> Open = {};
    std::vector<AnimationSpec> Close = {};
    int CreationFrames = 0;
};

// A template as the screens build them: canvas, raycaster, group and renderer on the root, one
// coloured face, the entity, and its animations on children named "<name>.open0" and so on.
template <class T>
ObjectTemplate EntityTemplate(std::string name, EntitySpec spec = {}) {
    ObjectTemplate result;
    result.Name = name;
    result.Build = [name, spec](GameObject& root) {
        root.AddComponent<engine::RectTransform>()->Stretch();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::CanvasRenderer>();
        GameObject* face = GameObject::Create("Face", &root);
        auto* rect = face->AddComponent<engine::RectTransform>();
        rect->SetAnchors(spec.AnchorMin, spec.AnchorMax);
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
        face->AddComponent<engine::Image>()->SetColor(spec.Colour);
        T* entity = root.AddComponent<T>();
        if constexpr (requires { entity->CreationFrames; }) entity->CreationFrames = spec.CreationFrames;
        auto addAnimations = [&](const std::vector<AnimationSpec>& list, const char* kind, bool open) {
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string tag = name + "." + kind + std::to_string(i);
                auto* animation = GameObject::Create(tag, &root)->AddComponent<ProbeAnimation>();
                animation->Tag = tag;
                animation->Duration = list[i].Duration;
                if (open) entity->AddOpenAnimation(animation, list[i].StartWithDelay, list[i].Delay);
                else entity->AddCloseAnimation(animation, list[i].StartWithDelay, list[i].Delay);
            }
        };
        addAnimations(spec.Open, "open", true);
        addAnimations(spec.Close, "close", false);
    };
    return result;
}

class UiScene : public engine::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The UI manager brings its own root canvas.
        RootCanvas->SetEnabled(false);
        Journal().clear();
        platform::AdBanner::Reset();
        platform::AdMediationSdk::ClearOverrides();
    }

    void TearDown() override {
        Disposables.Clear();
        _commands.Clear();
        Journal().clear();
        platform::AdBanner::Reset();
        platform::AdMediationSdk::ClearOverrides();
        UiFixture::TearDown();
    }

    // The UI object as the main scene builds it; every manager command goes into the journal.
    UIManager* StartUI(UIConfig config, UIManagerSettings settings = {}) {
        Manager = UIManager::CreateRoot("UI", std::move(config), std::move(settings));
        Manager->UiEntityShowBegin.Subscribe([](UIEntity* e) { Note("cmd.ShowBegin " + NameOf(e)); }).AddTo(_commands);
        Manager->UiEntityShowEnd.Subscribe([](UIEntity* e) { Note("cmd.ShowEnd " + NameOf(e)); }).AddTo(_commands);
        Manager->UiEntityHideBegin.Subscribe([](UIEntity* e) { Note("cmd.HideBegin " + NameOf(e)); }).AddTo(_commands);
        Manager->UiEntityHideEnd.Subscribe([](UIEntity* e) { Note("cmd.HideEnd " + NameOf(e)); }).AddTo(_commands);
        return Manager;
    }

    // Every entry created at start-up, so the entities exist when StartUI returns.
    static UIConfig StartUpConfig(std::vector<ObjectTemplate> templates,
                                  std::vector<std::pair<std::string, ObjectTemplate>> transitions = {}) {
        UIConfig config;
        for (ObjectTemplate& t : templates) config.UIEntities.push_back({std::move(t), true});
        config.Transitions = std::move(transitions);
        return config;
    }

    template <class T>
    T* Get() {
        return Manager->ResolveUIEntity<T>();
    }

    static bool Shown(const UIEntity* entity) {
        return entity->GetCanvas()->IsEnabled() && entity->GetGraphicRaycaster()->IsEnabled();
    }
    static bool Hidden(const UIEntity* entity) {
        return !entity->GetCanvas()->IsEnabled() && !entity->GetGraphicRaycaster()->IsEnabled();
    }

    UIManager* Manager = nullptr;
    // Subscriptions a test makes; ended before the scene goes.
    engine::CompositeDisposable Disposables;

private:
    engine::CompositeDisposable _commands;
};

} // namespace tessmark::test
