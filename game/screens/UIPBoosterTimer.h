#pragma once
// The booster timer: a small panel under the top bar's right end that shows how long the income
// booster still runs (MMeta::TimeTillBoosterEnds, as "m:ss"). The economy shows it when a booster
// starts and hides it when the booster ends; while shown it follows the remaining time.
#include "framework/ui/UIDefaultPanel.h"
#include "framework/core/ObjectTemplate.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace game {

class UIPBoosterTimer : public tessmark::UIDefaultPanel {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPBoosterTimer";
    static tessmark::ObjectTemplate MakeTemplate();

    // "m:ss" of a span, whole seconds cut off towards zero; a negative span shows "0:00".
    static std::string FormatRemaining(std::chrono::duration<int64_t, std::ratio<1, 10'000'000>> span);

    engine::Text* TimeLabel() const { return _timeLabel; }

protected:
    void OnShowBegin() override;

private:
    engine::Text* _timeLabel = nullptr;
};

} // namespace game
