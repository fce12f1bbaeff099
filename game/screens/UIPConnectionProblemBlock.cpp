/*
 * Builds the overlay with both of its panels ready, then drives it with two cancellable coroutines
 * that switch between them. Showing starts LoadRoutine, which has no end of its own; Close either
 * hides the overlay or hands over to CloseRoutine, which ends in a hide. Each routine has its own
 * token source, linked to the destruction of the component, and StopRoutines cancels both at the
 * start of a show and of a hide. The panel and label pointers are set by the template's build
 * step, so the routines rely on an object made from that template.
 */
#include "game/screens/UIPConnectionProblemBlock.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

#include <array>

namespace game {
namespace {
constexpr std::array<const char*, 4> kLoadingTexts = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
} // namespace

tessmark::ObjectTemplate UIPConnectionProblemBlock::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* block = root.AddComponent<UIPConnectionProblemBlock>();
        engine::Color shade = ScreenPalette::Background();
        shade.a = 0.9f;
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Shade"), shade)->RaycastTarget = true;

        engine::GameObject* loading = ScreenLayout::Stretch(&root, "Loading")->GetGameObject();
        ScreenLayout::Icon(loading, "Wait", {0.5f, 0.5f}, {0.0f, 120.0f}, 200.0f, ScreenLayout::Emoji("⏳"));
        // Left-aligned from a fixed start, so the word stays put while the dots come and go.
        block->loadText = ScreenLayout::Label(loading, "LoadText", {0.5f, 0.5f}, {0.0f, 0.5f}, {-190.0f, -60.0f}, {460.0f, 100.0f},
                                              kLoadingTexts[0], ScreenPalette::kTitleSize, ScreenPalette::LightText(), true,
                                              engine::TextAnchor::MiddleLeft);
        block->loadingPanel = loading;

        engine::GameObject* problem = ScreenLayout::Card(&root, "ConnectionProblem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                         {820.0f, 520.0f}, ScreenPalette::Panel())
                                          ->GetGameObject();
        ScreenLayout::Icon(problem, "Signal", {0.5f, 1.0f}, {0.0f, -160.0f}, 180.0f, ScreenLayout::Emoji("📶"));
        ScreenLayout::Label(problem, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -60.0f}, {760.0f, 90.0f},
                            platform::Localization::Get("ConnectionProblem"), ScreenPalette::kTitleSize, ScreenPalette::Warning(), true);
        ScreenLayout::Label(problem, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -160.0f}, {740.0f, 90.0f},
                            platform::Localization::Get("CheckConnection"), ScreenPalette::kBodySize, ScreenPalette::BodyText());
        // The notice starts hidden; from then on LoadRoutine and CloseRoutine each set both
        // panels, so one is active and the other is not.
        problem->SetActive(false);
        block->connectionProblemPanel = problem;
    };
    return result;
}

void UIPConnectionProblemBlock::OnShowBegin() {
    // A repeated show must end the earlier loop first, or two loops would write to the same label.
    StopRoutines();
    _loadTimer = engine::CancellationTokenSource::CreateLinked({engine::Tasks::DestroyToken(this)});
    tessmark::TaskExtension::RunParallel(LoadRoutine(_loadTimer->Token()));
}

void UIPConnectionProblemBlock::OnHideBegin() { StopRoutines(); }

void UIPConnectionProblemBlock::StopRoutines() {
    if (_loadTimer) _loadTimer->Cancel();
    if (_closeTimer) _closeTimer->Cancel();
    _loadTimer.reset();
    _closeTimer.reset();
}

void UIPConnectionProblemBlock::Close(bool connectProblem) {
    // The dots stop first on both paths, so the label is not animated behind the notice.
    if (_loadTimer) _loadTimer->Cancel();
    _loadTimer.reset();
    if (!connectProblem) {
        tessmark::TaskExtension::RunParallel(Hide(true));
        return;
    }
    // A second Close(true) cancels the earlier wait, so the notice gets its full showTime counted
    // from the last call.
    if (_closeTimer) _closeTimer->Cancel();
    _closeTimer = engine::CancellationTokenSource::CreateLinked({engine::Tasks::DestroyToken(this)});
    tessmark::TaskExtension::RunParallel(CloseRoutine(_closeTimer->Token()));
}

engine::Task<void> UIPConnectionProblemBlock::LoadRoutine(engine::CancellationToken token) {
    connectionProblemPanel->SetActive(false);
    loadingPanel->SetActive(true);
    // With four texts the step runs 0, 1, 2, 3 and then (3 + 1) % 4 = 0; at the default 0.3 s a
    // full round takes 1.2 s. Only the cancelled delay ends the loop.
    for (size_t step = 0;; step = (step + 1) % kLoadingTexts.size()) {
        loadText->SetText(kLoadingTexts[step]);
        co_await engine::Tasks::Delay(loadAnimateInterval, engine::DelayType::Unscaled, token);
    }
}

engine::Task<void> UIPConnectionProblemBlock::CloseRoutine(engine::CancellationToken token) {
    connectionProblemPanel->SetActive(true);
    loadingPanel->SetActive(false);
    co_await engine::Tasks::Delay(showTime, engine::DelayType::Unscaled, token);
    tessmark::TaskExtension::RunParallel(Hide(true));
}

} // namespace game
