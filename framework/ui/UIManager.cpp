/*
 * Builds the UI root's layer objects, fills them with entities and transitions from the config,
 * and runs the showing and hiding of panels and windows and the screen fade. Start-up goes from
 * Awake through the hierarchy to a coroutine that creates prefabs over several frames; an entity
 * can be looked up once its creation hook has finished. Lookups go by concrete class. Shown
 * panels, the window stack and the current window are the shared state, and they change before the
 * animations they belong to are awaited. Coroutines that touch the manager after a wait check a
 * handle to it first.
 */
#include "framework/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ManagersContainer.h"
#include "framework/ui/IWindowDependentPanel.h"
#include "framework/ui/UIOnTopOfEverythingPanel.h"
#include "framework/ui/UIOnTopPanel.h"
#include "framework/ui/UIPopUpPanel.h"
#include "framework/ui/UIUnderWindowPanel.h"
#include "framework/utilities/Routine.h"

#include <fmt/format.h>

#include <algorithm>
#include <coroutine>

namespace tessmark {

namespace {
// The engine's UI layer: every layer object and the fade image live in it.
constexpr int kUiLayer = 5;

// A cross-cast to a side interface, so it depends on the object's real class and not on the static
// type UIPanel. A null panel gives false.
bool IsWindowDependent(const UIPanel* panel) { return dynamic_cast<const IWindowDependentPanel*>(panel) != nullptr; }

// The key of the object's most derived class, whatever pointer type it came through. The entity
// must not be null: typeid on a dereferenced null pointer throws.
TypeKey ClassOf(const UIEntity* entity) { return TypeKey::Of(typeid(*entity)); }
} // namespace

// Waits for the first entity of exactly one class to register, or for the time-out token.
// It lives in the waiting coroutine's frame; it ends its subscription before it resumes it.
class UIManager::EntityRegistrationAwaiter {
public:
    EntityRegistrationAwaiter(UIManager* manager, TypeKey type, engine::CancellationToken token)
        : _manager(manager), _type(type), _token(std::move(token)) {}
    EntityRegistrationAwaiter(const EntityRegistrationAwaiter&) = delete;
    EntityRegistrationAwaiter& operator=(const EntityRegistrationAwaiter&) = delete;
    // The subscribed lambda holds a raw pointer to this awaiter, so the subscription must end even
    // when the waiting coroutine is destroyed before it was resumed.
    ~EntityRegistrationAwaiter() { _subscription.Dispose(); }

    // Skips the suspension, with a null result, when the time has already run out or there is no
    // manager to subscribe to.
    bool await_ready() const { return _token.IsCancellationRequested() || !_manager; }
    void await_suspend(std::coroutine_handle<> handle) {
        _handle = handle;
        // The property hands its current value to a new subscriber: that one is not a new registration.
        _subscription = _manager->_newRegisteredEntity.Subscribe([this](UIEntity* entity) {
            // The class must match exactly: an entity of a class derived from the awaited one does
            // not end the wait.
            if (!_armed || !_handle || entity == nullptr || !(ClassOf(entity) == _type)) return;
            _result = entity;
            Resume();
        });
        _armed = true;
        // Hooked up last, so that a time-out finds the handle and the subscription already in
        // place.
        _registration = _token.Register([this] { Resume(); });
    }
    UIEntity* await_resume() const { return _result; }

private:
    // Registration and time-out both end here, and whichever comes first wins: the handle is
    // emptied before the coroutine runs on, so a second call returns at once. Resuming may destroy
    // this awaiter together with the coroutine's frame, which is why nothing touches a member
    // after that.
    void Resume() {
        if (!_handle) return;
        _subscription.Dispose();
        _registration.Dispose();
        std::exchange(_handle, nullptr).resume();
    }

