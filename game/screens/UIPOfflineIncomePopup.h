#pragma once
// The away-income popup: how long the player was away, the plain amount and three times it, and two
// choices: take x1, or watch a rewarded advertisement and take x3. Either choice flies the money to
// the top bar, pays through MOfflineIncome::HandOutIncome and closes the popup; there is no other
// way to close it. While an advertisement runs, clicks are ignored; an ad that was not watched to
// the end leaves both choices open.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/ObjectTemplate.h"
#include "framework/ui/UIWindowDependentPanel.h"
#include "game/world/IWithClosingInGamePopups.h"
#include "game/world/MOfflineIncome.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class MAds;
class MGiftFxSpawn;

class UIPOfflineIncomePopup : public tessmark::UIWindowDependentPanel, public IWithClosingInGamePopups {
public:
    static constexpr const char* TEMPLATE_NAME = "UIPOfflineIncomePopup";
    static constexpr const char* MULTIPLY_PLACEMENT = "Offline income multiply";
    static tessmark::ObjectTemplate MakeTemplate();

    void SetupAndOpen(MOfflineIncome::TimeSpan awayTime, double x1Amount);

    engine::Button* GetX1Button() const { return _getX1Button; }
    engine::Button* GetX3Button() const { return _getX3Button; }
    double X1Amount() const { return _x1Amount; }

protected:
    engine::Task<void> OnCreation() override;
    void OnShowBegin() override;

private:
    engine::Task<void> Collect(bool multiplied);
    engine::Task<void> CollectMultiplied();

    engine::Button* _getX1Button = nullptr;
    engine::Button* _getX3Button = nullptr;
    engine::GameObject* _x3ButtonAdAvailablePart = nullptr;
    engine::GameObject* _x3ButtonAdLoadingPart = nullptr;
    engine::Text* _awayTimeText = nullptr;
    engine::Text* _x1AmountText = nullptr;
    engine::Text* _x3AmountText = nullptr;
    engine::Text* _maxText = nullptr;
    engine::RectTransform* _fxSpawnFromRt = nullptr;
    engine::Handle<MAds> _mAds;
    engine::Handle<MOfflineIncome> _mOfflineIncome;
    engine::Handle<MGiftFxSpawn> _mGiftFx;
    engine::CompositeDisposable _adStatusUpdateDisposable;
    bool _rewardedAdIsReady = false;
    bool _adInProgress = false;
    MOfflineIncome::TimeSpan _awayTime{0};
    double _x1Amount = 0.0;
    double _x3Amount = 0.0;
};

} // namespace game
