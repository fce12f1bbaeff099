#pragma once
// The one owner of the user interface, on the main UI canvas (the object must carry a Canvas, a
// CanvasScaler and a CanvasGroup before this component is added). When created it builds the
// layers, bottom to top: "DefaultParent", "UnderWindowPanels", "Windows", "DefaultPanels",
// "PopUpPanels", "OnTopPanels", "Transitions", "OnTopOfEverythingPanels", "FadeImage"; covers the
// screen with the fade image (by default) and creates the configured transitions and entities in
// the background: the start-up entries and every transition in the first step, then one other
// entity per frame. Each entity registers under its concrete class once its creation hooks ran.
// It is not catalogued: it registers itself with the manager container when enabled.
// Every entity canvas draws in its own pass; the manager keeps their sort orders in layer order,
// so later layers (and later siblings) draw and take pointers on top, with the fade image last.
// Shows and hides: the shown panels (in show order), the window stack (every window show pushes,
// only a hide pops; the current one on top) and the current window. Everything runs on the main
// thread; waits for entities time out after 30 s of real time. Game code normally goes through UIM.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Task.h"
#include "framework/core/Manager.h"
#include "framework/core/TypeKey.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIHierarchyContainer.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UITransition.h"
#include "framework/ui/UIWindow.h"
#include "framework/utilities/TaskExtension.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GameObject;
class Image;
} // namespace engine

namespace tessmark {

struct UIManagerSettings {
    engine::Handle<engine::Camera> UiCamera;
    bool StartFaded = true;
    // Only red, green and blue are used: the fade image is always opaque, its group fades.
    engine::Color StartFadeColor = engine::Color::Clear();
    // A fade towards a visible level makes the fade image catch all pointer input.
    bool RaycastFadeImg = true;
    std::shared_ptr<const UIHierarchyContainer> HierarchyOverride;
    bool LogEnabled = false;
};

class UIManager : public Manager<> {
public:
    using Base = Manager<>;

    // 30 s: the default time-out of every wait for an entity.
    static constexpr float DEFAULT_TIMEOUT = 30.0f;

    engine::ReactiveCommand<> UiButtonClicked;
    engine::ReactiveCommand<UIEntity*> UiEntityShowBegin;
    engine::ReactiveCommand<UIEntity*> UiEntityShowEnd;
    engine::ReactiveCommand<UIEntity*> UiEntityHideBegin;
    engine::ReactiveCommand<UIEntity*> UiEntityHideEnd;

    // Without a configuration the manager logs and removes itself.
    UIManager();
    explicit UIManager(UIConfig config, UIManagerSettings settings = {});
    ~UIManager() override;

    // The UI object as a scene builds it: a root with a canvas, a canvas scaler and a canvas
    // group, and the manager on it; entity creation starts at once.
    static UIManager* CreateRoot(std::string name, UIConfig config, UIManagerSettings settings = {});

    // --- entities by concrete class (a base class finds nothing) ---
    UIEntity* ResolveUIEntity(TypeKey entityType) const;
    template <class T>
    T* ResolveUIEntity() const {
        return dynamic_cast<T*>(ResolveUIEntity(TypeKey::Of<T>()));
    }
    // At once when registered; else the first entity of exactly that class to register within
    // timeOut seconds of real time; else nullptr and "Awaiting for UI Entity (...) registration timed out!".
    engine::Task<UIEntity*> ResolveUIEntityAsync(TypeKey entityType, float timeOut = DEFAULT_TIMEOUT);
    template <class T>
    engine::Task<T*> ResolveUIEntityAsync(float timeOut = DEFAULT_TIMEOUT) {
        UIEntity* entity = co_await ResolveUIEntityAsync(TypeKey::Of<T>(), timeOut);
        co_return dynamic_cast<T*>(entity);
    }
    const engine::ReactiveProperty<UIEntity*>& NewRegisteredEntity() const { return _newRegisteredEntity; }

    engine::Camera* UiCamera() const;
    engine::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    engine::CanvasScaler* MainCanvasScaler() const { return _mainCanvasScaler.Get(); }
    engine::CanvasGroup* MainCG() const { return _mainCG.Get(); }

    // --- entity level (UIEntity::Show and Hide) ---
    engine::Task<void> ShowUIEntityInternal(UIEntity* uiEntity, bool withAnimation);
    engine::Task<void> HideUIEntityInternal(UIEntity* uiEntity, bool withAnimation);

    // --- panels ---
    const std::vector<UIPanel*>& ShowedPanels() const { return _showedPanels; }
    engine::Task<void> ShowPanel(UIPanel* panel, bool withAnimation = true);
    engine::Task<void> ShowPanel(TypeKey panelType, bool withAnimation = true);
    template <class T>
    engine::Task<void> ShowPanel(bool withAnimation = true) {
        return ShowPanel(TypeKey::Of<T>(), withAnimation);
    }
    engine::Task<void> HidePanel(UIPanel* panel, bool withAnimation = true);
    void HideAllPanels();
    void HideAllWindowDependentPanels();
    // T may be a panel class or an interface; the exceptions are skipped by identity.
    template <class T>
    void HideAllPanelsOfType(const std::vector<const UIPanel*>& exceptions = {}) {
        const std::vector<UIPanel*> shown = _showedPanels;
        for (size_t i = shown.size(); i-- > 0;) {
            UIPanel* panel = shown[i];
            if (dynamic_cast<T*>(panel) == nullptr) continue;
            bool excepted = false;
            for (const UIPanel* exception : exceptions) excepted = excepted || exception == panel;
            if (!excepted) TaskExtension::RunParallel(panel->Hide(true));
        }
    }

