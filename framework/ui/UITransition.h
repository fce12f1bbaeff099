#pragma once
// A window-to-window transition, addressed by a key of the UI configuration. The UI manager makes
// one per key and plays it in ShowWindowWithTransition. During Transition the subclass executes
// CloseCurrentWindow once when the old window is to go and OpenNextWindow once when the new one is
// to come (the manager reacts to the first of each), calls taskToAwait once while the screen is
// covered and awaits it, and completes when its effect has ended. Between the start and the end
// of PlayTransition the transition's own canvas and raycaster are on (its layer lies above every
// window and panel layer but the on-top-of-everything panels); they go off again even when the
// transition fails, so a broken transition never keeps blocking input.
#include "engine/core/Handle.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
} // namespace engine

namespace tessmark {

class UIPanel;
class UIWindow;

// A step the transition runs while the screen is covered (loading a continent, for example).
using TaskFactory = std::function<engine::Task<void>()>;

class UITransition : public MBWithLog {
public:
    using Base = MBWithLog;

    engine::ReactiveCommand<> CloseCurrentWindow;
    engine::ReactiveCommand<> OpenNextWindow;

    // Both windows may be null; taskToAwait may be empty (then a step that completes at once).
    engine::Task<void> PlayTransition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait = {});

    // Computed now from the UI manager's shown panels and the next window's accompanying classes.
    // Closing: shown window-dependent panels the next window does not list. Staying: those it
    // lists. Opening: the registered panels of the classes it lists, in its order, minus the shown
    // window-dependent ones.
    std::vector<UIPanel*> GetClosingPanels() const;
    std::vector<UIPanel*> GetStayingPanels() const;
    std::vector<UIPanel*> GetOpeningPanels() const;

    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    engine::GraphicRaycaster* GetGraphicRaycaster() const { return _graphicRaycaster.Get(); }
    UIWindow* CurrentWindow() const { return _currentWindow.Get(); }
    UIWindow* NextWindow() const { return _nextWindow.Get(); }

    void Awake() override;

protected:
    virtual void BeforeStart() {}
    virtual engine::Task<void> Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait);

private:
    void SetActiveState(bool on);

    engine::Handle<UIWindow> _currentWindow;
    engine::Handle<UIWindow> _nextWindow;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::GraphicRaycaster> _graphicRaycaster;
};

} // namespace tessmark
