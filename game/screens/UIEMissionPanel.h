#pragma once
// One mission card: the mission's text, a progress bar when the mission has one, and, once the
// mission is complete, a pulsing reward bubble (the reward's icon and text) whose button claims it.
// The mini missions manager fills it (Init) and drives it (UpdateView). Init always returns the card
// to the not-completed look; a completed card takes the completed colours and shows the bubble.
// The first click of the claim button flies one reward icon to its counter when the reward has an
// effect, and claims at once; later clicks until the next Init do nothing.
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/utilities/MBWithLog.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class CompositeDisposable;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace tessmark {
class PIButton;
}

namespace game {

class GiftBase;

class UIEMissionPanel : public tessmark::MBWithLog {
public:
    static constexpr float WIDTH = 520.0f;
    static constexpr float HEIGHT = 176.0f;

    // A card under parent with its top-left corner at position (from the parent's top-left).
    static UIEMissionPanel* Create(engine::GameObject* parent, const char* name, engine::Vector2 position);

    void Init(const std::string& description, std::shared_ptr<GiftBase> reward, bool withProgressBar,
              engine::CompositeDisposable& missionDisposables, std::function<void()> onClaimAction);
    void UpdateView(float progress, bool isCompleted);
    void UpdateDescription(const std::string& description);

    bool IsCompletedLook() const { return _currentIsCompletedState; }
    engine::Text* DescriptionText() const { return _descriptionText; }
    engine::Text* RewardText() const { return _rewardText; }
    engine::Image* ProgressFill() const { return _progressFillImage; }
    engine::GameObject* ProgressBar() const { return _progressBarGo; }
    engine::GameObject* RewardPart() const { return _rewardPartGo; }
    engine::RectTransform* BubbleRect() const { return _bubbleParentRt; }
    tessmark::PIButton* ClaimButton() const { return _claimButton; }
    engine::Image* Background() const { return _backgroundPI; }

private:
    void UpdateIsCompletedView(bool isCompleted);

    engine::Image* _outlinePI = nullptr;
    engine::Image* _backgroundPI = nullptr;
    engine::Text* _descriptionText = nullptr;
    engine::GameObject* _progressBarGo = nullptr;
    engine::Image* _progressBarBackgroundPI = nullptr;
    engine::Image* _progressFillImage = nullptr;
    engine::GameObject* _rewardPartGo = nullptr;
    engine::RectTransform* _bubbleParentRt = nullptr;
    engine::Text* _rewardText = nullptr;
    engine::Image* _rewardIconImage = nullptr;
    tessmark::PIButton* _claimButton = nullptr;
    float _rewardBubbleAnimationDuration = 1.2f;
    float _rewardBubbleAnimationScale = 1.12f;
    engine::Color _outlineNotCompletedColor;
    engine::Color _outlineCompletedColor;
    engine::Color _backgroundNotCompletedColor;
    engine::Color _backgroundCompletedColor;
    engine::Color _descriptionNotCompletedColor;
    engine::Color _descriptionCompletedColor;
    engine::Color _progressBarBackgroundNotCompletedColor;
    engine::Color _progressBarBackgroundCompletedColor;
    bool _currentIsCompletedState = false;
};

} // namespace game
