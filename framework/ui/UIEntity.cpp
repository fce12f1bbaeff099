/*
 * Runs the show and hide sequences of a UI entity. Show and Hide hand over to the UI manager,
 * while ShowInternal and HideInternal do the steps and wait for PlayAnimationsWithHook, which runs
 * the animation tracks and the virtual hook under one cancellation token. Both directions share
 * the token source, the serial number and the running flag, so a newer run can replace an older
 * one. Awake has to run, and the manager has to be resolved, before Show or Hide can do anything.
 */
#include "framework/ui/UIEntity.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/CorCol.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"

namespace tessmark {

void UIEntity::AddOpenAnimation(UIAnimation* animation, bool startWithDelay, float delay) {
    _openAnimations.push_back({animation, startWithDelay, delay});
}

void UIEntity::AddCloseAnimation(UIAnimation* animation, bool startWithDelay, float delay) {
    _closeAnimations.push_back({animation, startWithDelay, delay});
}

void UIEntity::Awake() {
    // The components are taken before the wait for the manager, so a show that comes right after
    // registration always finds them.
    _canvas = GetComponent<engine::Canvas>();
    _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvas || !_graphicRaycaster || !_canvasGroup)
        LogError("A UI entity needs a Canvas, a GraphicRaycaster and a CanvasGroup on its object.");

    // Buttons on the object and its active children now; later ones are not bound.
    for (engine::Button* button : GetGameObject()->GetComponentsInChildren<engine::Button>(false)) {
        // The subscription lasts beyond Awake, so the lambda keeps a handle and tests it on each
        // click.
        engine::Handle<UIEntity> self(this);
        IObservableExtension::OnClickAsObservable(button)
            .Subscribe([self] {
                if (!self) return;
                if (UIManager* manager = self->_uiManager.Get()) manager->UiButtonClicked.Execute();
            })
            .AddTo(_buttonClicks);
    }
    // Awake does not wait for this. Until the manager is resolved, Show and Hide log an error and
    // return a completed task.
    TaskExtension::RunParallel(ResolveManager());
}

engine::Task<void> UIEntity::ResolveManager() {
    // The entity may be gone when the wait ends, so the member is written only after testing this
    // handle.
    engine::Handle<UIEntity> self(this);
    UIManager* manager = co_await Managers::ResolveAsync<UIManager>();
    if (self) self->_uiManager = manager;
}

// The button click streams are left out on purpose of this cleanup: they are bound only in Awake
// and have to survive a disable.
void UIEntity::OnDisable() {
    _showtimeDisposables.Clear();
    _buttonsBindingsDisposables.Clear();
    _showAnimationDisposables.Clear();
    _hideAnimationDisposables.Clear();
}

void UIEntity::OnDestroy() {
    _buttonClicks.Clear();
    _animationsCTS.Cancel();
    if (UIManager* manager = _uiManager.Get()) manager->ForgetEntity(this);
}

UIManager* UIEntity::GetUIManager() const { return _uiManager.Get(); }

engine::Task<void> UIEntity::Show(bool withAnimation) {
    UIManager* manager = _uiManager.Get();
    if (manager == nullptr) {
        LogError("Action failed. UI Manager is not initialized yet.");
        return engine::Tasks::CompletedTask();
    }
    return manager->ShowUIEntityInternal(this, withAnimation);
}

engine::Task<void> UIEntity::Hide(bool withAnimation) {
    UIManager* manager = _uiManager.Get();
    if (manager == nullptr) {
        LogError("Action failed. UI Manager is not initialized yet.");
        return engine::Tasks::CompletedTask();
    }
    return manager->HideUIEntityInternal(this, withAnimation);
}

engine::Task<void> UIEntity::OnCreation() { return engine::Tasks::CompletedTask(); }

engine::Task<void> UIEntity::ShowAnimation(engine::CancellationToken ct) {
    (void)ct;
    return engine::Tasks::CompletedTask();
}

engine::Task<void> UIEntity::HideAnimation(engine::CancellationToken ct) {
    (void)ct;
    return engine::Tasks::CompletedTask();
}

engine::Task<void> UIEntity::OnCreationInternal() {
    // The entity's own hook finishes first, so the animations it adds to the lists are in the
    // copies taken below.
    co_await OnCreation();
    // Copies: a hook may not edit the lists under the loop.
    const std::vector<AnimationData> open = _openAnimations;
    for (const AnimationData& entry : open)
        if (UIAnimation* animation = entry.Animation.Get()) co_await animation->OnCreation();
    const std::vector<AnimationData> close = _closeAnimations;
    for (const AnimationData& entry : close)
        if (UIAnimation* animation = entry.Animation.Get()) co_await animation->OnCreation();
}

void UIEntity::SetShownState(bool shown) {
    // Canvas first, then the raycaster, both ways, as the lifecycle states it.
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(shown);
}

