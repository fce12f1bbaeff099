/*
 * Answers which panel classes a window lists and forwards a transition request to the UI manager,
 * with this window as the one to show.
 */
#include "framework/ui/UIWindow.h"

#include "framework/ui/UIManager.h"

#include <algorithm>

namespace tessmark {

bool UIWindow::ListsPanel(TypeKey panelType) const {
    return std::find(_accompanyingPanels.begin(), _accompanyingPanels.end(), panelType) != _accompanyingPanels.end();
}

engine::Task<void> UIWindow::ShowWithTransition(std::string transitionKey, TaskFactory taskToAwait) {
    UIManager* manager = GetUIManager();
    if (manager == nullptr) {
        // The task ends normally here, and taskToAwait is never called.
        LogError("Action failed. UI Manager is not initialized yet.");
        co_return;
    }
    co_await manager->ShowWindowWithTransition(this, std::move(transitionKey), std::move(taskToAwait));
}

} // namespace tessmark
