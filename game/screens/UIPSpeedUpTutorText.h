#pragma once
// The text of the tap speed-up tutorial: a banner over the lower map that asks the player to tap
// the map to speed the game up, and the point the tutorial's finger taps on. It hides when a window
// opens that does not list it.
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIPSpeedUpTutorText : public tessmark::UIWindowDependentPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPSpeedUpTutorText";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::RectTransform* FingerTapPoint() const { return _fingerTapPoint; }

private:
    engine::RectTransform* _fingerTapPoint = nullptr;
};

} // namespace game