    engine::Handle<UIManager> _manager;
    TypeKey _type;
    engine::CancellationToken _token;
    engine::Disposable _subscription;
    engine::CancellationRegistration _registration;
    std::coroutine_handle<> _handle;
    // Stays null when the time-out ends the wait; that is how the caller tells the two outcomes
    // apart.
    UIEntity* _result = nullptr;
    bool _armed = false;
};

UIManager::UIManager() = default;

// The config is held through a shared pointer so that CreateEntities can keep its own reference
// while it iterates across frames.
UIManager::UIManager(UIConfig config, UIManagerSettings settings)
    : _uiConfig(std::make_shared<UIConfig>(std::move(config))), _settings(std::move(settings)) {}

UIManager::~UIManager() = default;

// The root stays inactive until its components are added, because Initialize, run from Awake,
// fetches the canvas, scaler and group with GetComponent. Activating it earlier would leave those
// references empty.
UIManager* UIManager::CreateRoot(std::string name, UIConfig config, UIManagerSettings settings) {
    engine::GameObject* root = engine::GameObject::Create(std::move(name));
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::CanvasGroup>();
    auto* manager = root->AddComponent<UIManager>(std::move(config), std::move(settings));
    root->SetActive(true);
    return manager;
}

// ---------------------------------------------------------------- creation

void UIManager::Awake() {
    // Entity creation needs the layer objects that Initialize makes, so it starts only after that
    // has succeeded.
    if (!Initialize()) return;
    TaskExtension::RunParallel(CreateEntities());
}

void UIManager::OnEnable() {
    // A manager that failed to initialize must not be offered to others; OnDisable has the same
    // guard, so it does not unregister what was never registered.
    if (!_initialized) return;
    if (ManagersContainer* container = ManagersContainer::Instance()) container->RegisterManager<UIManager>(this);
}

void UIManager::OnDisable() {
    if (!_initialized) return;
    if (!ManagersContainer::IsShuttingDown())
        if (ManagersContainer* container = ManagersContainer::Instance()) container->UnregisterManager<UIManager>(this);
    _lifetimeDisposables.Clear();
}

// Stops a fade that is still running.
void UIManager::OnDestroy() { _fadeDisposable.Clear(); }

// The order matters: the canvas reference is read by RefreshSortingOrders at the end of
// CreateHierarchy, and the start fade needs the fade image that CreateHierarchy makes. Without a
// config the component destroys itself and answers false, with _initialized left unset.
bool UIManager::Initialize() {
    if (!_uiConfig) {
        LogError("UIConfig should be stated!");
        LogError("Self destructed.");
        Destroy(this);
        return false;
    }
    _mainCanvas = GetComponent<engine::Canvas>();
    _mainCanvasScaler = GetComponent<engine::CanvasScaler>();
    _mainCG = GetComponent<engine::CanvasGroup>();
    CreateHierarchy();
    _windowsStack.clear();
    _initialized = true;
    // Both take effect at once (duration 0).
    if (_settings.StartFaded) TaskExtension::RunParallel(Fade(0.0f));
    else TaskExtension::RunParallel(FadeOut(0.0f));
    return true;
}

// The rows overlap on purpose, since CreateEntity picks the deepest match. A class derived from
// UIPanel and from none of the other listed types lands in "DefaultPanels".
std::vector<UIHierarchyLayer> UIManager::GetDefaultHierarchyStructure() {
    return {
        {"UnderWindowPanels", UILayerType::Of<UIUnderWindowPanel>()},
        {"Windows", UILayerType::Of<UIWindow>()},
        {"DefaultPanels", UILayerType::Of<UIPanel>()},
        {"PopUpPanels", UILayerType::Of<UIPopUpPanel>()},
        {"OnTopPanels", UILayerType::Of<UIOnTopPanel>()},
        {"Transitions", UILayerType::Of<UITransition>()},
        {"OnTopOfEverythingPanels", UILayerType::Of<UIOnTopOfEverythingPanel>()},
    };
}

// Puts the object under the root and stretches it over the whole root rectangle. An existing
// RectTransform is reused.
void UIManager::AddAsEntitiesParent(engine::GameObject* object) {
    object->SetParent(GetGameObject());
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // With the anchors in opposite corners the offsets are distances from the parent's edges, so
    // zero on both sides means an exact fit.
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    object->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The creation order is the drawing order: the default parent comes first and lowest, then the
// layers from bottom to top, then the fade image. RefreshSortingOrders numbers them in that same
// sequence.
void UIManager::CreateHierarchy() {
    engine::GameObject* self = GetGameObject();
    engine::GameObject* defaultParent = engine::GameObject::Create("DefaultParent", self);
    defaultParent->Layer = kUiLayer;
    AddAsEntitiesParent(defaultParent);
    _defaultEntitiesParent = defaultParent;

    const std::vector<UIHierarchyLayer> layers =
        _settings.HierarchyOverride ? _settings.HierarchyOverride->GetHierarchyStructureOverride() : GetDefaultHierarchyStructure();
    for (const UIHierarchyLayer& layer : layers) {
        // Entity placement calls Holds on the slots without a check, so a layer with no such
        // function must not get into the list.
        if (!layer.Type.IsValid()) continue;
        engine::GameObject* object = engine::GameObject::Create(layer.Name, self);
        object->Layer = kUiLayer;
        AddAsEntitiesParent(object);
        _showHierarchy.push_back({layer.Type, object});
    }

    // The fade image has a canvas of its own (sorted above every entity canvas) and a raycaster,
    // so that while it covers the screen it also takes the touches meant for what lies below.
    engine::GameObject* fade = engine::GameObject::Create("FadeImage", self);
    fade->Layer = kUiLayer;
    // Inactive while its components are added, like the root in CreateRoot.
    fade->SetActive(false);
    AddAsEntitiesParent(fade);
    fade->AddComponent<engine::Canvas>();
    fade->AddComponent<engine::GraphicRaycaster>();
    _fadeCG = fade->AddComponent<engine::CanvasGroup>();
    engine::Image* image = fade->AddComponent<engine::Image>();
    // The image starts without catching touches; FadeTo switches this on when a fade towards a
    // visible level begins, if the settings allow it.
    image->RaycastTarget = false;
    const engine::Color start = _settings.StartFadeColor;
    // The colour keeps an alpha of 1, because the visible strength of the fade is the canvas
    // group's alpha. Two alphas would multiply.
    image->SetColor({start.r, start.g, start.b, 1.0f});
    _fadeImage = image;
    fade->SetActive(true);
    _fadeObject = fade;
    // Comes after _fadeObject is set, otherwise the fade canvas would get no number here.
    RefreshSortingOrders();
}

// Transitions come first, then the start-up entities together in one frame, then the rest one by
// one. With start-up entries A and C and others B and D, A and C appear in the first frame, B in
// the next and D in the one after. With no start-up entries B is created at once, without the
// wait.
engine::Task<void> UIManager::CreateEntities() {
    engine::Handle<UIManager> self(this);
    const engine::CancellationToken alive = engine::Tasks::DestroyToken(this);
    // A reference of its own keeps the config, and the entries the loops refer to, alive across
    // the waits even if the manager goes away.
    const std::shared_ptr<UIConfig> config = _uiConfig;

    for (const auto& [key, prefab] : config->Transitions) CreateTransition(key, prefab);

    bool createdAtStartUp = false;
    for (const UIEntityData& entry : config->UIEntities) {
        if (!entry.Prefab || !entry.LoadAtStartUp) continue;
        CreateEntity(entry.Prefab);
        createdAtStartUp = true;
    }
    if (createdAtStartUp) co_await engine::Tasks::NextFrame(alive);

    // At most one of the others per frame, so start-up never stalls on the whole UI.
    for (const UIEntityData& entry : config->UIEntities) {
        // Skipped entries do not reach the wait below, so they cost no frame.
        if (!entry.Prefab || entry.LoadAtStartUp) continue;
        // The manager may have been destroyed during the preceding wait, and CreateEntity uses its
        // members.
        if (!self) co_return;
        CreateEntity(entry.Prefab);
        co_await engine::Tasks::NextFrame(alive);
    }
}

// Builds a prefab under the default parent and returns the T on its root, or nullptr when there is
// none. The caller moves the object to its layer afterwards, so it is activated while still under
// the default parent. The text in `required` serves the error message only.
template <class T>
T* UIManager::Instantiate(const ObjectTemplate& prefab, const char* required) {
    engine::GameObject* object = engine::GameObject::Create(prefab.Name, _defaultEntitiesParent.Get());
    object->Layer = kUiLayer;
    // Built inactive, so every component is in place before the first Awake; a template whose root
    // lacks the component its list needs is dropped before anything of it wakes.
    object->SetActive(false);
    prefab.Build(*object);
    if (object->GetComponent<T>() == nullptr) {
        LogError(fmt::format("{} has no {} on its root; nothing is created.", prefab.Name, required));
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    object->SetActive(true);
    OptionalLog(fmt::format("{} => instantiated at {} -> frame = {}", prefab.Name, engine::Time::RealtimeSinceStartup(),
                            engine::Time::FrameCount()));
    return object->GetComponent<T>();
}

// Places a new entity in its layer, hides it and hands it to AddEntity. Registration comes last
// because it may refuse the entity and destroy its object.
void UIManager::CreateEntity(const ObjectTemplate& prefab) {
    UIEntity* entity = Instantiate<UIEntity>(prefab, "UIEntity");
    if (entity == nullptr) return;
    engine::GameObject* object = entity->GetGameObject();
    const TypeKey type = ClassOf(entity);

    // The layer of the nearest kind in the entity's ancestry.
    const LayerSlot* best = nullptr;
    // Depth decides, not list order: with matches at depths 2 and 3 the one at 3 wins, wherever it
    // stands. On equal depth the strict comparison keeps the earlier, lower layer.
    for (const LayerSlot& slot : _showHierarchy)
        if (slot.Type.Holds(entity) && (best == nullptr || slot.Type.Depth > best->Type.Depth)) best = &slot;
    if (best != nullptr && best->Object) {
        object->SetParent(best->Object.Get());
    } else {
        // Not fatal: the entity stays under the default parent and is still registered.
        LogError(fmt::format("Couldnt find hierarchy object for entity of type {}. EntityName: {}", type.FullName(), prefab.Name));
    }
    entity->SetShownState(false);
    // The move to another parent changed the sequence of canvases, so the numbers are given out
    // again.
    RefreshSortingOrders();
    AddEntity(type, entity);
}

// Unlike an entity, a transition goes to the first layer that holds it, whatever the depth.
// Without a match it stays under the default parent. Canvas and raycaster are switched off, so a
// waiting transition neither draws nor takes touches.
void UIManager::CreateTransition(const std::string& key, const ObjectTemplate& prefab) {
    if (!prefab) return;
    UITransition* transition = Instantiate<UITransition>(prefab, "UITransition");
    if (transition == nullptr) return;
    engine::GameObject* object = transition->GetGameObject();
    for (const LayerSlot& slot : _showHierarchy) {
        if (slot.Type.Holds(transition) && slot.Object) {
            object->SetParent(slot.Object.Get());
            break;
        }
    }
    if (engine::Canvas* canvas = transition->GetCanvas()) canvas->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = transition->GetGraphicRaycaster()) raycaster->SetEnabled(false);
    RefreshSortingOrders();
    // Keys are not checked for duplicates; FindTransition returns the first one added.
    _availableTransitions.emplace_back(key, transition);
}

// A class counts as taken from the moment its creation hook starts, not only once it can be looked
// up.
bool UIManager::IsRegisteredOrPending(TypeKey type) const {
    return ResolveUIEntity(type) != nullptr ||
           std::find(_pendingRegistrations.begin(), _pendingRegistrations.end(), type.Index()) != _pendingRegistrations.end();
}

void UIManager::AddEntity(TypeKey type, UIEntity* entity) {
    // A second instance is refused also while the first one's creation hooks still run.
    if (IsRegisteredOrPending(type)) {
        LogError(fmt::format("Couldn't register ui entity {} -> Another instance of this entity is already registered.",
                             type.FullName()));
        // The whole object goes, not just the refused component.
        Destroy(entity->GetGameObject());
        return;
    }
    // Marked before the hook starts: RegisterAfterCreation removes the mark, and a hook that
    // finished without waiting would otherwise remove it before it was there.
    _pendingRegistrations.push_back(type.Index());
    TaskExtension::RunParallel(RegisterAfterCreation(type, entity));
}

// Runs the entity's creation hook and then makes the entity available. When the hook fails, or the
// entity is gone afterwards, nothing is registered.
engine::Task<void> UIManager::RegisterAfterCreation(TypeKey type, engine::Handle<UIEntity> entity) {
    engine::Handle<UIManager> self(this);
    std::exception_ptr error;
    try {
        co_await entity->OnCreationInternal();
    } catch (...) {
        // The error is kept rather than rethrown here, so that the pending mark is removed first.
        // Left in place, it would block the class for later attempts.
        error = std::current_exception();
    }
    if (!self) co_return;
    std::erase(_pendingRegistrations, type.Index());
    if (error) std::rethrow_exception(error);
    if (!entity) co_return;
    const size_t index = static_cast<size_t>(type.Index());
    // The table is indexed by the type's number and grows when needed: number 7 in a table of 5
    // makes it 8 long, with the gaps null.
    if (index >= _registeredEntities.size()) _registeredEntities.resize(index + 1, nullptr);
    // Written before the property is set, because setting it notifies the waiting coroutines,
    // which may look the entity up straight away.
    _registeredEntities[index] = entity.Get();
    _newRegisteredEntity.SetValue(entity.Get());
    OptionalLog(fmt::format("{} => registered at {} -> frame = {}", entity->GetGameObject()->GetName(),
                            engine::Time::RealtimeSinceStartup(), engine::Time::FrameCount()));
}

// Removes the raw pointers to an entity from the manager's lists and properties. A window can be
// on the stack several times, and std::erase takes out all of its entries. The two properties are
// cleared only if they hold this entity, so that other values are not disturbed.
void UIManager::ForgetEntity(UIEntity* entity) {
    for (UIEntity*& registered : _registeredEntities)
        if (registered == entity) registered = nullptr;
    std::erase(_showedPanels, entity);
    std::erase(_windowsStack, entity);
    if (_currentWindow.Value() == entity) _currentWindow.SetValue(nullptr);
    if (_newRegisteredEntity.Value() == entity) _newRegisteredEntity.SetValue(nullptr);
}

void UIManager::OptionalLog(const std::string& message) const {
    if (_settings.LogEnabled) Log(message);
}

// Numbers the canvases upwards from the main canvas. With the main canvas at 0, one entity under
// the default parent and two in the layers, they get 1, 2 and 3, and the fade gets 4. Only direct
// children count, and one without a canvas uses no number. It has to run again after a child is
// moved or reordered.
void UIManager::RefreshSortingOrders() {
    int order = _mainCanvas ? _mainCanvas->GetSortingOrder() : 0;
    auto sortChildren = [&order](engine::GameObject* parent) {
        if (parent == nullptr) return;
        for (const auto& child : parent->GetChildren())
            if (engine::Canvas* canvas = child->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(++order);
    };
    sortChildren(_defaultEntitiesParent.Get());
    for (const LayerSlot& slot : _showHierarchy) sortChildren(slot.Object.Get());
    if (engine::GameObject* fade = _fadeObject.Get())
        if (engine::Canvas* canvas = fade->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(++order);
}

// ---------------------------------------------------------------- lookups

UIEntity* UIManager::ResolveUIEntity(TypeKey entityType) const {
    const int index = entityType.Index();
    // The table reaches only as far as the highest number registered so far, so an index beyond it
    // simply means not registered.
    if (index < 0 || static_cast<size_t>(index) >= _registeredEntities.size()) return nullptr;
    return _registeredEntities[static_cast<size_t>(index)];
}

// Answers at once for a registered class, otherwise waits for its registration. On time-out it
// logs and returns nullptr, so callers must check the result.
engine::Task<UIEntity*> UIManager::ResolveUIEntityAsync(TypeKey entityType, float timeOut) {
    if (UIEntity* registered = ResolveUIEntity(entityType)) co_return registered;
    // Copied before the wait, since the manager's own name cannot be asked for once it is gone.
    const std::string category = GetTypeName();
    UIEntity* found = nullptr;
    {
        engine::CancellationTokenSource timeOutSource;
        timeOutSource.CancelAfter(timeOut);
        found = co_await EntityRegistrationAwaiter(this, entityType, timeOutSource.Token());
    }
    // The manager may be gone by now: the line is written without touching it.
    if (found == nullptr)
        engine::Log::Error(engine::LogCategory{category, true},
                           fmt::format("Awaiting for UI Entity ({}) registration timed out!", entityType.FullName()));
    co_return found;
}

engine::Camera* UIManager::UiCamera() const { return _settings.UiCamera.Get(); }

// Compares the layer's own type exactly, so a class merely derived from a layer's type gives
// nullptr.
engine::GameObject* UIManager::LayerOf(TypeKey entityType) const {
    for (const LayerSlot& slot : _showHierarchy)
        if (slot.Type.Type == entityType) return slot.Object.Get();
    return nullptr;
}

UITransition* UIManager::FindTransition(const std::string& transitionKey) const {
    for (const auto& [key, transition] : _availableTransitions)
        if (key == transitionKey) return transition.Get();
    return nullptr;
}

// ---------------------------------------------------------------- entities

engine::Task<void> UIManager::ShowUIEntityInternal(UIEntity* uiEntity, bool withAnimation) {
    // For a window the flag governs how the previous window and its panels close; ShowWindow opens
    // the new one with animation either way.
    if (auto* window = dynamic_cast<UIWindow*>(uiEntity)) {
        co_await ShowWindow(window, withAnimation);
    } else if (auto* panel = dynamic_cast<UIPanel*>(uiEntity)) {
        co_await ShowPanel(panel, withAnimation);
    } else if (uiEntity != nullptr) {
        LogError(fmt::format("[{}] {} is neither UIWindow nor UIPanel!", uiEntity->GetGameObject()->GetName(),
                             ClassOf(uiEntity).Name()));
    }
}

engine::Task<void> UIManager::HideUIEntityInternal(UIEntity* uiEntity, bool withAnimation) {
    if (auto* window = dynamic_cast<UIWindow*>(uiEntity)) {
        co_await HideWindow(window, withAnimation);
    } else if (auto* panel = dynamic_cast<UIPanel*>(uiEntity)) {
        co_await HidePanel(panel, withAnimation);
    } else if (uiEntity != nullptr) {
        LogError(fmt::format("[{}] {} is neither UIWindow nor UIPanel!", uiEntity->GetGameObject()->GetName(),
                             ClassOf(uiEntity).Name()));
    }
}

// ---------------------------------------------------------------- panels

engine::Task<void> UIManager::ShowPanel(UIPanel* panel, bool withAnimation) {
    if (panel == nullptr) co_return;
    // The panel is listed before its animation starts, so a second call during the animation
    // returns at once, without waiting for the first to finish.
    if (std::find(_showedPanels.begin(), _showedPanels.end(), panel) != _showedPanels.end()) co_return;
    _showedPanels.push_back(panel);
    engine::GameObject* object = panel->GetGameObject();
    if (engine::GameObject* layer = object->GetParent()) {
        // Last child of its layer: drawn over the other panels there.
        if (object->GetSiblingIndex() + 1 != layer->GetChildCount()) {
            // In a layer of 4 children, a panel at index 1 moves to index 3 and the canvases are
            // renumbered; one already at 3 needs neither.
            object->SetSiblingIndex(layer->GetChildCount() - 1);
            RefreshSortingOrders();
        }
    }
    co_await panel->ShowInternal(withAnimation);
}

engine::Task<void> UIManager::ShowPanel(TypeKey panelType, bool withAnimation) {
    UIEntity* entity = ResolveUIEntity(panelType);
    if (entity == nullptr) entity = co_await ResolveUIEntityAsync(panelType, DEFAULT_TIMEOUT);
    // The cast turns a time-out, and an entity that is not a panel, into the same quiet end.
    auto* panel = dynamic_cast<UIPanel*>(entity);
    if (panel == nullptr) co_return;
    co_await ShowPanel(panel, withAnimation);
}

engine::Task<void> UIManager::HidePanel(UIPanel* panel, bool withAnimation) {
    // The panel is looked for before it is used, so a null or hidden one ends here. It leaves the
    // list before its animation runs, which lets it be shown again in the meantime.
    auto it = std::find(_showedPanels.begin(), _showedPanels.end(), panel);
    if (it == _showedPanels.end()) co_return;
    _showedPanels.erase(it);
    co_await panel->HideInternal(withAnimation);
}

void UIManager::HideAllPanels() {
    // Works on a copy because HidePanel erases from _showedPanels. The panel shown last is hidden
    // first.
    const std::vector<UIPanel*> shown = _showedPanels;
    for (size_t i = shown.size(); i-- > 0;) TaskExtension::RunParallel(HidePanel(shown[i], false));
}

void UIManager::HideAllWindowDependentPanels() {
    // Gathered first, for the same reason as in HideAllPanels.
    std::vector<UIPanel*> dependent;
    for (UIPanel* panel : _showedPanels)
        if (IsWindowDependent(panel)) dependent.push_back(panel);
    for (size_t i = dependent.size(); i-- > 0;) TaskExtension::RunParallel(HidePanel(dependent[i], false));
}

// ---------------------------------------------------------------- windows

std::vector<UIPanel*> UIManager::ShownDependentPanelsNotListedBy(const UIWindow* window) const {
    // Finds the panels to close when `window` opens; those it lists stay as they are. The window
    // must not be null.
    std::vector<UIPanel*> panels;
    for (UIPanel* panel : _showedPanels)
        if (IsWindowDependent(panel) && !window->ListsPanel(ClassOf(panel))) panels.push_back(panel);
    return panels;
}


// Hides the current window and waits for that, then closes the dependent panels the new window
// does not list and opens it. Showing the window that is already current hides and reopens it, and
// adds another stack entry.
engine::Task<void> UIManager::ShowWindow(UIWindow* window, bool withAnimation) {
    if (window == nullptr) co_return;
    engine::Handle<UIManager> self(this);
    engine::Handle<UIWindow> target(window);
    if (UIWindow* current = _currentWindow.Value()) co_await HideWindowBase(current, withAnimation);
    // Manager or window may have been destroyed during the hide animation, and both are used
    // below.
    if (!self || !target) co_return;
    // Worked out after the wait, so it also covers panels shown in the meantime.
    const std::vector<UIPanel*> closing = ShownDependentPanelsNotListedBy(window);
    for (size_t i = closing.size(); i-- > 0;) TaskExtension::RunParallel(HidePanel(closing[i], withAnimation));
    co_await OpenWindowBase(window, true);
}

engine::Task<void> UIManager::ShowWindowByType(TypeKey windowType, bool withPreviousWindowCloseAnimation) {
    UIEntity* entity = ResolveUIEntity(windowType);
    if (entity == nullptr) entity = co_await ResolveUIEntityAsync(windowType, DEFAULT_TIMEOUT);
    auto* window = dynamic_cast<UIWindow*>(entity);
    if (window == nullptr) co_return;
    co_await ShowWindow(window, withPreviousWindowCloseAnimation);
}

engine::Task<void> UIManager::OpenWindowBase(UIWindow* window, bool withAnimation) {
    return OpenWindowSteps(window, withAnimation, true);
}

// Shared by a fresh show, which pushes, and by the return to a window below, which does not.
// Accompanying panels run in tasks of their own, so one that is not registered yet does not hold
// the window up; those already shown are left alone.
engine::Task<void> UIManager::OpenWindowSteps(UIWindow* window, bool withAnimation, bool push) {
    const std::vector<TypeKey> accompanying = window->AccompanyingPanels();
    for (const TypeKey& panelType : accompanying) TaskExtension::RunParallel(ShowPanel(panelType, withAnimation));
    // Every show pushes, also of a window that is on the stack already: the stack keeps the whole
    // history of shows, and only a hide pops.
    if (push) _windowsStack.push_back(window);
    // Set before the animation, so a further show during it hides this window and not the previous
    // one.
    _currentWindow.SetValue(window);
    co_await window->ShowInternal(withAnimation);
}

// Plays the hide only. The stack and the current window are left to the callers.
engine::Task<void> UIManager::HideWindowBase(UIWindow* window, bool withAnimation) {
    co_await window->HideInternal(withAnimation);
}

// Lets the transition decide when the old window closes and the new one opens, through its two
// signals. An unknown key is logged and falls back to a plain show.
engine::Task<void> UIManager::ShowWindowWithTransition(UIWindow* windowToOpen, std::string transitionKey, TaskFactory taskToAwait) {
    if (windowToOpen == nullptr) co_return;
    UITransition* transition = FindTransition(transitionKey);
    if (transition == nullptr) {
        LogError("Transition with key=\"" + transitionKey + "\" not found in UIConfig!");
        co_await ShowWindow(windowToOpen, true);
        co_return;
    }
    engine::Handle<UIManager> self(this);
    // Window and panels to close are noted before the play, so panels shown while it runs are not
    // among them. Handles are used because any of these may be destroyed before the signal comes.
    engine::Handle<UIWindow> noted(_currentWindow.Value());
    engine::Handle<UIWindow> opening(windowToOpen);
    std::vector<engine::Handle<UIPanel>> closing;
    for (UIPanel* panel : ShownDependentPanelsNotListedBy(windowToOpen)) closing.emplace_back(panel);

    engine::CompositeDisposable reactions;
    transition->CloseCurrentWindow.First()
        .Subscribe([this, self, noted, closing] {
            // The lambda uses `this` for its calls, which is valid only while the handle still
            // finds the manager.
            if (!self) return;
            if (UIWindow* window = noted.Get()) TaskExtension::RunParallel(HideWindowBase(window, false));
            for (size_t i = closing.size(); i-- > 0;)
                if (UIPanel* panel = closing[i].Get()) TaskExtension::RunParallel(HidePanel(panel, false));
        })
        .AddTo(reactions);
    transition->OpenNextWindow.First()
        .Subscribe([this, self, opening] {
            if (!self) return;
            if (UIWindow* window = opening.Get()) TaskExtension::RunParallel(OpenWindowBase(window, true));
        })
        .AddTo(reactions);

    std::exception_ptr error;
    try {
        co_await transition->PlayTransition(noted.Get(), windowToOpen, std::move(taskToAwait));
    } catch (...) {
        // Held back so that the reactions are cleared before the error goes on to the caller.
        error = std::current_exception();
    }
    // The reactions end with this play, whether they happened or not.
    reactions.Clear();
    if (error) std::rethrow_exception(error);
}

engine::Task<void> UIManager::ShowWindowWithTransitionByType(TypeKey windowType, std::string transitionKey,
                                                             TaskFactory taskToAwait) {
    auto* window = dynamic_cast<UIWindow*>(co_await ResolveUIEntityAsync(windowType, DEFAULT_TIMEOUT));
    if (window == nullptr) co_return;
    co_await ShowWindowWithTransition(window, std::move(transitionKey), std::move(taskToAwait));
}

// Plays a transition with the current window, which may be null, on both sides. No reactions are
// subscribed, so this method opens and closes no window.
engine::Task<void> UIManager::ShowTransition(std::string transitionKey, TaskFactory taskToAwait) {
    UITransition* transition = FindTransition(transitionKey);
    if (transition == nullptr) {
        LogError("Transition with key=\"" + transitionKey + "\" not found in UIConfig!");
        co_return;
    }
    UIWindow* current = _currentWindow.Value();
    co_await transition->PlayTransition(current, current, std::move(taskToAwait));
}

// Only the window on top of the stack can be hidden; others give a warning. After the shows A, B,
// A the stack is A, B, A: hiding A leaves A, B and reopens B, and hiding B then leaves A.
engine::Task<void> UIManager::HideWindow(UIWindow* window, bool withAnimation) {
    if (_windowsStack.empty() || _windowsStack.back() != window) {
        LogWarning(fmt::format("Couldn't hide {} window. It is not opened.", window != nullptr ? ClassOf(window).Name() : "null"));
        co_return;
    }
    engine::Handle<UIManager> self(this);
    _windowsStack.pop_back();
    co_await HideWindowBase(window, withAnimation);
    if (!self) co_return;
    // With no window left, there is none whose list could keep a dependent panel open, so they are
    // all hidden.
    if (_windowsStack.empty()) {
        _currentWindow.SetValue(nullptr);
        HideAllWindowDependentPanels();
        co_return;
    }
    // The window below comes back as the current one. It is on the stack already (it is not pushed
    // a second time) and the hidden window is not the one to hide again, so it opens as after a
    // change, without a second hide.
    UIWindow* below = _windowsStack.back();
    const std::vector<UIPanel*> closing = ShownDependentPanelsNotListedBy(below);
    for (size_t i = closing.size(); i-- > 0;) TaskExtension::RunParallel(HidePanel(closing[i], withAnimation));
    co_await OpenWindowSteps(below, true, false);
}

engine::Task<void> UIManager::HideCurrentWindow(bool withAnimation) {
    // Calling back() on an empty stack would be undefined behaviour.
    if (_windowsStack.empty()) {
        LogWarning("Nothing to hide. There is no open window.");
        co_return;
    }
    co_await HideWindow(_windowsStack.back(), withAnimation);
}

void UIManager::HideAllUI() {
    TaskExtension::RunParallel(HideCurrentWindow(false));
    HideAllPanels();
}

void UIManager::SetAllUiInteractable(bool interactable) {
    if (engine::CanvasGroup* group = _mainCG.Get()) group->Interactable = interactable;
}

// ---------------------------------------------------------------- fade

float UIManager::FadeLevel() const { return _fadeCG ? _fadeCG->Alpha : 0.0f; }

bool UIManager::FadeCatchesInput() const { return _fadeImage && _fadeImage->RaycastTarget; }

void UIManager::SetFadeLevel(float level) {
    if (engine::CanvasGroup* group = _fadeCG.Get()) group->Alpha = level;
}

void UIManager::SetFadeCatchesInput(bool catches) {
    if (engine::Image* image = _fadeImage.Get()) image->RaycastTarget = catches;
}

// The alpha of the given colour is ignored; the fade level stays as it is, also in the middle of a
// fade.
void UIManager::SetFadeColor(engine::Color newColor) {
    if (engine::Image* image = _fadeImage.Get()) image->SetColor({newColor.r, newColor.g, newColor.b, 1.0f});
}

// Moves the fade level to the target and returns after about `duration`. Touches are caught from
// the start of a fade to a visible level, and released only when a fade reaches 0.
engine::Task<void> UIManager::FadeTo(float targetAlpha, float duration) {
    // Ends the earlier fade first, otherwise two routines would write the level in turn.
    _fadeDisposable.Clear();
    if (targetAlpha > 0.0f && _settings.RaycastFadeImg) SetFadeCatchesInput(true);
    // Handled apart, as the routine below divides by the duration.
    if (duration == 0.0f) {
        SetFadeLevel(targetAlpha);
        if (targetAlpha == 0.0f) SetFadeCatchesInput(false);
        co_return;
    }
    engine::Handle<UIManager> self(this);
    // The level moves on scaled time from wherever an earlier fade left it.
    Routine lerp([self, targetAlpha, duration](engine::CancellationToken token) -> engine::Task<void> {
        if (!self) co_return;
        const float from = self->FadeLevel();
        const double start = engine::Time::TimeSinceStart();
        co_await engine::Tasks::NextFrame(token);
        while (self) {
            const float progress = static_cast<float>(engine::Time::TimeSinceStart() - start) / duration;
            // From 1 to 0 over 2 seconds, after 0.5 seconds the progress is 0.25 and the level 1 +
            // 0.25 * (0 - 1) = 0.75. The clamp makes a late last frame land exactly on the target.
            self->SetFadeLevel(from + std::clamp(progress, 0.0f, 1.0f) * (targetAlpha - from));
            if (progress > 1.0f) break;
            co_await engine::Tasks::NextFrame(token);
        }
        if (self && targetAlpha == 0.0f) self->SetFadeCatchesInput(false);
    });
    _fadeDisposable.Add(lerp.StartOn(this));
    // The caller's wait is separate from the routine: if a later fade replaces this one, the wait
    // still lasts its full duration.
    co_await engine::Tasks::Delay(duration, engine::DelayType::Scaled);
    co_await engine::Tasks::NextFrame();
}

} // namespace tessmark
