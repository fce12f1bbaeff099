/*
 * Shows a pointing hand with a shadow and moves, scales and fades it through awaitable tasks. The
 * animated calls build a function from progress to state and hand it to Step, which drives it with
 * eased values on unscaled time. The hand's place is an anchored position in canvas units from its
 * parent's lower-left corner; world points get there through MCamera and AnchoredPointOf. Hand and
 * shadow are children of one rectangle, so moving or scaling takes both along, while alpha is set
 * on each. AttachTo's follower lives in FingerDisposables, which showing, hiding and HideFinger
 * clear.
 */
#include "game/screens/UIPTutorFinger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/utilities/CorCol.h"
#include "game/config/Curves.h"
#include "game/screens/ScreenLayout.h"
#include "game/world/MCamera.h"

#include <memory>

namespace game {
namespace {

// The hand at the reference canvas: big enough to read as a hint over a city circle.
constexpr float kHandSide = 170.0f;
// The fingertip of the pointing-up emoji sits a little left of its centre, at its top.
constexpr engine::Vector2 kFingertipPivot{0.42f, 0.96f};
// The soft shadow under the hand, down and to the right.
constexpr engine::Vector2 kShadowOffset{8.0f, -10.0f};
constexpr float kShadowAlpha = 0.35f;

// Clamps the curve's result to 0..1, so an overshooting curve cannot carry the hand past its end.
// Without a curve the clamped progress is used as it is, which makes the motion linear.
float Eased(float t) {
    const AnimationCurve* curve = Curves::EaseInOut();
    return engine::Mathf::Clamp01(curve != nullptr ? curve->Evaluate(t) : t);
}

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float v) { return a + (b - a) * v; }

} // namespace

tessmark::ObjectTemplate UIPTutorFinger::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* panel = root.AddComponent<UIPTutorFinger>();
        // The hand's parent covers the screen; the hand is anchored at its lower-left corner, so an
        // anchored position is a point of the screen in canvas units.
        auto* hand = ScreenLayout::Rect(&root, "Finger", {0.0f, 0.0f}, kFingertipPivot, {}, {kHandSide, kHandSide});
        const std::shared_ptr<engine::Sprite> sprite = ScreenLayout::Emoji("👆");
        engine::Image* shadow = ScreenLayout::Icon(hand->GetGameObject(), "Shadow", {0.5f, 0.5f}, kShadowOffset, kHandSide,
                                                   sprite, engine::Color(0.0f, 0.0f, 0.0f, kShadowAlpha));
        engine::Image* image = ScreenLayout::Icon(hand->GetGameObject(), "Hand", {0.5f, 0.5f}, {}, kHandSide, sprite);
        shadow->RaycastTarget = false;
        image->RaycastTarget = false;
        panel->_fingerRT = hand;
        panel->_fingerImage1 = image;
        panel->_fingerImage2 = shadow;
    };
    return result;
}

engine::Task<void> UIPTutorFinger::OnCreation() {
    engine::Handle<UIPTutorFinger> self(this);
    MCamera* camera = co_await tessmark::Managers::ResolveAsync<MCamera>();
    // The panel may have been destroyed while MCamera was resolving. Until the camera is set,
    // world points map to the hand's current position.
    if (!self) co_return;
    _mCamera = camera;
}

// Drops a follower left from an earlier AttachTo, so a new show starts with a hand that follows
// nothing.
void UIPTutorFinger::OnShowBegin() { FingerDisposables.Clear(); }

void UIPTutorFinger::OnHideEnd() { FingerDisposables.Clear(); }

// Feeds apply with eased progress until the duration has passed. apply is taken by value, so it
// lives in the coroutine frame across the waits. The functions passed in capture this, so the
// token must end the step before the panel goes away.
engine::Task<void> UIPTutorFinger::Step(float duration, std::function<void(float)> apply, Token token) {
    // A zero duration jumps to the end without waiting a frame and avoids the division by zero
    // below.
    if (duration == 0.0f) {
        apply(Eased(1.0f));
        co_return;
    }
    // The same stepping as CorCol::LerpValue01 on unscaled time, written out so that a running step
    // allocates nothing per frame (no nested task per wait).
    float t = 0.0f;
    // Progress grows before it is applied, so the first pass already moves. With a duration of 0.5
    // and frames of 0.25 seconds, t is 0.5 and then 1, each eased, applied and followed by a
    // frame's wait.
    while (t < 1.0f) {
        t += engine::Time::UnscaledDeltaTime() / duration;
        apply(Eased(t));
        auto frame = engine::Tasks::NextFrame(token);
        co_await frame;
    }
    // Applied once more after the last wait, so a target that moved in that frame is still met.
    apply(Eased(1.0f));
}

