#pragma once
// One global upgrade button: the current bonus of its upgrade ("105%"), and either the price of the
// next level with a money icon or, in the advertisement look, a free offer. Its three looks
// (Enough, NotEnough, Ads) colour the outline, fill and top line, the icons' alpha and the two
// labels from its StateColors table. A look that becomes affordable or an advertisement offer pings
// the button: a short pulse to 1.1 and back to 1.0. The panel (UIPUpgradeButtons) decides the looks.
#include "engine/math/Vector.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/utilities/MBWithLog.h"
#include "game/screens/StateColors.h"
#include "game/screens/UpgradeButtonState.h"
#include "game/screens/UpgradeButtonType.h"

#include <map>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace tessmark {
class PIButton;
}

namespace game {

class UIEUpgradeButton : public tessmark::MBWithLog {
public:
    static constexpr float WIDTH = 300.0f;
    static constexpr float HEIGHT = 210.0f;
    // The pulse: up to PING_SCALE in PING_UP_SECONDS (FastIn), back to 1 in PING_DOWN_SECONDS (EaseInOut).
    static constexpr float PING_SCALE = 1.1f;
    static constexpr float PING_UP_SECONDS = 0.15f;
    static constexpr float PING_DOWN_SECONDS = 0.35f;

    // A button of the game's look under parent, its bottom centre at position, with the type's icon.
    static UIEUpgradeButton* Create(engine::GameObject* parent, UpgradeButtonType type, engine::Vector2 position);
    // The looks the game uses.
    static std::map<UpgradeButtonState, StateColors> DefaultStateColors();

    UpgradeButtonState State = UpgradeButtonState::Enough;

    tessmark::PIButton* MainButton() const { return _mainButton; }
    engine::Text* ProgressText() const { return _progressText; }
    engine::Text* CostText() const { return _costText; }
    engine::GameObject* ForMoneyPart() const { return _forMoneyGO; }
    engine::GameObject* ForAdPart() const { return _forAdGO; }
    engine::Image* FillImage() const;
    engine::Image* TypeIcon() const { return _typeIconImage; }

    void SetLevelAndCostStrings(int level, double cost);
    void SetEnoughView(int level, double cost);
    void SetNotEnoughView(int level, double cost);
    // The price label keeps the price written last.
    void SetAdsView(int level);
    void SetStateView(UpgradeButtonState state);
    void SetStateColors(UpgradeButtonState state);
    void ApplyStateView() { SetStateView(State); }
    void PingButton();

    void SetStateColorsTable(std::map<UpgradeButtonState, StateColors> colors) { _stateColors = std::move(colors); }

protected:
    void OnDestroy() override;

private:
    static engine::Task<void> PingSteps(engine::Transform* t, float start, engine::CancellationToken token);

private:
    tessmark::PIButton* _mainButton = nullptr;
    engine::Image* _outlinePI = nullptr;
    engine::Image* _topLinePI = nullptr;
    engine::Image* _typeIconImage = nullptr;
    engine::Image* _moneyIconImage = nullptr;
    engine::Text* _progressText = nullptr;
    engine::Text* _costText = nullptr;
    engine::GameObject* _forMoneyGO = nullptr;
    engine::GameObject* _forAdGO = nullptr;
    std::map<UpgradeButtonState, StateColors> _stateColors;
    double _currentCost = 0.0;
    int _currentLevel = 0;
    engine::CompositeDisposable _pingDisposable;
};

} // namespace game
