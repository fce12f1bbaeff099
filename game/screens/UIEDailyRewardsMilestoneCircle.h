#pragma once
// A week's end on the daily rewards strip: a round outline and fill in the completed or the
// not-completed colours, a check mark when completed, else the day number of that week's end.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/utilities/MBWithLog.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class UIEDailyRewardsMilestoneCircle : public tessmark::MBWithLog {
public:
    struct Parts {
        engine::Image* Outline = nullptr;
        engine::Image* Fill = nullptr;
        engine::Text* DayText = nullptr;
        engine::GameObject* CompletedPart = nullptr;
        engine::GameObject* NotCompletedPart = nullptr;
    };
    // Builds a circle of the given side under parent.
    static UIEDailyRewardsMilestoneCircle* Create(engine::GameObject* parent, const char* name, engine::Vector2 position, float side);

    void SetState(bool completed, int day);
    bool Completed() const;
    engine::Text* DayText() const { return _dayText.Get(); }

private:
    engine::Handle<engine::Image> _outlinePI;
    engine::Handle<engine::Image> _fillPI;
    engine::Handle<engine::Text> _dayText;
    engine::Handle<engine::GameObject> _completedPartGo;
    engine::Handle<engine::GameObject> _notCompletedPartGo;
    engine::Color _completedOutlineColor;
    engine::Color _completedFillColor;
    engine::Color _notCompletedOutlineColor;
    engine::Color _notCompletedFillColor;
};

} // namespace game
