#pragma once
// A week's progress on the daily rewards strip: a fill that grows from the left over the bar's
// width plus a little extra (so it reaches under the circles at its ends).
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/utilities/MBWithLog.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class UIEDailyRewardsWeekProgressBar : public tessmark::MBWithLog {
public:
    static UIEDailyRewardsWeekProgressBar* Create(engine::GameObject* parent, const char* name, engine::Vector2 position,
                                                  engine::Vector2 size, float maxWidthExtraSize);

    // progress is clamped to 0..1.
    void SetProgress(float progress);
    float Progress() const { return _progress; }
    engine::RectTransform* FillRect() const { return _fillRT.Get(); }

private:
    engine::Handle<engine::RectTransform> _fillRT;
    float _maxWidthExtraSize = 0.0f;
    float _maxWidth = 0.0f;
    float _progress = 0.0f;
};

} // namespace game