    // --- windows ---
    const engine::ReactiveProperty<UIWindow*>& CurrentWindow() const { return _currentWindow; }
    const std::vector<UIWindow*>& WindowsStack() const { return _windowsStack; }
    // withAnimation applies to the previous window and the dependent panels; the new window always
    // opens with its animations.
    engine::Task<void> ShowWindow(UIWindow* window, bool withAnimation);
    template <class T>
    engine::Task<void> ShowWindow(bool withPreviousWindowCloseAnimation = true) {
        return ShowWindowByType(TypeKey::Of<T>(), withPreviousWindowCloseAnimation);
    }
    engine::Task<void> ShowWindowWithTransition(UIWindow* windowToOpen, std::string transitionKey,
                                                TaskFactory taskToAwait = {});
    template <class T>
    engine::Task<void> ShowWindowWithTransition(std::string transitionKey, TaskFactory taskToAwait = {}) {
        return ShowWindowWithTransitionByType(TypeKey::Of<T>(), std::move(transitionKey), std::move(taskToAwait));
    }
    engine::Task<void> HideWindow(UIWindow* window, bool withAnimation);
    engine::Task<void> HideCurrentWindow(bool withAnimation);
    void HideAllUI();
    engine::Task<void> ShowTransition(std::string transitionKey, TaskFactory taskToAwait = {});
    UITransition* FindTransition(const std::string& transitionKey) const;
    void SetAllUiInteractable(bool interactable);

    // --- the fade of the whole screen (scaled time) ---
    engine::Task<void> FadeTo(float targetAlpha, float duration);
    engine::Task<void> Fade(float duration) { return FadeTo(1.0f, duration); }
    engine::Task<void> FadeOut(float duration) { return FadeTo(0.0f, duration); }
    void SetFadeColor(engine::Color newColor);
    float FadeLevel() const;
    bool FadeCatchesInput() const;
    engine::Image* FadeImage() const { return _fadeImage.Get(); }

    // The layer object that holds entities of that type, or nullptr; DefaultParent.
    engine::GameObject* LayerOf(TypeKey entityType) const;
    engine::GameObject* DefaultEntitiesParent() const { return _defaultEntitiesParent.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UIEntity;
    class EntityRegistrationAwaiter;

    struct LayerSlot {
        UILayerType Type;
        engine::Handle<engine::GameObject> Object;
    };

    static std::vector<UIHierarchyLayer> GetDefaultHierarchyStructure();

    bool Initialize();
    void CreateHierarchy();
    void AddAsEntitiesParent(engine::GameObject* object);
    engine::Task<void> CreateEntities();
    void CreateEntity(const ObjectTemplate& prefab);
    void CreateTransition(const std::string& key, const ObjectTemplate& prefab);
    // The template's object under the default parent and its root's T, or nullptr (logged, and
    // nothing left behind) when the root carries no T.
    template <class T>
    T* Instantiate(const ObjectTemplate& prefab, const char* required);
    void AddEntity(TypeKey type, UIEntity* entity);
    engine::Task<void> RegisterAfterCreation(TypeKey type, engine::Handle<UIEntity> entity);
    bool IsRegisteredOrPending(TypeKey type) const;
    void OptionalLog(const std::string& message) const;
    // Called by an entity that is destroyed: no list keeps pointing at it.
    void ForgetEntity(UIEntity* entity);
    // Gives every entity and transition canvas, then the fade image, a sort order in draw order.
    void RefreshSortingOrders();

    engine::Task<void> ShowWindowByType(TypeKey windowType, bool withPreviousWindowCloseAnimation);
    engine::Task<void> ShowWindowWithTransitionByType(TypeKey windowType, std::string transitionKey, TaskFactory taskToAwait);
    engine::Task<void> OpenWindowBase(UIWindow* window, bool withAnimation);
    engine::Task<void> HideWindowBase(UIWindow* window, bool withAnimation);
    std::vector<UIPanel*> ShownDependentPanelsNotListedBy(const UIWindow* window) const;
    // OpenWindowBase's steps; push false brings back a window that is on the stack already.
    engine::Task<void> OpenWindowSteps(UIWindow* window, bool withAnimation, bool push);
    void SetFadeLevel(float level);
    void SetFadeCatchesInput(bool catches);

    std::shared_ptr<UIConfig> _uiConfig;
    UIManagerSettings _settings;
    bool _initialized = false;

    std::vector<std::pair<std::string, engine::Handle<UITransition>>> _availableTransitions;
    std::vector<UIEntity*> _registeredEntities; // indexed by TypeKey::Index
    std::vector<int> _pendingRegistrations;     // TypeKey indices whose creation hooks run
    engine::ReactiveProperty<UIEntity*> _newRegisteredEntity;
    std::vector<LayerSlot> _showHierarchy;
    engine::Handle<engine::GameObject> _defaultEntitiesParent;
    engine::Handle<engine::GameObject> _fadeObject;

    std::vector<UIPanel*> _showedPanels;
    std::vector<UIWindow*> _windowsStack;
    engine::ReactiveProperty<UIWindow*> _currentWindow;

    engine::Handle<engine::Canvas> _mainCanvas;
    engine::Handle<engine::CanvasScaler> _mainCanvasScaler;
    engine::Handle<engine::CanvasGroup> _mainCG;
    engine::Handle<engine::CanvasGroup> _fadeCG;
    engine::Handle<engine::Image> _fadeImage;
    engine::CompositeDisposable _fadeDisposable;
    engine::CompositeDisposable _lifetimeDisposables;
};

} // namespace tessmark