void UIPTutorFinger::SetScale(float targetScale) {
    if (_fingerRT) _fingerRT->GetTransform()->SetLocalScale({targetScale, targetScale, targetScale});
}

float UIPTutorFinger::CurrentScale() const { return _fingerRT ? _fingerRT->GetTransform()->GetLocalScale().x : 0.0f; }

engine::Task<void> UIPTutorFinger::Scale(float targetScale, float duration, Token token) {
    const float start = CurrentScale();
    std::function<void(float)> apply = [this, start, targetScale](float v) { SetScale(start + (targetScale - start) * v); };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

// Read from the hand, not the shadow, because the shadow holds only its share: at a hand alpha of
// 0.8 the shadow has 0.28.
float UIPTutorFinger::CurrentAlpha() const { return _fingerImage1 ? _fingerImage1->GetColor().a : 0.0f; }

void UIPTutorFinger::SetAlpha(float alpha) {
    for (engine::Image* image : {_fingerImage1, _fingerImage2}) {
        if (image == nullptr) continue;
        engine::Color color = image->GetColor();
        // The shadow keeps its own share of the hand's alpha.
        color.a = image == _fingerImage2 ? alpha * kShadowAlpha : alpha;
        image->SetColor(color);
    }
}

engine::Task<void> UIPTutorFinger::Fade(float targetAlpha, float duration, Token token) {
    // Exactly -1 asks for the default duration. It must be replaced before Step, where a negative
    // duration would make progress run backwards.
    if (duration == -1.0f) duration = _defaultFadeDuration;
    const float start = CurrentAlpha();
    std::function<void(float)> apply = [this, start, targetAlpha](float v) { SetAlpha(start + (targetAlpha - start) * v); };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

void UIPTutorFinger::HideFinger() {
    FingerDisposables.Clear();
    // The alpha is set directly, so a Fade still running would overwrite it on its next step.
    SetAlpha(0.0f);
}

engine::Vector2 UIPTutorFinger::ParentSize() const {
    const engine::RectTransform* parent = _fingerRT ? _fingerRT->GetParentRect() : nullptr;
    if (parent == nullptr) return {};
    const engine::Rect r = parent->GetRect();
    return {r.width, r.height};
}

void UIPTutorFinger::SetAnchored(engine::Vector2 position) {
    if (_fingerRT) _fingerRT->SetAnchoredPosition(position);
}

engine::Vector2 UIPTutorFinger::AnchoredPosition() const { return _fingerRT ? _fingerRT->GetAnchoredPosition() : engine::Vector2{}; }

// The inverse of the instant Move: the anchored position becomes a fraction of the parent, applied
// to the parent's screen rectangle. With a 1080-unit parent drawn 540 wide from x 0, an anchored x
// of 270 gives 135.
engine::Vector2 UIPTutorFinger::ScreenPoint() const {
    const engine::RectTransform* parent = _fingerRT ? _fingerRT->GetParentRect() : nullptr;
    if (parent == nullptr) return {};
    const engine::Rect screen = parent->GetScreenRect();
    const engine::Vector2 size = ParentSize();
    const engine::Vector2 a = AnchoredPosition();
    return {screen.x + (size.x > 0.0f ? a.x / size.x * screen.width : 0.0f),
            screen.y + (size.y > 0.0f ? a.y / size.y * screen.height : 0.0f)};
}

// Viewport coordinates run from 0 to 1 starting at the lower-left corner, the corner the hand is
// anchored to, so scaling by the parent size is enough: (0.5, 0.25) in a 1080 by 1920 parent gives
// (540, 480). Without a camera the hand's own position is returned, so a move to it goes nowhere.
engine::Vector2 UIPTutorFinger::AnchoredPointOf(engine::Vector3 worldPosition) const {
    const engine::Camera* camera = _mCamera ? _mCamera->MainCamera() : nullptr;
    if (camera == nullptr) return AnchoredPosition();
    const engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
    const engine::Vector2 size = ParentSize();
    return {v.x * size.x, v.y * size.y};
}

void UIPTutorFinger::Move(engine::Vector2 targetPosition) {
    const engine::RectTransform* parent = _fingerRT ? _fingerRT->GetParentRect() : nullptr;
    if (parent == nullptr) return;
    const engine::Rect screen = parent->GetScreenRect();
    const engine::Vector2 size = ParentSize();
    // Both are divisors below; with an empty screen rectangle the hand stays where it is.
    if (screen.width <= 0.0f || screen.height <= 0.0f) return;
    SetAnchored({(targetPosition.x - screen.x) / screen.width * size.x, (targetPosition.y - screen.y) / screen.height * size.y});
}

engine::Task<void> UIPTutorFinger::Move(engine::Vector2 targetPosition, float duration, Token token) {
    const engine::Vector2 start = AnchoredPosition();
    const engine::Vector2 target =
        targetPosition + engine::Vector2{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    std::function<void(float)> apply = [this, start, target](float v) { SetAnchored(Lerp(start, target, v)); };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

engine::Task<void> UIPTutorFinger::Move(engine::RectTransform* targetRect, float duration, Token token) {
    const engine::Vector2 start = AnchoredPosition();
    engine::Handle<engine::RectTransform> target(targetRect);
    std::function<void(float)> apply = [this, start, target](float v) {
        if (target) SetAnchored(Lerp(start, target->GetAnchoredPosition(), v));
    };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

engine::Task<void> UIPTutorFinger::MoveByOffset(engine::Vector2 offset, float duration, Token token) {
    const engine::Vector2 start = AnchoredPosition();
    std::function<void(float)> apply = [this, start, offset](float v) { SetAnchored(start + offset * v); };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

engine::Task<void> UIPTutorFinger::Move(engine::Transform* targetT, float duration, bool movingTarget, Token token) {
    const engine::Vector2 start = AnchoredPosition();
    if (targetT == nullptr) co_return;
    engine::Handle<engine::Transform> target(targetT);
    // Projected once at the start. It is the end point when movingTarget is false, and also the
    // fallback when a moving target is destroyed, so the hand then heads for this early point, not
    // the last one seen.
    const engine::Vector2 taken = AnchoredPointOf(targetT->GetPosition());
    std::function<void(float)> apply = [this, start, target, taken, movingTarget](float v) {
        const engine::Vector2 end = movingTarget && target ? AnchoredPointOf(target->GetPosition()) : taken;
        SetAnchored(Lerp(start, end, v));
    };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

engine::Task<void> UIPTutorFinger::MoveFromTo(engine::Transform* fromT, engine::Transform* toT, float duration, Token token) {
    if (fromT == nullptr || toT == nullptr) co_return;
    engine::Handle<engine::Transform> from(fromT);
    engine::Handle<engine::Transform> to(toT);
    engine::Vector3 lastFrom = fromT->GetPosition();
    engine::Vector3 lastTo = toT->GetPosition();
    // mutable lets the function update its own copies of the last positions, so a destroyed end
    // keeps its last world point. Both points are projected anew on each step, so camera movement
    // is followed too.
    std::function<void(float)> apply = [this, from, to, lastFrom, lastTo](float v) mutable {
        if (from) lastFrom = from->GetPosition();
        if (to) lastTo = to->GetPosition();
        SetAnchored(Lerp(AnchoredPointOf(lastFrom), AnchoredPointOf(lastTo), v));
    };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

engine::Task<void> UIPTutorFinger::MoveFromTo(engine::Vector3 fromPos, engine::Vector3 toPos, float duration, Token token) {
    std::function<void(float)> apply = [this, fromPos, toPos](float v) {
        SetAnchored(Lerp(AnchoredPointOf(fromPos), AnchoredPointOf(toPos), v));
    };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

engine::Task<void> UIPTutorFinger::MoveToWorldPos(engine::Vector3 targetWorldPos, float duration, Token token) {
    const engine::Vector2 start = AnchoredPosition();
    // Projected once, so a camera that moves during the step is not followed, unlike in
    // MoveFromTo.
    const engine::Vector2 target = AnchoredPointOf(targetWorldPos);
    std::function<void(float)> apply = [this, start, target](float v) { SetAnchored(Lerp(start, target, v)); };
    engine::Task<void> step = Step(duration, std::move(apply), token);
    co_await step;
}

void UIPTutorFinger::AttachTo(engine::Transform* targetT) {
    if (targetT == nullptr) return;
    engine::Handle<engine::Transform> target(targetT);
    SetAnchored(AnchoredPointOf(targetT->GetPosition()));
    // Subscribe returns the disposable only after the callback has been built, so the callback
    // reaches it through this shared holder to end itself.
    auto follower = std::make_shared<engine::Disposable>();
    *follower = engine::Observable<int64_t>::EveryUpdate().Subscribe([this, target, follower](const int64_t&) {
        // The object is gone: the hand stays where it was last put.
        if (!target) {
            follower->Dispose();
            return;
        }
        SetAnchored(AnchoredPointOf(target->GetPosition()));
    });
    FingerDisposables.Add(*follower);
}

engine::Task<void> UIPTutorFinger::Delay(float duration, Token token) {
    // Measured in real time, so a paused or slowed game does not stretch the wait. A duration of
    // zero or less ends without waiting a frame.
    const double end = engine::Time::RealtimeSinceStartup() + duration;
    while (engine::Time::RealtimeSinceStartup() < end) co_await engine::Tasks::NextFrame(token);
}

} // namespace game
