/*
 * Runs the frame around a window transition: PlayTransition sets the start state, turns the canvas
 * and raycaster on, remembers both windows, awaits the subclass's Transition and turns the two off
 * again. The three panel queries compare the UI manager's shown panels with the next window's
 * list. They read the window that PlayTransition stored, so before a first play they see no next
 * window.
 */
#include "framework/ui/UITransition.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/Managers.h"
#include "framework/ui/IWindowDependentPanel.h"
#include "framework/ui/UIManager.h"

#include <algorithm>

namespace tessmark {

namespace {
// Static, so the reference handed out stays valid while a suspended transition still uses it.
const TaskFactory& CompletedStep() {
    static const TaskFactory step = [] { return engine::Tasks::CompletedTask(); };
    return step;
}

bool IsWindowDependent(const UIPanel* panel) { return dynamic_cast<const IWindowDependentPanel*>(panel) != nullptr; }
} // namespace

void UITransition::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    if (!_canvas || !_canvasGroup || !_graphicRaycaster)
        LogError("A UI transition needs a Canvas, a CanvasGroup and a GraphicRaycaster on its object.");
}

void UITransition::SetActiveState(bool on) {
    if (on) {
        if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
        if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
    } else {
        if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
        if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    }
}

engine::Task<void> UITransition::PlayTransition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) {
    // The object may be destroyed while Transition is awaited; the handle lets the code after it
    // test for that before touching members.
    engine::Handle<UITransition> self(this);
    // Comes before the canvas is switched on, so the effect's starting state is set before it can
    // show.
    BeforeStart();
    SetActiveState(true);
    _currentWindow = currentWindow;
    _nextWindow = nextWindow;
    const TaskFactory& step = taskToAwait ? taskToAwait : CompletedStep();
    // Kept and rethrown at the end, so that the switch-off runs for success and failure alike and
    // the caller still gets the exception.
    std::exception_ptr error;
    try {
        co_await Transition(currentWindow, nextWindow, step);
    } catch (...) {
        error = std::current_exception();
    }
    // Also after a failure: a transition left on would cover the screen and swallow every touch.
    if (self) self->SetActiveState(false);
    if (error) std::rethrow_exception(error);
}

engine::Task<void> UITransition::Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) {
    (void)currentWindow;
    (void)nextWindow;
    (void)taskToAwait;
    return engine::Tasks::CompletedTask();
}

// With no next window, every shown window-dependent panel counts as closing. The match is on the
// panel's runtime class, so listing a base class does not cover a panel derived from it.
std::vector<UIPanel*> UITransition::GetClosingPanels() const {
    std::vector<UIPanel*> panels;
    UIManager* manager = Managers::Resolve<UIManager>();
    if (manager == nullptr) return panels;
    const UIWindow* next = _nextWindow.Get();
    for (UIPanel* panel : manager->ShowedPanels())
        if (IsWindowDependent(panel) && (next == nullptr || !next->ListsPanel(TypeKey::Of(typeid(*panel)))))
            panels.push_back(panel);
    return panels;
}

std::vector<UIPanel*> UITransition::GetStayingPanels() const {
    std::vector<UIPanel*> panels;
    UIManager* manager = Managers::Resolve<UIManager>();
    const UIWindow* next = _nextWindow.Get();
    if (manager == nullptr || next == nullptr) return panels;
    for (UIPanel* panel : manager->ShowedPanels())
        if (IsWindowDependent(panel) && next->ListsPanel(TypeKey::Of(typeid(*panel)))) panels.push_back(panel);
    return panels;
}

std::vector<UIPanel*> UITransition::GetOpeningPanels() const {
    std::vector<UIPanel*> panels;
    UIManager* manager = Managers::Resolve<UIManager>();
    const UIWindow* next = _nextWindow.Get();
    if (manager == nullptr || next == nullptr) return panels;
    const std::vector<UIPanel*>& shown = manager->ShowedPanels();
    // If the window lists A, B and C, with A shown and window-dependent, B shown but not
    // window-dependent and C hidden, the result is B, C; A is reported by GetStayingPanels.
    for (const TypeKey& type : next->AccompanyingPanels()) {
        auto* panel = dynamic_cast<UIPanel*>(manager->ResolveUIEntity(type));
        if (panel == nullptr) continue;
        const bool shownDependent = IsWindowDependent(panel) && std::find(shown.begin(), shown.end(), panel) != shown.end();
        if (!shownDependent) panels.push_back(panel);
    }
    return panels;
}

} // namespace tessmark
