#pragma once
// The static facade game code reaches the UI with. The two immediate calls (ResolveUIEntity,
// SetFadeColor) find the UI manager at once and log "[MUI]: Action failed. UI Manager is not
// initialized yet." when it is not registered; every other call first waits for the manager
// (up to 30 s of real time) and ends without effect, or with nullptr, when it never comes.
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/TaskExtension.h"

#include <string>
#include <vector>

namespace tessmark {

class UIM {
public:
    static constexpr engine::LogCategory LOG_CATEGORY{"MUI"};
    static constexpr const char* NOT_INITIALIZED = "Action failed. UI Manager is not initialized yet.";

    template <class T>
    static T* ResolveUIEntity() {
        UIManager* manager = Immediate();
        return manager != nullptr ? manager->ResolveUIEntity<T>() : nullptr;
    }

    static void SetFadeColor(engine::Color newColor);

    template <class T>
    static engine::Task<T*> ResolveUIEntityAsync(float timeOut = UIManager::DEFAULT_TIMEOUT) {
        UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
        if (manager == nullptr) co_return nullptr;
        co_return co_await manager->ResolveUIEntityAsync<T>(timeOut);
    }

    template <class T>
    static engine::Task<void> ShowPanel(bool withAnimation = true) {
        UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
        if (manager == nullptr) co_return;
        co_await manager->ShowPanel<T>(withAnimation);
    }

    template <class T>
    static engine::Task<void> ShowWindow(bool withPreviousWindowCloseAnimation = true) {
        UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
        if (manager == nullptr) co_return;
        co_await manager->ShowWindow<T>(withPreviousWindowCloseAnimation);
    }

    template <class T>
    static engine::Task<void> ShowWindowWithTransition(std::string transitionKey, TaskFactory taskToAwait = {}) {
        UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
        if (manager == nullptr) co_return;
        co_await manager->ShowWindowWithTransition<T>(std::move(transitionKey), std::move(taskToAwait));
    }

    static engine::Task<void> FadeOut(float duration);

    // Runs on by itself once the manager is there.
    template <class T>
    static void HideAllPanelsOfType(std::vector<const UIPanel*> exceptions = {}) {
        TaskExtension::RunParallel(HideAllPanelsOfTypeAsync<T>(std::move(exceptions)));
    }

private:
    static UIManager* Immediate();

    template <class T>
    static engine::Task<void> HideAllPanelsOfTypeAsync(std::vector<const UIPanel*> exceptions) {
        UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
        if (manager == nullptr) co_return;
        manager->HideAllPanelsOfType<T>(exceptions);
    }
};

} // namespace tessmark