engine::Task<void> UIEntity::ShowInternal(bool withAnimation) {
    engine::Handle<UIEntity> self(this);
    engine::Canvas* canvas = _canvas.Get();
    // While the canvas is on the reset is skipped, so a show that interrupts a hide does not jump
    // to the default state here. With animations, each open animation's BeforeStart still sets its
    // own starting state.
    if (canvas == nullptr || !canvas->IsEnabled()) ResetAnimationsDefaultState();
    // A show without animations still ends a hide whose animations run, or that hide would
    // switch the canvas off under the entity shown now.
    if (!withAnimation) CancelRunningAnimations();
    SetShownState(true);
    OnShowBegin();
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityShowBegin.Execute(this);
    IsOpen.SetValue(true);
    if (withAnimation) {
        const bool canceled = co_await engine::Tasks::SuppressCancellation(PlayShowAnimations());
        // The entity may have been destroyed during the wait, so no member may be touched before
        // this test.
        if (!self) co_return;
        // A cancelled show skips OnShowEnd and the end command. IsOpen is left as it is, because a
        // following hide sets it itself.
        if (canceled) {
            _showAnimationDisposables.Clear();
            co_return;
        }
    }
    _showAnimationDisposables.Clear();
    OnShowEnd();
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityShowEnd.Execute(this);
}

engine::Task<void> UIEntity::HideInternal(bool withAnimation) {
    engine::Handle<UIEntity> self(this);
    _showtimeDisposables.Clear();
    _buttonsBindingsDisposables.Clear();
    // Likewise a hide without animations ends a show whose animations still run.
    if (!withAnimation) CancelRunningAnimations();
    OnHideBegin();
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityHideBegin.Execute(this);
    IsOpen.SetValue(false);
    if (withAnimation) {
        const bool canceled = co_await engine::Tasks::SuppressCancellation(PlayHideAnimations());
        if (!self) co_return;
        if (canceled) {
            _hideAnimationDisposables.Clear();
            co_return;
        }
    }
    _hideAnimationDisposables.Clear();
    // No co_await lies between this reset and switching the canvas off. A wait added in between
    // could let the reset state, such as full alpha after a fade-out, appear on screen.
    ResetAnimationsDefaultState();
    OnHideEnd();
    if (UIManager* manager = _uiManager.Get()) manager->UiEntityHideEnd.Execute(this);
    SetShownState(false);
}

engine::Task<void> UIEntity::PlayShowAnimations() { return PlayAnimationsWithHook(_openAnimations, true); }

engine::Task<void> UIEntity::PlayHideAnimations() { return PlayAnimationsWithHook(_closeAnimations, false); }

engine::Task<void> UIEntity::PlayAnimationsWithHook(const std::vector<AnimationData>& list, bool show) {
    engine::Handle<UIEntity> self(this);
    // The parameter refers to a member list, so the copy keeps the entries usable across the wait,
    // even if the entity goes away or the list is edited.
    const std::vector<AnimationData> entries = list;
    for (const AnimationData& entry : entries)
        if (UIAnimation* animation = entry.Animation.Get()) animation->BeforeStart();

    _animationsCTS.Cancel();
    // A cancelled source cannot be used again, so each run gets a new one. The link to the destroy
    // token also ends the run when the entity is destroyed.
    _animationsCTS = engine::CancellationTokenSource::CreateLinked({engine::Tasks::DestroyToken(this)});
    const engine::CancellationToken token = _animationsCTS.Token();
    const uint64_t serial = ++_animationsSerial;
    _animationsRunning = true;

    engine::Task<void> tracks = PlayAnimations(entries, token);
    engine::Task<void> hook = show ? ShowAnimation(token) : HideAnimation(token);
    std::exception_ptr error;
    try {
        co_await engine::Tasks::WhenAll(std::move(tracks), std::move(hook));
    } catch (...) {
        // Held back so that the running flag is updated before the exception, cancellation
        // included, goes on to the caller.
        error = std::current_exception();
    }
    // If run 5 is replaced by run 6, the serial is already 6 when run 5 resumes, so run 5 leaves
    // the flag that now belongs to run 6.
    if (self && serial == self->_animationsSerial) self->_animationsRunning = false;
    if (error) std::rethrow_exception(error);
    // A hook that ignored its token must not let a cancelled show or hide run its end steps.
    if (token.IsCancellationRequested()) throw engine::OperationCanceledError();
}

engine::Task<void> UIEntity::PlayAnimations(std::vector<AnimationData> list, engine::CancellationToken token) {
    std::vector<engine::Task<void>> tracks;
    for (const AnimationData& entry : list)
        if (entry.Animation) tracks.push_back(PlayTrack(entry, token));
    if (tracks.empty()) co_return;
    co_await engine::Tasks::WhenAll(std::move(tracks));
}

// Static and with its own copies of entry and token, so a track waiting out its delay needs
// nothing from the entity.
engine::Task<void> UIEntity::PlayTrack(AnimationData entry, engine::CancellationToken token) {
    if (entry.StartWithDelay) co_await CorCol::Delay(entry.Delay, TimeScaleType::UNSCALED).Run(token);
    // Looked up after the delay, since the animation may have been destroyed in the meantime.
    UIAnimation* animation = entry.Animation.Get();
    if (animation == nullptr) co_return;
    co_await animation->Play(token);
}

// An animation that is in both lists is reset twice, so ResetDefaultState has to give the same
// result when repeated.
void UIEntity::ResetAnimationsDefaultState() {
    for (const AnimationData& entry : _openAnimations)
        if (UIAnimation* animation = entry.Animation.Get()) animation->ResetDefaultState();
    for (const AnimationData& entry : _closeAnimations)
        if (UIAnimation* animation = entry.Animation.Get()) animation->ResetDefaultState();
}

void UIEntity::CancelRunningAnimations() {
    if (!_animationsRunning) return;
    _animationsRunning = false;
    // The raised serial no longer matches the interrupted run, which then leaves the flag alone
    // when it resumes, even if a newer run has set it again.
    ++_animationsSerial;
    _animationsCTS.Cancel();
}

} // namespace tessmark
