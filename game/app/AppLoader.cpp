/*
 * Drives the loading screen from its first frame until its own scene is unloaded. Enabling the
 * object runs StartSteps, whose consent callback enters InitFinish; that binds the view and runs
 * FinishSteps, which loads the main scene and waits on two flags. The steps and the view meet only
 * in _loadingFinished: FinishSteps executes it, and the subscription made in BindView answers with
 * FinishView. The tasks stop through the object's destroy token, while coroutines and
 * subscriptions live in two disposables that OnDestroy clears.
 */
#include "game/app/AppLoader.h"

#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Operations.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/TaskExtension.h"
#include "game/app/AppCore.h"
#include "game/app/OnGameLaunchOperation.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/consent/ConsentModule.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr engine::LogCategory kLog{"AppLoader"};
// The fixed waits of the loading timeline, seconds of scaled time.
constexpr double kSettleWait = 0.15;
// Serves as both the length of the first fade and the wait after it, so the consent flow starts
// once the fade has had its time.
constexpr float kFirstFadeDuration = 0.5f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
} // namespace

// Call it while the object is still inactive, since Awake and InitStart use these handles. Without
// a bar back the full width keeps its old value, 0 at first, and the fill then gets no width.
void AppLoader::SetView(const View& view) {
    _loadingBarBackRt = view.LoadingBarBack;
    _loadingBarFillRT = view.LoadingBarFill;
    _elementsCg = view.Elements;
    _maxProgressBarDuration = view.MaxProgressBarDuration;
    _progressBarFinishDuration = view.ProgressBarFinishDuration;
    _fadeDuration = view.FadeDuration;
    if (engine::RectTransform* back = _loadingBarBackRt.Get()) {
        // The layout is brought up to date before the rectangle is read, because SetProgress
        // scales the fill by this width.
        engine::Canvas::ForceUpdateCanvases();
        _maxWidth = back->GetRect().width;
    }
}

void AppLoader::Awake() {
    IsLoadingFromLoadingScene = true;
    // Start-up changes many stored values; AppCore writes them once, when it is over.
    engine::PlayerPrefs::HoldSaves(true);
    engine::Canvas::ForceUpdateCanvases();
    // Measured again on waking, as the width taken in SetView came from an inactive object.
    if (engine::RectTransform* back = _loadingBarBackRt.Get()) _maxWidth = back->GetRect().width;
    // The group on the loader's own object fades the whole screen in FinishView; _elementsCg
    // covers only the elements.
    _cg = GetComponent<engine::CanvasGroup>();
    _applovinInitFinished.SetValue(false);
    SetProgress(0.0f);
}

void AppLoader::OnEnable() { InitStart(); }

void AppLoader::OnDestroy() {
    _progressBarDisposable.Clear();
    _lifetime.Clear();
}

// With a full width of 720, a progress of 0.5 gives a fill of 360, and 1.2 is stored as 1. The
// value is kept even when the fill is gone.
void AppLoader::SetProgress(float progress) {
    _currentProgress = Clamp01(progress);
    if (engine::RectTransform* fill = _loadingBarFillRT.Get())
        fill->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, _maxWidth * _currentProgress);
}

void AppLoader::InitStart() { StartSteps(engine::Tasks::DestroyToken(this)).Forget(); }

void AppLoader::SubscribeToSdkInitialised() {
    platform::AdMediationSdk::OnSdkInitializedEvent()
        .Subscribe([this](const platform::SdkConfiguration&) { _applovinInitFinished.SetValue(true); })
        .AddTo(_lifetime);
}

void AppLoader::FadeElementsIn(float duration, bool unscaled) {
    engine::CanvasGroup* elements = _elementsCg.Get();
    if (elements == nullptr) return;
    // The fade begins at the present alpha, so a second call does not jump back to transparent:
    // from 0.4, t = 0.5 gives 0.7, and from 1 nothing changes.
    const float start = elements->Alpha;
    engine::Handle<engine::CanvasGroup> group(elements);
    _lifetime.Add(tessmark::CorCol::LerpValue01(duration,
                                                unscaled ? tessmark::TimeScaleType::UNSCALED : tessmark::TimeScaleType::NORMAL,
                                                [group, start](float t) {
                                                    if (engine::CanvasGroup* g = group.Get()) g->Alpha = start + Clamp01(t) * (1.0f - start);
                                                })
                      .StartOn(this));
}

