#pragma once
// One day of the daily rewards week: "DAY n" on its label, its gift (or two) with icon and
// description, a claimed look (darker card, icons at alpha 0.3, no description, a check mark) and a
// selected look (an outline, the label in the outline's colour) for the day that can be claimed now.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/utilities/MBWithLog.h"
#include "game/save/DayRewardData.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class UIEDayRewardEntry : public tessmark::MBWithLog {
public:
    // An entry of the given size; withSecondReward gives it a second gift slot.
    static UIEDayRewardEntry* Create(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                                     bool withSecondReward);

    void UpdateView(int day, bool claimed, bool selected, const DayRewardData& rewardData);

    engine::RectTransform* Reward1IconRt() const;
    engine::RectTransform* Reward2IconRt() const;
    bool HasSecondReward() const { return static_cast<bool>(_reward2Icon); }

    engine::Image* Reward1Icon() const { return _reward1Icon.Get(); }
    engine::Image* Reward2Icon() const { return _reward2Icon.Get(); }
    engine::Text* Reward1DescriptionText() const { return _reward1DescriptionText.Get(); }
    engine::Text* DayText() const { return _dayText.Get(); }
    bool IsSelectedLook() const;
    bool IsClaimedLook() const;

private:
    void ShowReward(const std::string& giftName, bool claimed, engine::Image* icon, engine::Text* description,
                    engine::RectTransform* area);

    engine::Handle<engine::Image> _mainPI;
    engine::Handle<engine::Image> _dayTextPI;
    engine::Handle<engine::Image> _selectedOutlinePI;
    engine::Handle<engine::Text> _dayText;
    engine::Handle<engine::GameObject> _claimedPartGo;
    engine::Handle<engine::Image> _reward1Icon;
    engine::Handle<engine::Text> _reward1DescriptionText;
    engine::Handle<engine::Image> _reward2Icon;
    engine::Handle<engine::Text> _reward2DescriptionText;
    engine::Handle<engine::RectTransform> _reward1RT;
    engine::Handle<engine::RectTransform> _reward2RT;
    engine::Color _alreadyClaimedColor;
    engine::Color _notClaimedColor;
    engine::Color _selectedColor;
    engine::Color _dayTextBackDefaultColor;
    float _skinRewardWidth = 0.0f;
    float _notSkinRewardWidth = 0.0f;
};

} // namespace game
