#pragma once
// One entry of the advertisement roulette: a rounded card with a gift's icon and its description in
// the gift's colour, and a highlight (an orange frame and a warm background) while the spin stands on
// it. Claim flies the gift's icons from the entry's icon, waits the fly time of the engine's scaled
// clock and then grants the gift (with no source); it is not awaited by the roulette.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class GiftBase;

class UIEAdRewardEntry : public tessmark::MBWithLog {
public:
    static UIEAdRewardEntry* Create(engine::GameObject* parent, const char* name, engine::Vector2 position, engine::Vector2 size);

    void Setup(std::shared_ptr<GiftBase> giftData);
    void SetHighlighted(bool highlighted);
    // Started without awaiting: flies the gift, then grants it once the effect has landed.
    void Claim();

    const std::shared_ptr<GiftBase>& Gift() const { return _giftData; }
    bool IsHighlighted() const;
    engine::RectTransform* RewardIconRt() const { return _rewardIconRt.Get(); }
    engine::Image* RewardIcon() const { return _rewardIcon.Get(); }
    engine::Text* DescriptionText() const { return _rewardDescriptionText.Get(); }
    engine::Image* MainPI() const { return _mainPI.Get(); }

    void Awake() override;

private:
    engine::Task<void> ClaimFlow(std::shared_ptr<GiftBase> gift);

    engine::Handle<engine::Image> _mainPI;
    engine::Handle<engine::Image> _rewardIcon;
    engine::Handle<engine::RectTransform> _rewardIconRt;
    engine::Handle<engine::Text> _rewardDescriptionText;
    engine::Handle<engine::GameObject> _highlightedGo;
    engine::Color _highlightedBackgroundColor;
    engine::Color _notHighlightedBackgroundColor;
    bool _backgroundColorTaken = false;
    std::shared_ptr<GiftBase> _giftData;
};

} // namespace game
