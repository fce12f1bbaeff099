#pragma once
// The booster timer: a small panel under the top bar's right end that shows how long the income
// booster still runs (MMeta::TimeTillBoosterEnds, as "hh:mm:ss"). The economy shows it when a booster
// starts and hides it when the booster ends; while shown it follows the remaining time, writing the
// label only when the text changes (once a second). Its icon is where booster and speed-up rewards
// fly to; its IsOpen holds back booster bubbles and lifts the offer panels.
#include "framework/ui/UIDefaultPanel.h"
#include "framework/core/ObjectTemplate.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class UIPBoosterTimer : public tessmark::UIDefaultPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPBoosterTimer";
    static tessmark::ObjectTemplate MakeTemplate();

    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    engine::Text* TimeLabel() const { return _timeLabel; }
    engine::RectTransform* IconRt() const { return _iconRT; }
    // The label: the span as "hh:mm:ss".
    void SetTimer(TimeSpan span);

protected:
    void OnShowBegin() override;

private:
    engine::Text* _timeLabel = nullptr;
    engine::RectTransform* _iconRT = nullptr;
    std::string _shownText;
    std::string _formatBuffer;
};

} // namespace game
