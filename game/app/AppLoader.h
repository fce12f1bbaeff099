#pragma once
// The only object of "LoadingScene": shows the loading screen, runs the consent flow, hands the
// consent to the ad-mediation SDK, starts the app-analytics SDK, loads "MainScene" additively,
// waits for AppCore::APP_INITIALIZED and the SDK's initialisation, then starts OnGameLaunchOperation
// (not awaited), finishes the bar, fades the screen out and unloads "LoadingScene".
// Timeline: 0.15 s and a 0.5 s fade of the elements (scaled time); the consent flow; a second fade
// (_fadeDuration) and the bar's run to 0.9 over _maxProgressBarDuration (unscaled) start while it
// waits 0.15 s (scaled) and loads the main scene; once everything is ready the bar runs to 1 over
// _progressBarFinishDuration and the whole screen fades out over _fadeDuration (unscaled).
// It waits without a time limit: when something never comes the screen stays, the bar at 0.9 at most.
// SetView hands it its rectangles and canvas groups before the object is first active.
#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AppLoader : public engine::Component {
public:
    static constexpr const char* LOADING_SCENE = "LoadingScene";
    static constexpr const char* MAIN_SCENE = "MainScene";
    // How far the bar runs while the main scene is still getting ready.
    static constexpr float WAITING_PROGRESS = 0.9f;

    // Set when a loader is created: the loader, not AppCore, starts the launch.
    static inline bool IsLoadingFromLoadingScene = false;

    struct View {
        engine::Handle<engine::RectTransform> LoadingBarBack;
        engine::Handle<engine::RectTransform> LoadingBarFill;
        engine::Handle<engine::CanvasGroup> Elements;
        float MaxProgressBarDuration = 5.0f;
        float ProgressBarFinishDuration = 0.35f;
        float FadeDuration = 0.35f;
    };
    void SetView(const View& view);

    // Clamped to 0..1; the fill's width becomes that share of the bar's full width.
    void SetProgress(float progress);
    float CurrentProgress() const { return _currentProgress; }
    float MaxWidth() const { return _maxWidth; }
    bool ApplovinInitFinished() const { return _applovinInitFinished.Value(); }

    void InitStart();
    void InitFinish();
    void InitFirebase();
    void BindView();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Task<void> StartSteps(engine::CancellationToken token);
    engine::Task<void> FinishSteps(engine::CancellationToken token);
    engine::Task<void> FinishView(engine::CancellationToken token);
    void SubscribeToSdkInitialised();
    void FadeElementsIn(float duration, bool unscaled);

    engine::Handle<engine::RectTransform> _loadingBarBackRt;
    engine::Handle<engine::RectTransform> _loadingBarFillRT;
    engine::Handle<engine::CanvasGroup> _elementsCg;
    float _maxProgressBarDuration = 5.0f;
    float _progressBarFinishDuration = 0.35f;
    float _fadeDuration = 0.35f;

    engine::Handle<engine::CanvasGroup> _cg;
    float _maxWidth = 0.0f;
    float _currentProgress = 0.0f;
    engine::ReactiveProperty<bool> _applovinInitFinished{false};
    engine::ReactiveCommand<> _loadingFinished;
    engine::CompositeDisposable _progressBarDisposable;
    // Everything else the loader runs or listens to; ends with the loader.
    engine::CompositeDisposable _lifetime;
};

} // namespace game
