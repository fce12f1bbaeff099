/*
 * Supplies defaults that finish at once and one easing curve shared by reference.
 */
#include "framework/ui/UIAnimation.h"

#include "engine/tasks/Tasks.h"

#include <algorithm>

namespace tessmark {

engine::Task<void> UIAnimation::OnCreation() { return engine::Tasks::CompletedTask(); }

engine::Task<void> UIAnimation::Play(engine::CancellationToken ct) {
    (void)ct;
    return engine::Tasks::CompletedTask();
}

float UIAnimation::EaseInOut(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    // t = 0.25 gives 0.0625 * 2.5 = 0.15625; inputs outside [0, 1] end at 0 or 1.
    return c * c * (3.0f - 2.0f * c);
}

const CorCol::Curve& UIAnimation::EaseInOutCurve() {
    static const CorCol::Curve curve = &UIAnimation::EaseInOut;
    return curve;
}

} // namespace tessmark
