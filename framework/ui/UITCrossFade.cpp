#include "framework/ui/UITCrossFade.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanel.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindow.h"
#include "framework/utilities/CorCol.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tessmark {

namespace {
using Groups = std::vector<engine::Handle<engine::CanvasGroup>>;

void AddGroupOf(Groups& groups, UIEntity* entity) {
    if (entity != nullptr)
        if (engine::CanvasGroup* group = entity->CG()) groups.emplace_back(group);
}

void SetAlpha(const Groups& groups, float alpha) {
    for (const auto& handle : groups)
        if (engine::CanvasGroup* group = handle.Get()) group->Alpha = alpha;
}

// The members of a group fade side by side over the same time, so one interpolation drives all;
// a group without members has ended at once (a first window has no old side to wait for).
// Not a coroutine itself: the interpolation's own frame keeps the group.
engine::Task<void> FadeGroup(Groups groups, float duration, bool fadeOut, engine::CancellationToken token) {
    if (groups.empty()) return engine::Tasks::CompletedTask();
    return CorCol::LerpValue01(duration, TimeScaleType::NORMAL, [groups = std::move(groups), fadeOut](float v) {
        const float c = std::clamp(v, 0.0f, 1.0f);
        SetAlpha(groups, fadeOut ? 1.0f - c : c);
    }).Run(std::move(token));
}
} // namespace

void UITCrossFade::Setup(float closingWindowFadeEnd, float openingWindowFadeStart, float duration) {
    _closingWindowFadeEnd = closingWindowFadeEnd;
    _openingWindowFadeStart = openingWindowFadeStart;
    _duration = duration;
}

ObjectTemplate UITCrossFade::MakeTemplate(std::string name, float closingWindowFadeEnd, float openingWindowFadeStart, float duration) {
    ObjectTemplate result;
    result.Name = std::move(name);
    result.Build = [closingWindowFadeEnd, openingWindowFadeStart, duration](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->Stretch();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::CanvasRenderer>();
        root.AddComponent<engine::GraphicRaycaster>();
        // Clear, but it takes the touches: nothing below may be pressed while windows change hands.
        engine::GameObject* blocker = engine::GameObject::Create("InputBlocker", &root);
        blocker->AddComponent<engine::RectTransform>()->Stretch();
        blocker->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
        root.AddComponent<UITCrossFade>()->Setup(closingWindowFadeEnd, openingWindowFadeStart, duration);
    };
    return result;
}

engine::Task<void> UITCrossFade::Transition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait) {
    engine::Handle<UITCrossFade> self(this);
    Groups closing;
    for (UIPanel* panel : GetClosingPanels()) AddGroupOf(closing, panel);
    AddGroupOf(closing, currentWindow);
    Groups opening;
    for (UIPanel* panel : GetOpeningPanels()) AddGroupOf(opening, panel);
    AddGroupOf(opening, nextWindow);

    const float fade = _duration * _closingWindowFadeEnd;
    const float unfade = _duration - _duration * _openingWindowFadeStart;
    const float unfadeStart = _duration - unfade;

    engine::CancellationTokenSource groupsSource = engine::CancellationTokenSource::CreateLinked({engine::Tasks::DestroyToken(this)});
    const engine::CancellationToken groupsToken = groupsSource.Token();

    auto closingSide = [](Groups groups, float duration, engine::CancellationToken token,
                          engine::Handle<UITCrossFade> owner) -> engine::Task<void> {
        co_await FadeGroup(std::move(groups), duration, true, std::move(token));
        if (owner) owner->CloseCurrentWindow.Execute();
    };
    engine::Task<void> closingFinished = closingSide(closing, fade, groupsToken, self);

    engine::Task<void> openingFinished = engine::Tasks::CompletedTask();
    std::exception_ptr error;
    try {
        co_await engine::Tasks::Delay(unfadeStart, engine::DelayType::Scaled, groupsToken);
        co_await taskToAwait();
        if (!self) co_return;
        OpenNextWindow.Execute();
        openingFinished = FadeGroup(opening, unfade, false, groupsToken);
        co_await engine::Tasks::Delay(_duration - unfadeStart, engine::DelayType::Scaled, groupsToken);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // The old side stays shown: it must not stay invisible, nor be hidden later by a fade that
        // outlived the failed transition.
        groupsSource.Cancel();
        co_await engine::Tasks::SuppressCancellation(std::move(closingFinished));
        co_await engine::Tasks::SuppressCancellation(std::move(openingFinished));
        SetAlpha(closing, 1.0f);
        std::rethrow_exception(error);
    }
    // Hidden by now or about to be: the next show starts from full alpha.
    SetAlpha(closing, 1.0f);
    co_await std::move(closingFinished);
    // The departing fade ends one step after its time is up, possibly after the line above.
    SetAlpha(closing, 1.0f);
    co_await std::move(openingFinished);
}

} // namespace tessmark