engine::Task<void> AppLoader::StartSteps(engine::CancellationToken token) {
    engine::Canvas::ForceUpdateCanvases();
    co_await engine::Tasks::Delay(kSettleWait, engine::DelayType::Scaled, token);
    // The flag is lowered before subscribing, so this reset cannot wipe out a report received by
    // the new subscription.
    _applovinInitFinished.SetValue(false);
    SubscribeToSdkInitialised();
    FadeElementsIn(kFirstFadeDuration, false);
    co_await engine::Tasks::Delay(kFirstFadeDuration, engine::DelayType::Scaled, token);
    // The consent flow may answer after the loader is destroyed; the handle then yields null and
    // the answer is dropped.
    engine::Handle<AppLoader> self(this);
    platform::ConsentModule::Instance().StartFlow([self] {
        if (AppLoader* loader = self.Get()) loader->InitFinish();
    });
}

void AppLoader::InitFinish() {
    platform::AdMediationSdk::SetHasUserConsent(platform::ConsentModule::Instance().GdprConsent());
    platform::AdMediationSdk::SetIsAgeRestrictedUser(false);
    InitFirebase();
    engine::Canvas::ForceUpdateCanvases();
    // The view subscribes to _loadingFinished before FinishSteps, which executes it, is started.
    BindView();
    FinishSteps(engine::Tasks::DestroyToken(this)).Forget();
}

// The coroutine lambda captures nothing, so it depends neither on the loader nor on the temporary
// lambda object, and may finish after both are gone. Only the Available status turns collection
// on.
void AppLoader::InitFirebase() {
    // Nothing waits for the check; its answer is only logged.
    []() -> engine::Task<void> {
        const platform::DependencyStatus status = co_await platform::AppAnalytics::CheckAndFixDependenciesAsync();
        if (status == platform::DependencyStatus::Available) {
            platform::AppAnalytics::SetAnalyticsCollectionEnabled(true);
            engine::Log::Info(kLog, "app analytics collection enabled");
        } else {
            engine::Log::Error(kLog, "could not resolve all app analytics dependencies: status " +
                               std::to_string(static_cast<int>(status)));
        }
    }()
        .Forget();
}

engine::Task<void> AppLoader::FinishSteps(engine::CancellationToken token) {
    co_await engine::Tasks::Delay(kSettleWait, engine::DelayType::Scaled, token);
    SubscribeToSdkInitialised();
    // The engine builds a scene inside the call; when the builder is missing the error is logged
    // and the wait below never ends, as with any scene that never becomes ready.
    engine::SceneManager::LoadScene(MAIN_SCENE, engine::LoadSceneMode::Additive);
    co_await engine::Tasks::WaitUntil([] { return AppCore::APP_INITIALIZED.Value(); }, token);
    // Both waits test a stored flag, so an SDK report that arrives during the wait for AppCore
    // still counts.
    co_await engine::Tasks::WaitUntil([this] { return _applovinInitFinished.Value(); }, token);
    _loadingFinished.Execute();
    tessmark::TaskExtension::RunParallel(tessmark::Operations::Run<OnGameLaunchOperation>());
}

void AppLoader::BindView() {
    SetProgress(0.0f);
    FadeElementsIn(_fadeDuration, true);
    // The waiting run is scaled by WAITING_PROGRESS: t = 0.5 puts the bar at 0.45.
    _progressBarDisposable.Add(tessmark::CorCol::LerpValue01(_maxProgressBarDuration, tessmark::TimeScaleType::UNSCALED,
                                                             [this](float t) { SetProgress(Clamp01(t) * WAITING_PROGRESS); })
                                   .StartOn(this));
    _loadingFinished.First()
        .Subscribe([this](const engine::Unit&) {
            // The waiting run ends first; otherwise it and FinishView would both write the
            // progress.
            _progressBarDisposable.Clear();
            FinishView(engine::Tasks::DestroyToken(this)).Forget();
        })
        .AddTo(_lifetime);
}

engine::Task<void> AppLoader::FinishView(engine::CancellationToken token) {
    // The bar continues from where it stood: from 0.45, t = 0.5 gives 0.725.
    const float start = _currentProgress;
    co_await tessmark::CorCol::LerpValue01(_progressBarFinishDuration, tessmark::TimeScaleType::UNSCALED,
                                           [this, start](float t) { SetProgress(start + Clamp01(t) * (1.0f - start)); })
        .Run(token);
    co_await tessmark::CorCol::LerpValue01(_fadeDuration, tessmark::TimeScaleType::UNSCALED,
                                           [this](float t) {
                                               if (engine::CanvasGroup* cg = _cg.Get()) cg->Alpha = 1.0f - Clamp01(t);
                                           })
        .Run(token);
    // Comes last because it removes the scene this object belongs to.
    engine::SceneManager::UnloadScene(LOADING_SCENE);
}

} // namespace game
