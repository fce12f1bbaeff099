#pragma once
// One income or emoji popup: its pooled object, the faded renderer (the object's first child), the
// rise and its time. CountsAgainstCap is set by the popups that raised the income popups' count,
// so only they lower it when they end.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

struct LCIncomeText {
    engine::Handle<engine::Transform> TextT;
    engine::Handle<engine::SpriteRenderer> SR;
    engine::Color StartColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 StartPos;
    engine::Vector3 FinishPos;
    float TravelTime = 0.0f;
    float CurrentTravelTime = 0.0f;
    bool CountsAgainstCap = false;
};

} // namespace game
