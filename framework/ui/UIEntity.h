#pragma once
// Every window and panel of the game is a UIEntity: a scene object with its own canvas, created
// once by the UI manager and kept for the whole run. Hidden means its canvas and graphic raycaster
// are off while the object stays active; it is never destroyed or deactivated to hide it.
// Lifecycle, in order: OnCreation once (before registration), then any number of
//   show: OnShowBegin, "show begin" command, IsOpen = true, open animations + ShowAnimation,
//         OnShowEnd, "show end" command
//   hide: showtime and button bags cleared, OnHideBegin, "hide begin" command, IsOpen = false,
//         close animations + HideAnimation, reset of the animations, OnHideEnd, "hide end"
//         command, canvas and raycaster off.
// Starting a show's or hide's animations cancels those still running, and so does a show or hide
// without animations (else a hide still animating would switch the canvas off later under an
// entity shown since); a cancelled show or hide ends quietly, at the next frame, without its end
// steps (a cancelled hide leaves the canvas on).
// Show and Hide go through the UI manager (shown panels, window stack); never switch the canvas
// yourself. The object must carry a Canvas, a GraphicRaycaster and a CanvasGroup before it
// becomes active: they are taken in Awake.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "framework/ui/UIAnimation.h"
#include "framework/utilities/MBWithLog.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
} // namespace engine

namespace tessmark {

class UIManager;

class UIEntity : public MBWithLog {
public:
    using Base = MBWithLog;

    // One entry of the open or close animations; an entry without an animation is skipped.
    struct AnimationData {
        engine::Handle<UIAnimation> Animation;
        bool StartWithDelay = false;
        float Delay = 0.0f; // seconds of unscaled time
    };

    // True from the beginning of every show, false from the beginning of every hide.
    engine::ReactiveProperty<bool> IsOpen{false};

    engine::CompositeDisposable& ShowtimeDisposables() { return _showtimeDisposables; }
    engine::CompositeDisposable& ButtonsBindingsDisposables() { return _buttonsBindingsDisposables; }
    engine::CompositeDisposable& ShowAnimationDisposables() { return _showAnimationDisposables; }
    engine::CompositeDisposable& HideAnimationDisposables() { return _hideAnimationDisposables; }

    engine::Task<void> Show(bool withAnimation = true);
    engine::Task<void> Hide(bool withAnimation = true);

    engine::CanvasGroup* CG() const { return _canvasGroup.Get(); }
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    engine::GraphicRaycaster* GetGraphicRaycaster() const { return _graphicRaycaster.Get(); }

    // The templates' animation lists (set while the template is built, before it is active).
    void AddOpenAnimation(UIAnimation* animation, bool startWithDelay = false, float delay = 0.0f);
    void AddCloseAnimation(UIAnimation* animation, bool startWithDelay = false, float delay = 0.0f);
    const std::vector<AnimationData>& OpenAnimations() const { return _openAnimations; }
    const std::vector<AnimationData>& CloseAnimations() const { return _closeAnimations; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual engine::Task<void> OnCreation();
    virtual void OnShowBegin() {}
    virtual engine::Task<void> ShowAnimation(engine::CancellationToken ct);
    virtual void OnShowEnd() {}
    virtual void OnHideBegin() {}
    virtual engine::Task<void> HideAnimation(engine::CancellationToken ct);
    virtual void OnHideEnd() {}

    UIManager* GetUIManager() const;

private:
    friend class UIManager;

    // Called by the UI manager only.
    engine::Task<void> OnCreationInternal();
    engine::Task<void> ShowInternal(bool withAnimation = true);
    engine::Task<void> HideInternal(bool withAnimation = true);

    engine::Task<void> ResolveManager();
    engine::Task<void> PlayShowAnimations();
    engine::Task<void> PlayHideAnimations();
    // BeforeStart, cancel what runs, then the list's tracks beside the hook; ends by cancellation
    // when the animations were cancelled, even if the hook ignored its token.
    engine::Task<void> PlayAnimationsWithHook(const std::vector<AnimationData>& list, bool show);
    engine::Task<void> PlayAnimations(std::vector<AnimationData> list, engine::CancellationToken token);
    static engine::Task<void> PlayTrack(AnimationData entry, engine::CancellationToken token);
    void ResetAnimationsDefaultState();
    // Ends the animations of an earlier show or hide, if any still run.
    void CancelRunningAnimations();
    void SetShownState(bool shown);

    std::vector<AnimationData> _openAnimations;
    std::vector<AnimationData> _closeAnimations;

    engine::CompositeDisposable _showtimeDisposables;
    engine::CompositeDisposable _buttonsBindingsDisposables;
    engine::CompositeDisposable _showAnimationDisposables;
    engine::CompositeDisposable _hideAnimationDisposables;

    engine::Handle<UIManager> _uiManager;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::CompositeDisposable _buttonClicks; // the click streams of the object's buttons, until destroy

    engine::CancellationTokenSource _animationsCTS;
    uint64_t _animationsSerial = 0;
    bool _animationsRunning = false;
};

} // namespace tessmark
