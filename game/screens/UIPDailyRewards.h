#pragma once
// The daily rewards popup: the streak day, its gift, and whether the reward is ready or how long
// until it is (updated each second from MDailyReward). The windows query shows it after the
// away-income popup and waits until it closes; its close button hides it. Claiming and the
// advertisement's time skip come with the reward week's screens.
#include "engine/core/Handle.h"
#include "framework/ui/UIPopUpPanel.h"
#include "framework/core/ObjectTemplate.h"
#include "game/world/IWithClosingInGamePopups.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class MData;
class MDailyReward;

class UIPDailyRewards : public tessmark::UIPopUpPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPDailyRewards";
    static tessmark::ObjectTemplate MakeTemplate();

    engine::Button* CloseButton() const { return _closeButton; }
    engine::Text* StatusText() const { return _statusText; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::Text* _dayText = nullptr;
    engine::Text* _statusText = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Handle<MData> _mData;
    engine::Handle<MDailyReward> _mDailyReward;
};

} // namespace game
